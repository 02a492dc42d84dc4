/*
 * Plays rounds in the headless game and compares the analytics lines it writes with expected text,
 * character for character and in order. A typical test boots at a saved level, starts a battle,
 * waits for waves, ends the round, requests the restart and then reads the lines. TakeLines
 * returns what was written since its last call, so a bare call drops earlier output before the
 * part under test. Saved levels count from zero and reported levels from one, so saved level 2 is
 * reported as level 3.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "game/Skills/SkillManager.h"
#include "game/Skills/SkillType.h"

namespace analytics_test {

using Expected = std::vector<std::string>;

constexpr const char* kLevelStarted3 = R"({"event":"level_started","level":3})";
constexpr const char* kGameplayStarted = R"({"event":"gameplay_started"})";

// WaveLine(3, 1) gives the dimensions "level_3" and "wave_num_1"; the lose_at_wave lines use the
// shorter "wave_1" form instead.
std::string WaveLine(int level, int wave) {
    return R"({"event":"design","name":"number_spawn_wave","dimensions":["level_)" + std::to_string(level) +
           R"(","wave_num_)" + std::to_string(wave) + R"("]})";
}

class AnalyticsGoldenTest : public AnalyticsFixture {};

// Saved level 2 while playing: the third level, whichever way it ends.
TEST_F(AnalyticsGoldenTest, LevelThreeWonReportsLevelThree) {
    BootWithFile(2);
    EXPECT_EQ(TakeLines(), Expected{}) << "nothing before a battle";
    StartBattle();
    AwaitWave(1);
    EndBattle(true);
    // From here, saved level plus one would be 4, so the result line can say 3 only if it reports
    // the level that was played.
    ASSERT_EQ(Profile().GetCurrentLevel(), 3) << "the win raised the saved level";
    RequestRestart();
    // RoundCurrency() is read here, after the restart request, so the comparison needs the reward
    // manager to still hold this round's rewards.
    EXPECT_EQ(TakeLines(),
              (Expected{kLevelStarted3, kGameplayStarted, WaveLine(3, 1), R"({"event":"level_completed"})",
                        ResultLine({.level = 3, .wave = 1, .status = "Win", .currency = RoundCurrency()})}));
}

TEST_F(AnalyticsGoldenTest, LevelThreeLostReportsLevelThreeAndTheWaveItWasLostAt) {
    BootWithFile(2);
    StartBattle();
    AwaitWave(1);
    AwaitWave(2);
    EndBattle(false);
    // A loss leaves the saved level alone, so the same level is played again next time.
    ASSERT_EQ(Profile().GetCurrentLevel(), 2);
    RequestRestart();
    EXPECT_EQ(TakeLines(),
              (Expected{kLevelStarted3, kGameplayStarted, WaveLine(3, 1), WaveLine(3, 2),
                        R"({"event":"level_failed","reason":"overthrown"})",
                        R"({"event":"design","name":"lose_at_wave","dimensions":["level_3","wave_2"]})",
                        ResultLine({.level = 3, .wave = 2, .status = "Lose", .currency = RoundCurrency()})}));
}

// The first three dice fill the slots with their colours and idle levels when picked; the fourth only counts.
TEST_F(AnalyticsGoldenTest, FourNewDiceFillThreeSlotsAndCountFour) {
    BootWithFile(2);
    Profile().SetDiceUpgradeLvl(2, 3);
    StartBattle();
    AwaitWave(1);
    // Read from the profile rather than written as numbers, so the test does not depend on the
    // levels a profile starts with.
    const int blueLevel = Profile().GetDiceUpgradeLvl(1);
    const int yellowLevel = Profile().GetDiceUpgradeLvl(4);
    // Pick order decides the slots, not the ids: 2, 1, 4 and 3 are green, blue, yellow and purple.
    // Purple comes fourth, so it gets its own Triggered line and raises the total to 4, but no
    // slot names it.
    Pick({NewDie(2), NewDie(1)});
    Step();
    Pick({NewDie(4), NewDie(3)});
    Step();
    Profile().SetDiceUpgradeLvl(2, 5);  // later levels change nothing already taken
    EndBattle(true);
    RequestRestart();
    const auto triggered = [](const char* colour) {
        return std::string(R"({"event":"design","name":"DiceBattle","dimensions":["Name_)") + colour +
               R"(","Triggered","Epoch_Num_0"]})";
    };
    EXPECT_EQ(TakeLines(), (Expected{kLevelStarted3, kGameplayStarted, WaveLine(3, 1), triggered("green"),
                                     triggered("blue"), triggered("yellow"), triggered("purple"),
                                     R"({"event":"level_completed"})",
                                     ResultLine({.level = 3,
                                                 .wave = 1,
                                                 .status = "Win",
                                                 .first = "green",
                                                 .firstLevel = 3,
                                                 .second = "blue",
                                                 .secondLevel = blueLevel,
                                                 .third = "yellow",
                                                 .thirdLevel = yellowLevel,
                                                 .dice = 4,
                                                 .currency = RoundCurrency()})}));
}

// The record starts afresh each round: the dice of the round before do not stay.
TEST_F(AnalyticsGoldenTest, ARoundWithoutNewDiceReportsNoUseInEverySlot) {
    BootWithFile(2);
    StartBattle();
    AwaitWave(1);
    // Without a die in this first round, the empty slots of the second would prove nothing about
    // the reset.
    Pick({NewDie(2)});
    EndBattle(false);
    RequestRestart();
    TakeLines();

    StartBattle();
    AwaitWave(1);
    EndBattle(false);
    RequestRestart();
    // The expected result names no dice, so the defaults of Result apply: "noUse" at level 0 in
    // each slot and a total of 0.
    EXPECT_EQ(TakeLines(),
              (Expected{kLevelStarted3, kGameplayStarted, WaveLine(3, 1),
                        R"({"event":"level_failed","reason":"overthrown"})",
                        R"({"event":"design","name":"lose_at_wave","dimensions":["level_3","wave_1"]})",
                        ResultLine({.level = 3, .wave = 1, .status = "Lose", .currency = RoundCurrency()})}));
}

// A picked skill card is named by its skill's name.
TEST_F(AnalyticsGoldenTest, APickedSkillCardIsNamedByItsSkillsName) {
    BootWithFile(2);
    StartBattle();
    auto card = std::make_shared<Velto::SkillUpgradeCardConfig>();
    card->PickedSkill = SceneService<Velto::Velto_Runeclash::Skills::SkillManager>().GetSpellByType(
        Velto::Velto_Runeclash::Skills::SkillType::Damage);
    ASSERT_NE(card->PickedSkill, nullptr);
    // Drops the battle's opening lines, so the pick's line is the one left to compare.
    TakeLines();
    Pick({card});
    // No step lies between the pick and this read, so the line has to be written while the event
    // is being dispatched.
    EXPECT_EQ(
        TakeLines(),
        Expected{
            R"({"event":"design","name":"SkillBattle","dimensions":["Name_Damage","Triggered","Epoch_Num_0"]})"});
}

// "Wave_reached" and the lost-at wave are the last wave spawned, in this round or the one before.
TEST_F(AnalyticsGoldenTest, TheLastWaveIsKeptUntilTheNextSpawns) {
    BootWithFile(2);
    StartBattle();
    AwaitWave(1);
    AwaitWave(2);
    EndBattle(true);
    RequestRestart();
    TakeLines();

    // At level 4 now, lost at once, before its first wave.
    PressStart();
    // The new round has begun but no wave of its own has spawned, so the 2 comes from the round
    // before. Both the lose_at_wave line and the result line below report it.
    EXPECT_EQ(Listener().LastWaveSpawned(), 2);
    Rounds().EndRound(false);
    RequestRestart();
    EXPECT_EQ(TakeLines(),
              (Expected{R"({"event":"level_started","level":4})", kGameplayStarted,
                        R"({"event":"level_failed","reason":"overthrown"})",
                        R"({"event":"design","name":"lose_at_wave","dimensions":["level_4","wave_2"]})",
                        ResultLine({.level = 4, .wave = 2, .status = "Lose", .currency = RoundCurrency()})}));

    // Wave 1 of this round replaces the kept 2, which shows that the value is the latest wave and
    // not the highest.
    StartBattle();
    AwaitWave(1);
    EndBattle(false);
    RequestRestart();
    const Expected lines = TakeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              ResultLine({.level = 4, .wave = 1, .status = "Lose", .currency = RoundCurrency()}));
}

// Only a return to a running battle starts the gameplay again, once per return.
TEST_F(AnalyticsGoldenTest, FocusLostAndRegainedInTheLobbySendsNothingInBattleOncePerReturn) {
    BootWithFile(2);
    Focus().Set(false);
    Step();
    Focus().Set(true);
    Step();
    EXPECT_EQ(TakeLines(), Expected{}) << "in the lobby";

    StartBattle();
    TakeLines();
    Focus().Set(false);
    Step();
    EXPECT_EQ(TakeLines(), Expected{}) << "leaving sends nothing";
    Focus().Set(true);
    Step();
    // This second loss and return happen without a step between them, so a return is counted when
    // the focus is set and not once per frame.
    Focus().Set(false);
    Focus().Set(true);
    EXPECT_EQ(TakeLines(), (Expected{kGameplayStarted, kGameplayStarted})) << "two returns";

    EndBattle(true);
    TakeLines();
    // No restart has been requested, so this covers the time between the round's end and the
    // lobby.
    Focus().Set(false);
    Focus().Set(true);
    EXPECT_EQ(TakeLines(), Expected{}) << "after the round's end";
}

// The first level's battle starts as the scene starts; the focus the game already has is no return to it.
TEST_F(AnalyticsGoldenTest, TheStartUpFocusSendsNoSecondGameplayStarted) {
    BootWithFile(0);
    // Saved level 0 goes straight into battle, so there is no StartBattle call here.
    Step();
    EXPECT_TRUE(Listener().IsGameplayStarted());
    // The listener already holds the focus as true, so setting it to true again is no change and
    // must add no line.
    EXPECT_TRUE(Listener().LastFocusState());
    Focus().Set(true);
    Step();
    EXPECT_EQ(TakeLines(), (Expected{R"({"event":"level_started","level":1})", kGameplayStarted}));
}

}  // namespace analytics_test
