/*
 * Tests the text control of the game in three layers: parsing one line into a command, reading
 * lines from a descriptor without blocking, and a session that acts on them frame by frame. The
 * session tests write commands into a pipe, step the world with Run and compare the text collected
 * in out. Expected positions follow from the screen and button set up in SetUp.
 */
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game/ControlChannel.h"
#include "app/game/ControlCommand.h"
#include "app/game/ControlSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Core/InputSystem/UiPointerFeed.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using runeclash::ControlChannel;
using runeclash::ControlCommand;
using runeclash::ControlSession;
using Kind = ControlCommand::Kind;

// One line and what Parse should make of it; for a refused line only ok and the error text are
// compared.
struct ParseCase {
    const char* line;
    bool ok;
    Kind kind;
    int x;
    int y;
    const char* pathOrError;  // the path, or a part of the error text
};

TEST(ControlCommandTest, LinesParseIntoCommandsOrSayWhatIsWrong) {
    const ParseCase cases[] = {
        {"click 12 340", true, Kind::Click, 12, 340, ""},
        {"  click\t0 7\r", true, Kind::Click, 0, 7, ""},
        {"list", true, Kind::List, 0, 0, ""},
        {"time", true, Kind::Time, 0, 0, ""},
        {"quit", true, Kind::Quit, 0, 0, ""},
        {"screenshot /tmp/a.png", true, Kind::Screenshot, 0, 0, "/tmp/a.png"},
        {"drag 10 20 300 25", true, Kind::Drag, 10, 20, ""},
        {"click 12", false, Kind::Click, 0, 0, "two whole pixel numbers"},
        {"click 12 3.5", false, Kind::Click, 0, 0, "two whole pixel numbers"},
        {"click -1 3", false, Kind::Click, 0, 0, "two whole pixel numbers"},
        {"click 1 2 3", false, Kind::Click, 0, 0, "two whole pixel numbers"},
        {"list now", false, Kind::List, 0, 0, "takes no arguments"},
        {"screenshot", false, Kind::Screenshot, 0, 0, "one path"},
        {"drag 10 20 300", false, Kind::Drag, 0, 0, "four whole pixel numbers"},
        {"jump 1 2", false, Kind::List, 0, 0, "unknown command 'jump'"},
        {"   ", false, Kind::List, 0, 0, "empty"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto command = ControlCommand::Parse(c.line, error);
        ASSERT_EQ(command.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(command->kind, c.kind);
            EXPECT_EQ(command->x, c.x);
            EXPECT_EQ(command->y, c.y);
            EXPECT_EQ(command->path, c.pathOrError);
        } else {
            EXPECT_NE(error.find(c.pathOrError), std::string::npos) << error;
        }
    }
}

// A pipe whose reading end stands for the game's standard input.
class Pipe {
public:
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and can't be used
    // in a constructor.
    Pipe() { EXPECT_EQ(::pipe(_fds), 0); }
    ~Pipe() {
        ::close(_fds[0]);
        // Goes through the guard, as a test may have closed the writing end already.
        CloseWriter();
    }
    int reader() const { return _fds[0]; }
    void Write(const std::string& text) {
        ASSERT_EQ(::write(_fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void CloseWriter() {
        if (_fds[1] >= 0) {
            ::close(_fds[1]);
            // Marks the end as closed, so a second call doesn't close a number that the system may
            // have given to another file.
            _fds[1] = -1;
        }
    }

private:
    int _fds[2] = {-1, -1};
};

TEST(ControlChannelTest, LinesArriveWholeWithoutEverWaitingForMore) {
    Pipe pipe;
    ControlChannel channel(pipe.reader());
    EXPECT_TRUE(channel.Poll().empty()) << "an empty input must not hold the frame up";
    // Only the finished line comes out; "cli" is held back until "ck 1 2" completes it as "click 1
    // 2".
    pipe.Write("list\ncli");
    EXPECT_EQ(channel.Poll(), (std::vector<std::string>{"list"}));
    EXPECT_TRUE(channel.Poll().empty());
    pipe.Write("ck 1 2\ntime\n");
    EXPECT_EQ(channel.Poll(), (std::vector<std::string>{"click 1 2", "time"}));
    // A last line without a newline is handed over once the writing end is closed.
    pipe.Write("quit");
    pipe.CloseWriter();
    EXPECT_EQ(channel.Poll(), (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(channel.closed());
    EXPECT_TRUE(channel.Poll().empty());
}

// Headless, where there is no SDL window, a click goes to the UI's event system at the listed place.
class ControlSessionTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Puts the middle of the screen at 540, 960, from which the button is offset.
        world().Extension<engine::render::RenderSystem>().SetScreenSize({1080, 1920});
        engine::ui::Canvas& canvas = engine::ui::UiFactory::CreateCanvas("Screen");
        engine::ui::Button& button =
            engine::ui::UiFactory::CreateButton(canvas.transform(), "Go", "Go", {200, 100});
        // Up is positive here and down is positive in the listing: the centre is at 240, 460, so
        // the button's top left corner is listed as 240 - 100 = 140 and 460 - 50 = 410.
        engine::ui::RectTransform::Of(button.gameObject()).SetAnchoredPosition({-300, 500});
        button.onClick().AddListener([this] { ++clicks; });
    }

    // Frames until the session asks to stop or `frames` have run; how many ran.
    int Run(ControlSession& session, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (!session.Frame(nullptr)) {
                return i + 1;
            }
        }
        return frames;
    }

    // Outlives the sessions, which are locals of the tests and read from it.
    Pipe input;
    std::ostringstream out;
    int clicks = 0;
};

TEST_F(ControlSessionTest, AClickAtTheListedCentrePressesTheButtonOnceAndQuitStops) {
    ControlSession session(world(), out, {true, true, false}, input.reader());
    Run(session, 2);
    // The button's centre is 540 - 300 across and 960 - 500 down from the top.
    EXPECT_EQ(out.str(), "ui-list 1\nui - 140 410 200 100 1 Go\n") << "printed once while it stands";
    out.str("");
    input.Write("click 240 460\nclick 240 460\nbogus\nlist\n");
    // Time for two clicks, each with a press and a release, and two frames over.
    Run(session, 2 * 2 * ControlSession::kClickFrames + 2);
    EXPECT_EQ(clicks, 2) << "two clicks, each pressed and released once";
    EXPECT_EQ(out.str(),
              "control-error unknown command 'bogus' (click X Y, drag X Y X2 Y2, list, time, screenshot "
              "PATH, quit)\n"
              "ui-list 1\nui - 140 410 200 100 1 Go\n");
    input.Write("click 10 10\nquit\n");
    // Quit takes effect in the same frame as it is read, though a click came before it.
    EXPECT_EQ(Run(session, 50), 1);
    Run(session, 10);
    EXPECT_EQ(clicks, 2) << "a click beside the button presses nothing";
}

TEST_F(ControlSessionTest, AClickIsReleasedOnALaterFrame) {
    ControlSession session(world(), out, {false, true, false}, input.reader());
    const auto* button = world().Scenes().FindObjectOfType<engine::ui::Button>();
    input.Write("click 240 460\n");
    Run(session, 1);
    EXPECT_TRUE(button->isPressed());
    // The press alone doesn't count; the listener runs on release.
    EXPECT_EQ(clicks, 0);
    Run(session, ControlSession::kClickFrames);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlSessionTest, TimeScaleChangesArePrintedInFullAfterFixedNotationLines) {
    ControlSession session(world(), out, {false, true, true}, input.reader());
    Run(session, 2);
    EXPECT_EQ(out.str(), "") << "the starting scale is no change";
    out << std::fixed << std::setprecision(1);  // as the screenshot's point lines leave the stream
    out.str("");
    engine::Time::SetTimeScale(2.25f);
    // Two frames at the same scale still give one line.
    Run(session, 2);
    engine::Time::SetTimeScale(3.0f);
    Run(session, 1);
    // With the stream's one decimal left in force, 2.25 would lose its last digit and 3 would be
    // printed as 3.0.
    EXPECT_EQ(out.str(), "timescale 2.25\ntimescale 3\n");
}

TEST_F(ControlSessionTest, BusEventsAndTheTimeArePrintedWithTheirValues) {
    // Declared before the session so that it is destroyed after it.
    Velto::GlobalGameEventBus bus;
    ControlSession session(world(), out, {false, true, true}, input.reader());
    session.AttachBus(&bus);
    bus.DispatchEvent(Velto::GameEvent::RoundUpgradePicked, std::string("cards"));
    bus.DispatchEvent(Velto::GameEvent::RoundEnded, true);
    bus.DispatchEvent(Velto::GameEvent::RoundEnemyWaveSpawned, std::int32_t{3});
    Run(session, 9);
    input.Write("time\n");
    Run(session, 1);
    // The string value is left out, while the bool and the number are printed. Ten frames at 60 a
    // second are 0.1667 seconds, shown as 0.167.
    EXPECT_EQ(out.str(),
              "event RoundUpgradePicked\nevent RoundEnded true\nevent RoundEnemyWaveSpawned 3\n"
              "time 0.167 frame 10\n");
    // Detached, the session must take no notice of the next event.
    session.AttachBus(nullptr);
    bus.DispatchEvent(Velto::GameEvent::RoundReady);
    EXPECT_EQ(out.str().find("RoundReady"), std::string::npos);
}

}  // namespace
