/*
 * Drives the event bus, rounds, purchases and rewarded advertisements of a booted game, and checks
 * the JSON lines that the analytics listener produces in answer. A test boots with a file, acts
 * through the fixture's helpers, then takes the lines and compares them with the expected ones.
 * Two parameterized suites cover repeated or stray round events and unusable payloads; the
 * remaining tests cover unsubscribing, dice, skills and the round's summary. Several tests take
 * and drop the lines of their own setup first, so that the comparison sees the step under test
 * alone.
 */
#include <any>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "engine/services/LocalAdvertisingService.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillBuyer.h"
#include "game/ads/ZerboRewardInterHandler.h"

namespace analytics_test {

using Expected = std::vector<std::string>;

// What each line is: its event, and for a design or custom event its name ("custom:result_round").
std::vector<std::string> Kinds(const std::vector<std::string>& lines) {
    std::vector<std::string> kinds;
    for (const std::string& line : lines) {
        // The searched text includes the value's opening quote, so a numeric field such as
        // "level":1 counts as absent and gives an empty string, as a missing key does.
        const auto field = [&](const std::string& key) {
            const std::string head = "\"" + key + "\":\"";
            const auto start = line.find(head);
            if (start == std::string::npos) {
                return std::string();
            }
            const auto from = start + head.size();
            // The length is the closing quote's position less the start. In {"event":"design"} the
            // head is 9 characters found at 1, so the value starts at 10, its quote is at 16 and 6
            // characters are taken.
            return line.substr(from, line.find('"', from) - from);
        };
        const std::string event = field("event");
        // Design events all carry the same event value, so the name has to be added to tell them
        // apart; "level_failed" says enough alone and stays as it is.
        kinds.push_back(event == "design" || event == "custom" ? event + ":" + field("name") : event);
    }
    return kinds;
}

// Win and Lose end the round through Rounds(), while EndAgain puts RoundEnded on the bus directly.
// That lets a case repeat the event, or send it when no round was started.
enum class Act { Start, Win, Lose, EndAgain, Restart };

// One script of acts and the kinds of line it must leave, in order. An empty list of kinds means
// that the script must send nothing.
struct OnceCase {
    const char* name;
    std::vector<Act> acts;
    Expected kinds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OnceCase; without it a failure would print the parameter's raw bytes.
void PrintTo(const OnceCase& c, std::ostream* os) {
    *os << c.name;
}

class AnalyticsOnceARoundTest : public AnalyticsFixture, public ::testing::WithParamInterface<OnceCase> {};

// A round's end and its summary are told once, however often the bus repeats them.
TEST_P(AnalyticsOnceARoundTest, EndAndSummaryGoOnceARound) {
    // The game boots before the first act and once for the whole script, so a case with two rounds
    // plays both against the same listener.
    BootWithFile(2);
    for (const Act act : GetParam().acts) {
        switch (act) {
            case Act::Start:
                PressStart();
                break;
            case Act::Win:
            case Act::Lose:
                Rounds().EndRound(act == Act::Win);
                break;
            case Act::EndAgain:
                // The payload is always a win, even after a lost round or with no round at all.
                Bus().DispatchEvent(Velto::GameEvent::RoundEnded, true);
                break;
            case Act::Restart:
                RequestRestart();
                break;
        }
    }
    // The lines are taken once, after the last act, so the order across rounds is checked as well
    // as the number of lines.
    EXPECT_EQ(Kinds(TakeLines()), GetParam().kinds);
}

// Kinds in the form that Kinds() gives them. A lost round adds kLostAt after kFailed; a won round
// has no such line.
const char* const kStarted = "level_started";
const char* const kGameplay = "gameplay_started";
const char* const kCompleted = "level_completed";
const char* const kFailed = "level_failed";
const char* const kLostAt = "design:lose_at_wave";
const char* const kSummary = "custom:result_round";

// The summary goes out on the restart that follows an end, not on the end itself. In
// RestartDuringTheNextBattleSendsNothing the second Start adds its two lines, but that round has
// not ended when Restart comes, so no second summary follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsOnceARoundTest,
    ::testing::Values(OnceCase{"WinThenRestart",
                               {Act::Start, Act::Win, Act::Restart},
                               {kStarted, kGameplay, kCompleted, kSummary}},
                      OnceCase{"SecondEndSendsNothing",
                               {Act::Start, Act::Win, Act::EndAgain, Act::Restart},
                               {kStarted, kGameplay, kCompleted, kSummary}},
                      OnceCase{"SecondRestartSendsNothing",
                               {Act::Start, Act::Lose, Act::Restart, Act::Restart},
                               {kStarted, kGameplay, kFailed, kLostAt, kSummary}},
                      OnceCase{"RestartInTheLobbyBeforeAnyRound", {Act::Restart}, {}},
                      OnceCase{"EndWithoutARoundSendsNothing", {Act::EndAgain, Act::Restart}, {}},
                      OnceCase{"RestartDuringTheNextBattleSendsNothing",
                               {Act::Start, Act::Win, Act::Restart, Act::Start, Act::Restart},
                               {kStarted, kGameplay, kCompleted, kSummary, kStarted, kGameplay}},
                      OnceCase{"EveryRoundHasItsOwn",
                               {Act::Start, Act::Win, Act::Restart, Act::Start, Act::Lose, Act::Restart},
                               {kStarted, kGameplay, kCompleted, kSummary, kStarted, kGameplay, kFailed,
                                kLostAt, kSummary}}),
    [](const ::testing::TestParamInfo<OnceCase>& info) { return std::string(info.param.name); });

// An event with a payload that must be ignored. std::any keeps the exact type, so a 64-bit 3 is
// not a 32-bit 3 and no conversion happens between them.
struct BadCase {
    const char* name;
    Velto::GameEvent event;
    std::any payload;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class AnalyticsBadPayloadTest : public AnalyticsFixture, public ::testing::WithParamInterface<BadCase> {};

// A payload of another type, or a die no configuration has, is not told and leaves the round's record.
TEST_P(AnalyticsBadPayloadTest, SendsNothing) {
    BootWithFile(2);
    PressStart();
    // Gives the round a known record, wave 2, that a wrongly accepted payload would disturb: the
    // float, text and 64-bit wave cases all carry 3.
    WaveSpawned(2);
    // Drops the lines of the boot, the start and the wave, so that any line left below comes from
    // the bad payload.
    TakeLines();
    Bus().DispatchEvent(GetParam().event, GetParam().payload);
    EXPECT_EQ(TakeLines(), Expected{});
    EXPECT_EQ(Listener().LastWaveSpawned(), 2);
    EXPECT_EQ(Listener().TotalDicesUsed(), 0);
}

// A default-built card with no skill set: the type is right for a picked list, but there is
// nothing in it to report.
std::shared_ptr<Velto::SkillUpgradeCardConfig> SkillCardWithoutSkill() {
    return std::make_shared<Velto::SkillUpgradeCardConfig>();
}

using CardList = Velto::BattleUpgradesConfig::CardList;
using Velto::GameEvent;

// Three sorts of fault: a payload of the wrong type or none at all, a well-typed die id that is
// unknown (99, 0, -1), and a proper card list whose one entry is an unknown die, null or a card
// without a skill.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsBadPayloadTest,
    ::testing::Values(BadCase{"WaveAsFloat", GameEvent::RoundEnemyWaveSpawned, 3.0f},
                      BadCase{"WaveAsText", GameEvent::RoundEnemyWaveSpawned, std::string("3")},
                      BadCase{"WaveAsLong", GameEvent::RoundEnemyWaveSpawned, std::int64_t{3}},
                      BadCase{"WaveMissing", GameEvent::RoundEnemyWaveSpawned, std::any()},
                      BadCase{"UnlockedUnknownDie", GameEvent::DiceUnlocked, std::int32_t{99}},
                      BadCase{"UnlockedDieZero", GameEvent::DiceUnlocked, std::int32_t{0}},
                      BadCase{"UnlockedAsText", GameEvent::DiceUnlocked, std::string("2")},
                      BadCase{"UnlockedAsFloat", GameEvent::DiceUnlocked, 2.0f},
                      BadCase{"UpgradedUnknownDie", GameEvent::DiceIdleUpgraded, std::int32_t{-1}},
                      BadCase{"UpgradedAsLong", GameEvent::DiceIdleUpgraded, std::int64_t{2}},
                      BadCase{"PickedNotAList", GameEvent::RoundUpgradePicked, std::int32_t{1}},
                      BadCase{"PickedListOfIds", GameEvent::RoundUpgradePicked, std::vector<int>{1, 2}},
                      BadCase{"PickedUnknownDie", GameEvent::RoundUpgradePicked, CardList{NewDie(99)}},
                      BadCase{"PickedEmptyCard", GameEvent::RoundUpgradePicked, CardList{nullptr}},
                      BadCase{"PickedSkillCardWithoutSkill", GameEvent::RoundUpgradePicked,
                              CardList{SkillCardWithoutSkill()}}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

class AnalyticsItemsTest : public AnalyticsFixture {};

// The listener hears from its wake to its destruction, and nothing of it stays subscribed after.
TEST_F(AnalyticsItemsTest, DestroyedTheListenerLeavesEverySubscription) {
    BootWithFile(2);
    const std::vector<GameEvent> events{GameEvent::RoundStarted,         GameEvent::RoundEnded,
                                        GameEvent::DiceUnlocked,         GameEvent::DiceIdleUpgraded,
                                        GameEvent::RoundUpgradePicked,   GameEvent::RoundRequestRestart,
                                        GameEvent::RoundEnemyWaveSpawned};
    std::vector<std::size_t> before;
    // Others may listen to the same events, so the counts are taken while the listener lives and
    // compared later, rather than expecting zero.
    for (const GameEvent e : events) {
        before.push_back(Bus().HandlerCount(e));
    }
    auto& ads = SceneService<Velto::ZerboRewardInterHandler>();
    const std::size_t rewardHandlers = ads.RewardReceived().Count();
    const std::size_t focusHandlers = Focus().Changed.Count();

    engine::Object::Destroy(&Listener().gameObject());
    // A frame is stepped before counting, so that a destruction left to the end of the frame has
    // been carried out.
    Step();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Exactly one handler must go. Had there been none before, the unsigned subtraction would
        // wrap to a huge number and the check would fail, so this also proves that the listener
        // was subscribed.
        EXPECT_EQ(Bus().HandlerCount(events[i]), before[i] - 1) << Velto::GameEventName(events[i]);
    }
    EXPECT_EQ(ads.RewardReceived().Count(), rewardHandlers - 1);
    EXPECT_EQ(Focus().Changed.Count(), focusHandlers - 1);
    TakeLines();
    // Die 2 is a valid id, so a listener still subscribed would have something to report; the
    // focus is lost and regained for the same reason.
    Bus().DispatchEvent(GameEvent::DiceUnlocked, std::int32_t{2});
    Focus().Set(false);
    Focus().Set(true);
    EXPECT_EQ(TakeLines(), Expected{});
}

// An unlocked die is obtained at level 1, an idle upgrade reports the level reached; both by "{id}_{colour}".
TEST_F(AnalyticsItemsTest, UnlockedAndUpgradedDiceAreNamedByIdAndColour) {
    BootWithFile(2);
    Bus().DispatchEvent(GameEvent::DiceUnlocked, std::int32_t{3});
    // The upgrade event carries the die's id alone, so the level must be in the profile before the
    // dispatch for the line to say 4.
    Profile().SetDiceUpgradeLvl(2, 4);
    Bus().DispatchEvent(GameEvent::DiceIdleUpgraded, std::int32_t{2});
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(
        TakeLines(),
        (Expected{R"({"event":"item_obtained","item":"3_purple","level":1,"reason":"Progression"})",
                  R"({"event":"item_upgraded","kind":"Item","item":"2_green","level":4,"reason":"Other"})"}));
}

// A skill bought in the spell book reaches the file with its name, its level and the level being played.
TEST_F(AnalyticsItemsTest, ASkillBoughtInTheSpellBookIsTold) {
    using namespace Velto::Velto_Runeclash::Skills;
    BootWithFile(2);
    // Funds the purchase; the ASSERT on CanBuy() stops the test here if the amount is not enough.
    Project<ResourceController>().Add(TypeResource::Rubin, 100000);
    auto& buyer = SceneService<SkillBuyer>();
    ASSERT_TRUE(buyer.CanBuy());
    TakeLines();
    std::shared_ptr<ISkill> skill;
    ASSERT_TRUE(buyer.TryBuy(skill));
    ASSERT_NE(skill, nullptr);
    // The purchase decides which skill is bought, so the expected name is read from the skill
    // handed back.
    EXPECT_EQ(TakeLines(), Expected{R"({"event":"design","name":"SkillBuyBook","dimensions":["Name_)" +
                                    skill->SkillConfig().SpellName() + R"(","1","Level_Num_3"]})"});
}

