#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game/ControlSession.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameRunner.h"
#include "game/Players/PlayersContainer.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/TempFolder.h"
#include "tests/game/skills/ValueSkill.h"

namespace {

using skills_test::SkillType;
using skills_test::ValueSkill;

constexpr float kDt = 1.0f / 60.0f;

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The game as the game command plays it headless, with its events printed as a script reads them.
class SkillsPrintTest : public ::testing::Test {
protected:
    SkillsPrintTest() { EXPECT_EQ(::pipe(_fds), 0); }
    ~SkillsPrintTest() override {
        _session.reset();
        ::close(_fds[0]);
        ::close(_fds[1]);
    }

    void Boot() {
        GameRunner::Options options;
        options.dice = std::vector<int>{1};
        options.balance =
            Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
        options.balance->DebugTutorialDisable = true;  // rounds one after another, no tutorial between them
        options.dataDir = _data.Path();
        options.nextBattleDelay = 0.5f;
        runner.Boot(options);
        _session = std::make_unique<runeclash::ControlSession>(
            runner.World(), out, runeclash::ControlSession::Options{false, false, true}, _fds[0]);
        _session->AttachBus(&Bus());
    }

    Velto::GlobalGameEventBus& Bus() {
        return runner.App().ProjectContainer().Resolve<Velto::GlobalGameEventBus>();
    }

    // Whether the text printed since the last mark holds the lines.
    bool Printed(const std::string& lines) const { return out.str().find(lines, _mark) != std::string::npos; }
    // Steps until they are printed; false when they were not within the seconds.
    bool StepUntilPrinted(const std::string& lines, float seconds = 30.0f) {
        for (int frame = 0; frame < static_cast<int>(seconds / kDt) && !Printed(lines); ++frame) {
            Frame();
        }
        return Printed(lines);
    }
    void Frame() {
        runner.World().Step(kDt);
        _session->Frame(runner.Board(), runner.Skills());
    }
    // Later searches look only at what is printed from here on.
    void Mark() { _mark = out.str().size(); }

    GameRunner runner;
    std::ostringstream out;

private:
    TempFolder _data;
    int _fds[2] = {-1, -1};
    std::unique_ptr<runeclash::ControlSession> _session;
    std::size_t _mark = 0;
};

TEST_F(SkillsPrintTest, APickPrintsTheSelectionAndTheHoldersAndTheNextRoundStartsPlain) {
    Boot();
    ASSERT_TRUE(StepUntilPrinted("landed 1\n"));
    const float cooldown = runner.Board()->GetOwner(1)->Cooldown();

    // A pick of two board skills, applied as the card screen applies it.
    Mark();
    runner.Skills()->AddSkill(std::make_shared<ValueSkill>(SkillType::Damage, 20.0f));
    runner.Skills()->AddSkill(std::make_shared<ValueSkill>(SkillType::Cooldown, 25.0f));
    Bus().DispatchEvent(Velto::GameEvent::RoundUpgradeReceived);
    Frame();
    EXPECT_TRUE(
        Printed("skills 38 40\ndie 1 cooldown " + Number(cooldown * 0.75f) + " ratios 1.2 1 1 1 effect 1\n"))
        << out.str();

    // The round is won; the next one's start shows nothing of it.
    Mark();
    runner.Players()->EnemyTower()->Health()->Reduce(1.0e12f);
    EXPECT_TRUE(StepUntilPrinted("event RoundRequestRestart\n"));
    EXPECT_TRUE(
        StepUntilPrinted("skills none\ndie 1 cooldown " + Number(cooldown) + " ratios 1 1 1 1 effect 0\n"))
        << out.str();
}

}  // namespace
