/*
 * Follows a skill list from text to play: Parse turns it into type and level entries, Apply opens
 * those in ownership services over a record in memory, and a booted GameRunner opens the ones in
 * its options. The three stages share the same Entry form, and the last looks up the real scene's
 * managers.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Core/GameRunner.h"
#include "game/Skills/DesignerSkills.h"
#include "game/skills/OwnershipFixture.h"

namespace skills_test {
namespace {

using Entry = DesignerSkills::Entry;

TEST(DesignerSkillsParseTest, ReadsTypeLevelPairs) {
    EXPECT_EQ(DesignerSkills::Parse("38:2,40:1"),
              (std::vector<Entry>{{SkillType::Damage, 2}, {SkillType::Cooldown, 1}}));
    EXPECT_EQ(DesignerSkills::Parse("1:5"), (std::vector<Entry>{{SkillType::MidasTouch, 5}}));
}

// The cases mark the bounds: levels 0 and 6 and types 0 and 50 are refused. So is a type given
// twice, and a number too big for a 32-bit int must still end as invalid_argument, since another
// exception type would escape the catch.
TEST(DesignerSkillsParseTest, BadTextNamesTheOption) {
    for (const char* text : {"", "38", "38:", ":2", "38:0", "38:6", "0:1", "50:1", "38:2,", ",38:2",
                             "38:2,38:3", "38:-1", "x:1", "38:2:1", "38 :2", "1000000000000:1"}) {
        SCOPED_TRACE(text);
        try {
            DesignerSkills::Parse(text);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()).rfind("--skills", 0), 0u) << error.what();
        }
    }
}

using DesignerSkillsTest = OwnershipFixture;

// Gains as a player's: opened, levelled, saved; a skill already higher keeps its level.
TEST_F(DesignerSkillsTest, TheSkillsOpenAtTheirLevelsAsGains) {
    Make({{SkillType::Damage}, {SkillType::Cooldown}, {SkillType::Focus}}, {{"30", true, 4}});
    DesignerSkills::Apply({{SkillType::Damage, 2}, {SkillType::Cooldown, 1}, {SkillType::Focus, 2}},
                          *registry, *open);
    EXPECT_EQ(Skill(SkillType::Damage)->Level(), 2);
    EXPECT_EQ(Skill(SkillType::Cooldown)->Level(), 1);
    EXPECT_EQ(Skill(SkillType::Focus)->Level(), 4);
    // The entry already in the record stays first, and the new ones follow in the order they were
    // applied.
    EXPECT_EQ(saver.saved, (std::vector<SkillSaveData>{{"30", true, 4}, {"38", true, 2}, {"40", true, 1}}));
    EXPECT_EQ(open->GetOpenSkills().size(), 3u);
}

TEST(DesignerSkillsRunTest, TheRunnerOpensTheSkillsOfItsOptions) {
    GameRunner runner;
    GameRunner::Options options;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    options.skills = {{SkillType::Damage, 2}, {SkillType::DoubleStrike, 1}};
    runner.Boot(options);
    // At most 600 steps of 1/60 s, ten seconds of game time, so a scene that does not start fails
    // the assertion below instead of looping forever.
    for (int frame = 0; frame < 600 && !runner.GameSceneStarted(); ++frame) {
        runner.World().Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(runner.GameSceneStarted());
    auto& scene = *runner.App().GameSceneContainer();
    auto& skills = scene.Resolve<SkillManager>();
    EXPECT_EQ(skills.GetSpellByType(SkillType::Damage)->Level(), 2);
    EXPECT_EQ(skills.GetSpellByType(SkillType::DoubleStrike)->Level(), 1);
    EXPECT_EQ(scene.Resolve<OpenSkillManager>().GetOpenSkills().size(), 2u);
}

}  // namespace
}  // namespace skills_test