// Earned rewarded advertisements count in the round's summary; the revive and the doubled loot set their
// flags.
TEST_F(AnalyticsItemsTest, EarnedAdvertisementsAreCountedInTheSummary) {
    BootWithFile(2);
    Project<engine::services::LocalAdvertisingService>().SetAvailable(true);
    auto& ads = SceneService<Velto::ZerboRewardInterHandler>();
    PressStart();
    ads.ShowRewardAd(Velto::AdsType::RevivePlayer);
    // Frames are stepped after each advertisement so that its reward arrives before the next act.
    Step(2);
    ads.ShowRewardAd(Velto::AdsType::RerollCards);
    Step(2);
    Rounds().EndRound(false);
    // The loot is doubled after the loss and before the restart, because the restart is what sends
    // the summary.
    ads.ShowRewardAd(Velto::AdsType::IncreasedRewardLose);
    Step(2);
    RequestRestart();
    const Expected lines = TakeLines();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(lines.empty());
    // Three advertisements were earned: the revive and the doubled loot set a flag each, while the
    // reroll only adds to the count.
    EXPECT_EQ(lines.back(), ResultLine({.level = 3,
                                        .status = "Lose",
                                        .currency = RoundCurrency(),
                                        .ads = 3,
                                        .revive = true,
                                        .doubled = true}));

    // The next round starts from none.
    PressStart();
    Rounds().EndRound(false);
    RequestRestart();
    const Expected next = TakeLines();
    ASSERT_FALSE(next.empty());
    // The advertisement fields are left at their defaults, which shows that the count and both
    // flags were reset between rounds.
    EXPECT_EQ(next.back(), ResultLine({.level = 3, .status = "Lose", .currency = RoundCurrency()}));
}

}  // namespace analytics_test
