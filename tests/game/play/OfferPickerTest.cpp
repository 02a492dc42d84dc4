/*
 * Checks how OfferPicker answers an open upgrade offer by pressing a button on the card screen. An
 * offer raised on the round data makes the picker look for a button it can press; the click runs
 * through the UI, and the fake panel publishes the pressed name on the shared bus, where the
 * fixture records it. The offer stays open until RoundUpgradeReceived is dispatched, which tests
 * do by hand. In each frame the world has to be stepped before the picker is updated.
 */
#include "game/Core/OfferPicker.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"
#include "game/Data/RoundDataManager.h"
#include "game/UI/BasePanel.h"
#include "game/UI/UiListing.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using Velto::GameEvent;
using Velto::GlobalGameEventBus;
using Velto::Runeclash::UI::BasePanel;
using Velto::Runeclash::UI::UIPanels;
using Mode = OfferPicker::Mode;

// The card screen at its plainest: three card buttons and a take-all button in a row; a click on any of them
// locks every button and publishes RoundUpgradePicked with the pressed button's name, as the real screen
// publishes its picked cards.
class FakeCardsPanel final : public BasePanel {
public:
    UIPanels PanelType() const override { return UIPanels::Cards; }

    // Buttons are placed in the order they are added, so the take-all button, when present, takes
    // the fourth place in the row.
    void Build(bool withTakeAll) {
        for (const char* name : {"Card1", "Card2", "Card3"}) {
            Add(name);
        }
        if (withTakeAll) {
            Add("TakeAll");
        }
    }
    // A click locks the buttons and nothing in the panel unlocks them, so a test that makes
    // several offers on one panel calls this with false in between.
    void SetLocked(bool locked) {
        for (engine::ui::Button* b : buttons) {
            b->SetInteractable(!locked);
        }
    }

    // Plain pointers to components owned by their game objects, valid only while the panel's
    // objects live.
    std::vector<engine::ui::Button*> buttons;

private:
    void Add(const std::string& name) {
        // The x offset grows by 260 with each button already added: -390, -130, 130, 390. At a
        // width of 250 this leaves gaps of 10 and centres a row of four.
        const float x = -390.0f + 260.0f * static_cast<float>(buttons.size());
        engine::ui::Button& b = engine::ui::UiFactory::CreateButton(transform(), name, name, {250, 400});
        engine::ui::RectTransform::Of(b.gameObject()).SetAnchoredPosition({x, 0});
        // The name is captured by value because the parameter is gone by the time the button is
        // clicked.
        b.onClick().AddListener([this, name] {
            // Locked before publishing, so that nothing run by the event's handlers can press a
            // second card.
            SetLocked(true);
            EventBus()->DispatchEvent(GameEvent::RoundUpgradePicked, name);
        });
        buttons.push_back(&b);
    }
};

class OfferPickerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // Set before a panel is made, since the button positions checked in the listing test
        // depend on a 1080 by 1920 screen.
        world().Extension<engine::render::RenderSystem>().SetScreenSize({1080, 1920});
        bus.SubscribeTo(
            GameEvent::RoundUpgradePicked,
            GlobalGameEventBus::Handler::Make(this, 0, [this](GameEvent, const std::any& payload) {
                // The cast needs exactly a std::string in the payload, which is what the panel
                // sends; a string literal would be stored as a char pointer and make it throw.
                picks.push_back(std::any_cast<std::string>(payload));
            }));
    }
    void TearDown() override {
        // The picker works on the world, so it has to go before the base class takes the world
        // down.
        picker.reset();
        WorldFixture::TearDown();
    }

    // Each call makes a new canvas with its own panel, and earlier ones stay in the world. Tests
    // that make several switch the old one off when done with it.
    FakeCardsPanel& MakePanel(bool withTakeAll = false) {
        engine::ui::Canvas& canvas = engine::ui::UiFactory::CreateCanvas("CardsScreen");
        FakeCardsPanel& panel = canvas.gameObject().AddComponent<FakeCardsPanel>();
        panel.Construct(&bus);
        panel.Build(withTakeAll);
        return panel;
    }
    // Replaces the picker of an earlier call, so references returned before become invalid.
    OfferPicker& MakePicker(Mode mode) {
        picker = std::make_unique<OfferPicker>(world(), bus, rounds, mode);
        picker->Attach();
        return *picker;
    }
    // Frames as the game runner has them: the world's step, then the picker.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            picker->Update();
        }
    }
    void Offer() { rounds.UpgradeReached.Invoke(Velto::TypeTriggerUpgrade::Classic); }

    GlobalGameEventBus bus;
    // Built from the address of the bus, so the bus must be declared above it.
    RoundDataManager rounds{&bus, nullptr, nullptr};
    std::unique_ptr<OfferPicker> picker;
    std::vector<std::string> picks;
};

struct ModeCase {
    const char* name;
    Mode mode;
    // Whether the panel is built with the take-all button, and not a setting of the picker.
    bool takeAllShown;
    const char* picked;
};

