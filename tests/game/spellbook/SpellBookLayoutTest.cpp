/*
 * Checks the layout loader against the shipped JSON file, then against copies of it damaged in one
 * place each, and tests two small types used with it. The loading path is read from disk, parse,
 * validate, and a refusal comes as std::invalid_argument naming both the file and the field. The
 * last two tests need no file: they build a slot configuration and a stub skill by hand.
 */
#include "game/Templates/SpellBookLayout.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/Skills/SkillFormOpenAnim.h"
#include "support/StubSkill.h"

namespace {

using Velto::Velto_Runeclash::Skills::SkillBookSlotConfig;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;

// Reads the file anew on each call, so a caller may change the result freely. A missing or
// malformed file makes parse throw, which fails the calling test.
nlohmann::json Shipped() {
    std::ifstream in(RUNECLASH_SOURCE_DIR "/assets/ui/spell_book.json");
    return nlohmann::json::parse(in);
}

TEST(SpellBookLayoutTest, TheShippedFileHasEveryCategoryInOrderThreePagesAndBothClips) {
    const SpellBookLayout layout = SpellBookLayout::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    // The position in this array is the order id expected from the configuration: General is 0 and
    // Orange is 5.
    const SkillCategoryType order[] = {SkillCategoryType::General, SkillCategoryType::Blue,
                                       SkillCategoryType::Green,   SkillCategoryType::Purple,
                                       SkillCategoryType::Yellow,  SkillCategoryType::Orange};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(layout.slotConfig.GetOrderId(order[i]), i);
        EXPECT_EQ(layout.slotConfig.GetSprites(order[i]).SpellCategoryType, order[i]);
    }
    // General has no die, so its die image is empty, while a coloured category such as Blue must
    // have one.
    EXPECT_TRUE(layout.slotConfig.GetSprites(SkillCategoryType::General).CubeImg.empty());
    EXPECT_FALSE(layout.slotConfig.GetSprites(SkillCategoryType::Blue).CubeImg.empty());
    EXPECT_EQ(layout.helpPages.size(), 3u);
    EXPECT_EQ(layout.openClip.events.size(), 4u);
    EXPECT_EQ(layout.upgradeClip.events.size(), 4u);
}

// Each case breaks the shipped file in one place; the error names the field.
TEST(SpellBookLayoutTest, BrokenFilesAreRefusedNamingTheField) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(nlohmann::json&);
        const char* field;
    };
    // Indexes in the field names count from zero, so events[3] is the last of the clip's four
    // events. A duplicate category is reported at its second appearance, sprites[1], but an absent
    // one has no index to name and is reported against the whole sprites list.
    const Case cases[] = {
        {"a category absent", [](nlohmann::json& j) { j["slots"]["sprites"].erase(2); }, "sprites"},
        {"a category twice", [](nlohmann::json& j) { j["slots"]["sprites"][1]["category"] = "General"; },
         "sprites[1].category"},
        {"an unknown category", [](nlohmann::json& j) { j["slots"]["sprites"][0]["category"] = "Teal"; },
         "sprites[0].category"},
        {"no closed background", [](nlohmann::json& j) { j["slots"].erase("closedBg"); }, "closedBg"},
        {"no help page", [](nlohmann::json& j) { j["helpPages"] = nlohmann::json::array(); }, "helpPages"},
        {"a page without text", [](nlohmann::json& j) { j["helpPages"][1].erase("text"); },
         "helpPages[1].text"},
        {"an event of no step", [](nlohmann::json& j) { j["openClip"]["events"][0]["function"] = "Fly"; },
         "openClip.events[0]"},
        {"an event past the clip", [](nlohmann::json& j) { j["upgradeClip"]["events"][3]["time"] = 9.0; },
         "upgradeClip.events[3]"},
        {"a clip without length", [](nlohmann::json& j) { j["openClip"].erase("length"); },
         "openClip.length"},
        {"a label of the wrong kind", [](nlohmann::json& j) { j["title"] = 3; }, "title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh parse for each case keeps one case's damage from reaching the next.
        nlohmann::json json = Shipped();
        c.change(json);
        try {
            SpellBookLayout::FromJson(json, "spell_book.json");
            // Reached only if the broken file was accepted. ADD_FAILURE records the failure
            // without throwing, so the catch below does not swallow it and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("spell_book.json"), std::string::npos) << message;
            // The quotes are part of the search, so the field must match in full: "sprites" in
            // quotes is not found inside "sprites[1].category".
            EXPECT_NE(message.find(std::string("\"") + c.field + "\""), std::string::npos) << message;
        }
    }
}

TEST(SpellBookLayoutTest, ACategoryMissingFromTheSlotArtIsNamedWhenSorting) {
    SkillBookSlotConfig config;
    // Filling the list directly goes round the loader's check for absent categories, which leaves
    // the lookup itself to report the gap.
    config._sprites.push_back({SkillCategoryType::General, "", "", "", "", ""});
    EXPECT_EQ(config.GetOrderId(SkillCategoryType::General), 0);
    try {
        config.GetOrderId(SkillCategoryType::Purple);
        ADD_FAILURE() << "found";
    } catch (const std::invalid_argument& e) {
        // Compares the whole message, so the category must appear by its name and not by its
        // number.
        EXPECT_STREQ(e.what(), "Type Purple not found");
    }
}

TEST(SpellBookLayoutTest, TheOpenAnimationsViewsReadTheirLevels) {
    using Velto::Velto_Runeclash::Skills::SkillFormOpenAnim;
    auto skill = std::make_shared<testing_support::StubSkill>(
        Velto::Velto_Runeclash::Skills::SkillType::MidasTouch,
        Velto::Velto_Runeclash::Skills::SkillTriggerType::OnAttack);
    // From level 4, Default reads a fixed 1, Previous reads 4 - 1 = 3 and Current reads 4.
    skill->LevelValue = 4;
    EXPECT_EQ(SkillFormOpenAnim(skill, SkillFormOpenAnim::SkillForAnimType::Default).Level(), 1);
    EXPECT_EQ(SkillFormOpenAnim(skill, SkillFormOpenAnim::SkillForAnimType::Previous).Level(), 3);
    SkillFormOpenAnim current(skill, SkillFormOpenAnim::SkillForAnimType::Current);
    EXPECT_EQ(current.Level(), 4);
    EXPECT_TRUE(current.UId().empty());
    // The view is for display only: raising or opening it must leave the real skill at level 4.
    current.IncreaseLevel();
    current.Open();
    EXPECT_EQ(skill->Level(), 4);
    // A null skill is refused on construction, before a level could be read from it.
    EXPECT_THROW(SkillFormOpenAnim(nullptr, SkillFormOpenAnim::SkillForAnimType::Current),
                 std::invalid_argument);
}

}  // namespace
