/*
 * Checks how the balance loader treats the skill files, by loading either the shipped texts or
 * texts with a few values changed in memory. Each SkillEdit names a file, a place in it and a new
 * value; Apply writes it into the fixture's file map, and BalanceLoader then reads that map
 * through Reader. The parameterised tests expect a BalanceLoadError that points at the changed
 * place, and the others check the message, the accepted limits and the shipped catalogue. Edits
 * must be applied before Load is called.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/configs/BalanceFilesFixture.h"

namespace {

using nlohmann::json;
using Velto::Runeclash::Data::BalanceLoader;
using Velto::Runeclash::Data::BalanceLoadError;
using namespace Velto::Velto_Runeclash::Skills;

// Paths are relative to the balance folder; Apply and the file check put "balance/" in front.
constexpr const char* kCatalogue = "skills/catalogue.json";
constexpr const char* kOrder = "skills/random_order.json";

// One change to a skills file: the value at the pointer replaced, or removed when none is given.
struct SkillEdit {
    const char* name;
    const char* file;
    // A JSON pointer with indices from zero, while the expected field writes the same place with
    // dots and brackets: "/Spells/1/SpellType" is reported as "Spells[1].SpellType".
    std::string pointer;
    // No value means the place is removed. A JSON null would be different: it would be written
    // into the file.
    std::optional<json> value;
    std::string expectedField;
    // Looked for inside the reported value, so it may be just a part of it; the field must match
    // exactly.
    std::string expectedValue;
};

// GoogleTest finds this by its name and argument type and prints the case's name as the parameter
// instead of its raw bytes.
void PrintTo(const SkillEdit& edit, std::ostream* out) {
    *out << edit.name;
}

class SkillFilesFixture : public BalanceFilesFixture {
protected:
    void Apply(const SkillEdit& edit) {
        // A reference into the fixture's map, so the new text written at the end is what the
        // loader reads. Several edits to one file add up, and a file name not in the map throws
        // here.
        std::string& text = _files.at(std::string("balance/") + edit.file);
        json document = json::parse(text);
        const json::json_pointer pointer(edit.pointer);
        if (edit.value) {
            // Writing through a pointer also creates a missing last step: index 1 of a list with
            // one element appends a second.
            document[pointer] = *edit.value;
        } else {
            json& parent = document[pointer.parent_pointer()];
            // Arrays are erased by index and objects by key; the library throws when an array is
            // asked to erase a key. Later array elements move down, so removing a middle one would
            // change the index of those after it.
            if (parent.is_array()) {
                parent.erase(std::stoul(pointer.back()));
            } else {
                parent.erase(pointer.back());
            }
        }
        // The loader takes text, so the changed document is turned back into it.
        text = document.dump();
    }
};

// The shared fixture is a plain one, so the parameter comes from a second base, which lets the
// other tests use the fixture without parameters.
class SkillCatalogueRefusalTest : public SkillFilesFixture, public testing::WithParamInterface<SkillEdit> {};

TEST_P(SkillCatalogueRefusalTest, NamesTheFileTheFieldAndTheValue) {
    const SkillEdit& edit = GetParam();
    Apply(edit);
    try {
        BalanceLoader(Reader()).Load();
        // Reached when the load succeeds; an exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "the broken skills loaded";
    } catch (const BalanceLoadError& error) {
        EXPECT_EQ(error.File(), std::string("balance/") + edit.file) << error.what();
        EXPECT_EQ(error.Field(), edit.expectedField) << error.what();
        EXPECT_NE(error.Value().find(edit.expectedValue), std::string::npos) << error.what();
    }
}

// Catalogue index = type - 1; the first stat's values are the ones the effects read.
std::string Value(int type, int level) {
    // Type 11 at level 3 gives "/Spells/10/Stats/0/ValuesForLevel/2", since types and levels count
    // from 1 and the lists from 0.
    return "/Spells/" + std::to_string(type - 1) + "/Stats/0/ValuesForLevel/" + std::to_string(level - 1);
}
std::string ValueField(int type, int level) {
    // The same place as Value, in the form the error uses: type 11 at level 3 gives
    // "Spells[10].Stats[0].ValuesForLevel[2]". The two must change together.
    return "Spells[" + std::to_string(type - 1) + "].Stats[0].ValuesForLevel[" + std::to_string(level - 1) +
           "]";
}

// Each case makes one change, so the error can have one cause. The first ones break the
// catalogue's shape: removing "/Spells/48" drops the last of 49 entries, hence "a list of 48", and
// giving entry 1 type 1 repeats the type of entry 0. The next ones step over a limit: chances
// outside 0 to 100, a cooldown cut of 100, a ratio of -100, a drop chance outside 0 to 1. The unit
// template file is a list at its root, so its field starts with "[0]". Names become test names and
// must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillCatalogueRefusalTest,
    testing::Values(
        SkillEdit{"MissingType", kCatalogue, "/Spells/48", std::nullopt, "Spells", "a list of 48"},
        SkillEdit{"RepeatedType", kCatalogue, "/Spells/1/SpellType", json(1), "Spells[1].SpellType", "1"},
        SkillEdit{"UnknownType", kCatalogue, "/Spells/1/SpellType", json(50), "Spells[1].SpellType", "50"},
        SkillEdit{"IdOtherThanTheTypesText", kCatalogue, "/Spells/4/UniqueId", json("05"),
                  "Spells[4].UniqueId", "05"},
        SkillEdit{"FourValues", kCatalogue, "/Spells/0/Stats/0/ValuesForLevel/4", std::nullopt,
                  "Spells[0].Stats[0].ValuesForLevel", "4"},
        SkillEdit{"SixValuesInALaterStat", kCatalogue, "/Spells/2/Stats/1",
                  json{{"StatsType", "Flat"}, {"ValuesForLevel", {1, 2, 3, 4, 5, 6}}},
                  "Spells[2].Stats[1].ValuesForLevel", "6"},
        SkillEdit{"DoubleStrikeChanceAbove100", kCatalogue, Value(11, 3), json(101), ValueField(11, 3),
                  "101"},
        SkillEdit{"PiercingShotChanceAbove100", kCatalogue, Value(14, 5), json(100.5), ValueField(14, 5),
                  "100.5"},
        SkillEdit{"SniperFocusChanceBelow0", kCatalogue, Value(17, 1), json(-0.5), ValueField(17, 1), "-0.5"},
        SkillEdit{"StunChanceAbove100", kCatalogue, Value(33, 2), json(150), ValueField(33, 2), "150"},
        SkillEdit{"SecondWindChanceAbove100", kCatalogue, Value(47, 4), json(101), ValueField(47, 4), "101"},
        SkillEdit{"ReviveChanceBelow0", kCatalogue, Value(48, 1), json(-1), ValueField(48, 1), "-1"},
        SkillEdit{"CooldownAt100", kCatalogue, Value(40, 5), json(100), ValueField(40, 5), "100"},
        SkillEdit{"CooldownBelow0", kCatalogue, Value(40, 1), json(-1), ValueField(40, 1), "-1"},
        SkillEdit{"DamageRatioAtMinus100", kCatalogue, Value(38, 1), json(-100), ValueField(38, 1), "-100"},
        SkillEdit{"BlacksmithRatioBelowMinus100", kCatalogue, Value(28, 2), json(-150), ValueField(28, 2),
                  "-150"},
        SkillEdit{"HandOfMidasRatioAtMinus100", kCatalogue, Value(43, 3), json(-100), ValueField(43, 3),
                  "-100"},
        SkillEdit{"DropChanceAbove1", kOrder, "/RarityDropChancesList/0/DropChance", json(1.5),
                  "RarityDropChancesList[0].DropChance", "1.5"},
        SkillEdit{"DropChanceBelow0", kOrder, "/RarityDropChancesList/2/DropChance", json(-0.1),
                  "RarityDropChancesList[2].DropChance", "-0.1"},
        SkillEdit{"ScriptedEntryNamingNoType", kOrder, "/Skills/0", json(50), "Skills[0]", "50"},
        SkillEdit{"ScriptedEntryZero", kOrder, "/Skills/1", json(0), "Skills[1]", "0"},
        SkillEdit{"ScriptedEntryNotANumber", kOrder, "/Skills/1", json("Damage"), "Skills[1]", "Damage"},
        SkillEdit{"EmptyCostTable", "skill_buy.json", "/Costs", json::array(), "Costs", "a list of 0"},
        // The unit skills' own fields: what a unit made with the skill shows, plays and reads.
        SkillEdit{"ShieldWallEffectUnknown", kCatalogue, "/Spells/9/Vfx", json("VfxNoSuchShield"),
                  "Spells[9].Vfx", "VfxNoSuchShield"},
        SkillEdit{"RegenerationEffectMissing", kCatalogue, "/Spells/48/Vfx", std::nullopt, "Spells[48].Vfx",
                  "\"\""},
        SkillEdit{"PoisonMasteryClipUnknown", kCatalogue, "/Spells/30/HitClip", json("HitNoSuchClip"),
                  "Spells[30].HitClip", "HitNoSuchClip"},
        SkillEdit{"PoisonMasteryPercentDamageAbove1", kCatalogue, "/Spells/30/PercentDamage", json(1.5),
                  "Spells[30].PercentDamage", "1.5"},
        SkillEdit{"StunChanceDurationZero", kCatalogue, "/Spells/32/Duration", json(0), "Spells[32].Duration",
                  "0"},
        SkillEdit{"StunChanceDurationAbove50", kCatalogue, "/Spells/32/Duration", json(51),
                  "Spells[32].Duration", "51"},
        SkillEdit{"KamikadzeChanceAbove100", kCatalogue, "/Spells/45/PercentChance", json(101),
                  "Spells[45].PercentChance", "101"},
        SkillEdit{"KamikadzeRadiusBelow0", kCatalogue, "/Spells/45/ExplodeRadius", json(-1),
                  "Spells[45].ExplodeRadius", "-1"},
        SkillEdit{"SecondWindRemainderZero", kCatalogue, "/Spells/46/Remainder", json(0),
                  "Spells[46].Remainder", "0"},
        SkillEdit{"BulletSkillOnAMeleeUnit", "unit_templates.json", "/0/SkillsType/0", json(31),
                  "[0].SkillsType", "31"}),
    [](const testing::TestParamInfo<SkillEdit>& info) { return std::string(info.param.name); });

using SkillCatalogueLoadTest = SkillFilesFixture;

// The error names the skill (or the unit template) as well as the field, so a designer finds it at once.
TEST_F(SkillCatalogueLoadTest, AUnitSkillsBadFieldNamesTheSkill) {
    // Apply uses the file, the pointer and the value alone, so the name and the expected texts are
    // left blank. Index 9 is type 10, the number the message must show.
    Apply(SkillEdit{"", kCatalogue, "/Spells/9/Vfx", json("VfxNoSuchShield"), "", ""});
    try {
        BalanceLoader(Reader()).Load();
        FAIL() << "an unknown effect loaded";
    } catch (const BalanceLoadError& error) {
        EXPECT_NE(std::string(error.what()).find("skill 10 (Shield Wall)"), std::string::npos)
            << error.what();
    }
}

TEST_F(SkillCatalogueLoadTest, ABulletSkillOnAMeleeUnitNamesTheSkillAndTheUnit) {
    // The table makes the same change with type 31 and checks the field; here the text must carry
    // both the skill's number and the unit's name.
    Apply(SkillEdit{"", "unit_templates.json", "/0/SkillsType/0", json(14), "", ""});
    try {
        BalanceLoader(Reader()).Load();
        FAIL() << "a bullet skill on a melee unit loaded";
    } catch (const BalanceLoadError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("14"), std::string::npos) << text;
        EXPECT_NE(text.find("BlueUnit1"), std::string::npos) << text;
    }
}

// The edges of the value ranges load: a chance of 0 and 100, no cooldown cut, a ratio just above -100.
TEST_F(SkillCatalogueLoadTest, TheEdgesOfTheRangesLoad) {
    // The edits are all in place before a single load, so one wrongly refused limit fails the
    // test. The two cooldown values sit at levels 1 and 5 and do not overwrite each other.
    for (const SkillEdit& edit :
         {SkillEdit{"", kCatalogue, Value(11, 1), json(0), "", ""},
          SkillEdit{"", kCatalogue, Value(48, 5), json(100), "", ""},
          SkillEdit{"", kCatalogue, Value(40, 1), json(0), "", ""},
          SkillEdit{"", kCatalogue, Value(40, 5), json(99.9), "", ""},
          SkillEdit{"", kCatalogue, Value(38, 1), json(-99.9), "", ""},
          SkillEdit{"", kOrder, "/RarityDropChancesList/0/DropChance", json(1), "", ""}}) {
        Apply(edit);
    }
    const auto balance = BalanceLoader(Reader()).Load();
    // Index 39 is type 40, and GetValue counts levels from 1. The fraction must survive the load,
    // not be cut to 99.
    EXPECT_FLOAT_EQ(balance->SkillCollection->Spells()[39]->GetValue(5), 99.9f);
}

TEST_F(SkillCatalogueLoadTest, TheShippedSkillsLoadInCatalogueOrderWithTheirOwnFields) {
    const auto balance = BalanceLoader(Reader()).Load();
    const auto& spells = balance->SkillCollection->Spells();
    // Stops the test on a wrong size, because the checks further down index the list up to entry
    // 48.
    ASSERT_EQ(spells.size(), 49u);
    for (std::size_t i = 0; i < spells.size(); ++i) {
        const SkillConfigBase& config = *spells[i];
        SCOPED_TRACE(config.UId());
        // The rule the other lookups here rest on: the entry at index i has type i + 1, so type 38
        // is found at 37.
        EXPECT_EQ(static_cast<std::size_t>(config.GetSkillType()), i + 1);
        EXPECT_FALSE(config.SpellName().empty());
        EXPECT_NE(config.SpellCategoryType(), SkillCategoryType::Orange);
        const auto& values = config.Stats().at(0).ValuesForLevel;
        // Also stops the test before front and back are used on an empty list.
        ASSERT_EQ(values.size(), 5u);
        // Sorted still allows equal neighbours, so the next check asks for a real rise: 5, 5, 10,
        // 10, 20 passes, but five equal values do not.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_LT(values.front(), values.back());
        // Every description fills its value in.
        EXPECT_EQ(config.Stats()[0].GetDescription(0, false, false).find("(#)"), std::string::npos);
        // The raw text must contain the mark, or the check above would pass without anything
        // having been filled in.
        EXPECT_NE(config.Stats()[0].Description.find("(#)"), std::string::npos);
    }
    EXPECT_NE(dynamic_cast<const PoisonMasterySkillConfig*>(spells[30].get()), nullptr);
    // The cast to a reference throws on a wrong class, which fails the test. Index 32 is type 33.
    EXPECT_EQ(dynamic_cast<const StunChanceSkillConfig&>(*spells[32]).Duration, 2);
    // These are type numbers, so one is taken off to get the index.
    for (const int board : {28, 38, 39, 40, 41, 42, 43, 44, 45}) {
        EXPECT_EQ(spells[static_cast<std::size_t>(board - 1)]->SpellCategoryType(),
                  SkillCategoryType::General);
    }
    struct Trigger {
        SkillTriggerType trigger;
        std::vector<int> types;
    };
    // Types not listed here are not checked for their trigger.
    for (const Trigger& t : {Trigger{SkillTriggerType::OnAttack, {11, 14, 15, 17, 26, 27, 31, 33}},
                             Trigger{SkillTriggerType::OnDamageTake, {10, 18, 25, 46, 47, 48}},
                             Trigger{SkillTriggerType::PassiveBuff, {49}}}) {
        for (const int type : t.types) {
            EXPECT_EQ(spells[static_cast<std::size_t>(type - 1)]->SpellTriggerType(), t.trigger) << type;
        }
    }
    // The scripted skills are the catalogue's own configurations.
    for (const auto& scripted : balance->RandomSkillOrder->Skills()) {
        // Compares pointers, not contents: a scripted entry of type 38 must be the same object as
        // entry 37, and an equal copy would fail.
        EXPECT_EQ(scripted, spells[static_cast<std::size_t>(scripted->GetSkillType()) - 1]);
    }
}

}  // namespace