TEST_F(OfferPickerTest, AnOpenOfferIsTakenByOnePressThroughTheUi) {
    const ModeCase cases[] = {
        {"first", Mode::First, true, "Card1"},
        {"all with take-all shown", Mode::All, true, "TakeAll"},
        {"all without take-all", Mode::All, false, "Card1"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so picks left by the case before would otherwise be
        // counted.
        picks.clear();
        FakeCardsPanel& panel = MakePanel(c.takeAllShown);
        OfferPicker& p = MakePicker(c.mode);
        ASSERT_TRUE(p.HasPanel());
        Frames(3);
        EXPECT_TRUE(picks.empty()) << "no offer is open yet";
        Offer();
        // Long enough for a second press if the picker were to retry. The offer is still open all
        // this while, so one pick shows that a successful press is not repeated.
        Frames(2 * OfferPicker::kRetryFrames);
        EXPECT_EQ(picks, (std::vector<std::string>{c.picked}));
        EXPECT_EQ(p.Presses(), 1);
        bus.DispatchEvent(GameEvent::RoundUpgradeReceived);
        EXPECT_FALSE(p.OfferOpen());
        // Switched off so that the next case's picker does not meet this panel, whose buttons are
        // still locked.
        panel.gameObject().SetActive(false);
        picker.reset();
    }
}

TEST_F(OfferPickerTest, CardsThatTakeNoClicksYetAreWaitedFor) {
    FakeCardsPanel& panel = MakePanel();
    auto& group = panel.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // The group makes the whole screen refuse clicks although each button is itself interactable,
    // so no press may be counted while the offer waits.
    group.SetInteractable(false);
    MakePicker(Mode::First);
    Offer();
    Frames(5);
    EXPECT_EQ(picker->Presses(), 0);
    group.SetInteractable(true);
    Frames(OfferPicker::kLookFrames);  // at its next look
    EXPECT_EQ(picks, (std::vector<std::string>{"Card1"}));
}

TEST_F(OfferPickerTest, ADecoyNamedLikeACardOutsideTheCardScreenIsNeverPressed) {
    engine::ui::Canvas& other = engine::ui::UiFactory::CreateCanvas("Other", {1080, 1920}, 5);
    int decoyClicks = 0;
    engine::ui::UiFactory::CreateButton(other.transform(), "Card1", "Card1", {1080, 300})
        .onClick()
        .AddListener([&] { ++decoyClicks; });
    FakeCardsPanel& panel = MakePanel();
    // Out from under the decoy, which lies across the middle of the screen.
    engine::ui::RectTransform::Of(panel.buttons[0]->gameObject()).SetAnchoredPosition({0, 600});
    MakePicker(Mode::First);
    Offer();
    Frames(OfferPicker::kLookFrames + 1);
    EXPECT_EQ(decoyClicks, 0);
    EXPECT_EQ(picks, (std::vector<std::string>{"Card1"}));
}

TEST_F(OfferPickerTest, RandomPicksRepeatWithTheSeedAndVary) {
    const auto run = [this](std::uint64_t seed) {
        // Seeded at the start of each run, so the draws depend on the seed alone and not on what
        // ran before.
        world().GetRandom().SetSeed(seed);
        picks.clear();
        FakeCardsPanel& panel = MakePanel();
        MakePicker(Mode::Random);
        for (int offer = 0; offer < 12; ++offer) {
            Offer();
            Frames(OfferPicker::kLookFrames + 1);
            bus.DispatchEvent(GameEvent::RoundUpgradeReceived);
            // The click locked the buttons, and without this the next offer would find nothing to
            // press.
            panel.SetLocked(false);
        }
        panel.gameObject().SetActive(false);
        picker.reset();
        return picks;
    };
    const std::vector<std::string> first = run(11);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(run(11), first);
    // All twelve picks being equal to the first would mean the random mode does not vary.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 12) << "always the same card";
}

TEST_F(OfferPickerTest, AnOfferAlreadyOpenWhenThePickerComesIsTaken) {
    MakePanel();
    rounds.MarkReadyToStart();
    // The qualified name calls the base class's version directly. No offer is raised by hand in
    // this test, so the picker has to learn of the open one from the round data's state.
    rounds.Velto::Utility::RoundDataManagerBase<RoundData>::StartRound();  // playing, as after the scene's
                                                                           // start
    MakePicker(Mode::First);
    Frames(OfferPicker::kLookFrames + 1);
    EXPECT_EQ(picks, (std::vector<std::string>{"Card1"}));
}

TEST_F(OfferPickerTest, WithoutACardScreenOrInThePlayersHandsNothingIsPressed) {
    OfferPicker& p = MakePicker(Mode::First);
    EXPECT_FALSE(p.HasPanel());
    Offer();
    Frames(3);
    EXPECT_FALSE(p.OfferOpen());

    MakePanel();
    // The first picker is destroyed here, so p must not be used below this line.
    OfferPicker& players = MakePicker(Mode::None);
    EXPECT_TRUE(players.HasPanel());
    Offer();
    Frames(3);
    EXPECT_EQ(players.Presses(), 0);
    EXPECT_TRUE(picks.empty());
}

TEST_F(OfferPickerTest, TheListingNamesTheCardScreenAndNothingOutsideIt) {
    MakePanel(true);
    engine::ui::Canvas& loose = engine::ui::UiFactory::CreateCanvas("Loose", {1080, 1920}, 3);
    engine::ui::UiFactory::CreateButton(loose.transform(), "Close Button", "x", {100, 80});
    // One step lets the layout settle before the buttons' rectangles are read.
    Step();
    const auto entries = Velto::Runeclash::UI::UiListing::Collect(world().Extension<engine::ui::UiSystem>());
    // Positions are top-left corners in pixels. Card1 sits 390 left of the centre at 540 and is
    // 250 wide, so its left edge is 540 - 390 - 125 = 25, and its top is 960 - 200 = 760. The
    // loose button has no panel above it and is listed with a dash.
    EXPECT_EQ(Velto::Runeclash::UI::UiListing::Format(entries),
              "ui-list 5\n"
              "ui Cards 25 760 250 400 1 Card1\n"
              "ui Cards 285 760 250 400 1 Card2\n"
              "ui Cards 545 760 250 400 1 Card3\n"
              "ui Cards 805 760 250 400 1 TakeAll\n"
              "ui - 490 920 100 80 1 Close Button\n");
}

}  // namespace
