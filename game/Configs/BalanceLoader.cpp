/*
 * Reads the root balance file and the files it names, and builds one GameBalance from them or
 * throws BalanceLoadError at the first fault. A LoadSession opens and parses each file once and
 * shares the assets read from it, while the Parse functions take a reader, fill one configuration
 * and check it against what is already loaded. That makes the order in ParseBalance matter: unit
 * templates come before enemies and dice, the skill catalogue before the random order, dice before
 * rewards, and enemies before levels. BalanceLoader supplies the function that reads a file's
 * text, and LoadFromAssets adds the shop's catalogue at the end.
 */
#include "game/Configs/BalanceLoader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/Configs/BalanceDocument.h"
#include "game/Configs/BalanceJsonReader.h"
#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/Upgrades/DiceUpgradeNewDice.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/IAPShop/ShopCatalogueLoader.h"
#include "game/Skills/SkillConfigs/AutoRepairBaseSkillConfig.h"
#include "game/Skills/SkillConfigs/DefendersShieldSkillConfig.h"
#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/FirstAidStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillConfigs/MassExpertiseSkillConfig.h"
#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PiercingShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/RegenerationSkillConfig.h"
#include "game/Skills/SkillConfigs/RestoreBaseSkillConfig.h"
#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillConfigs/SkillConfigTypes.h"
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "game/Templates/EffectTemplates.h"

namespace Velto::Runeclash::Data {

namespace {

using nlohmann::json;
using Velto_Runeclash::Skills::TypeResource;
namespace Sk = Velto_Runeclash::Skills;
namespace SkConfigs = Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs;

// Every die needs one configuration per era from the era of its first level on.
constexpr const auto& kEraLengths = ThresholdEvolutionsManager::ThresholdEvolutions;
// Follows the table, so adding an era there also raises the number of configurations that
// ParseDice asks of each die.
constexpr int kEraCount = static_cast<int>(kEraLengths.size());

// These limits are shared by many fields, so changing one moves the accepted range of each field
// that uses it.
constexpr int kMaxCount = 100000;
constexpr int kMaxLevel = 100000;
constexpr int kMaxAmount = 1000000000;
// One billion is exact as a float, so the limit is not rounded when it is compared.
constexpr float kMaxStat = 1.0e9f;
constexpr float kMaxSeconds = 3600.0f;
// Skill types are numbered from 1 to this count. Unit templates and the catalogue refuse numbers
// above it, and ParseSkillCollection demands an entry for each number up to it, so a new skill
// type needs this raised together with the data.
constexpr int kSkillTypeCount = 49;

// Adds up the era lengths until the sum passes the level. With lengths 10 and 20, level 9 is in
// era 0, level 10 in era 1, and level 500 also in era 1, as levels beyond the table count to the
// last era.
int EraOfLevel(int level) {
    int sum = 0;
    for (int i = 0; i < kEraCount; ++i) {
        sum += kEraLengths[static_cast<std::size_t>(i)];
        // Strictly below: a level equal to the sum is the first one of the next era.
        if (level < sum) {
            return i;
        }
    }
    return kEraCount - 1;
}

// Maps a text to an enum value by exact, case-sensitive comparison with the table. The fallback is
// used only when the member is absent; a present member of another type or with an unknown name
// throws.
template <typename Enum, std::size_t N>
Enum ParseEnum(const BalanceJsonReader& r, std::string_view key,
               const std::pair<const char*, Enum> (&names)[N], std::optional<Enum> fallback = std::nullopt) {
    // Has is asked first because Member would throw for an absent key.
    if (fallback && !r.Has(key)) {
        return *fallback;
    }
    const BalanceValue& value = r.Member(key);
    if (value.IsString()) {
        const std::string_view text = value.Text();
        for (const auto& [name, member] : names) {
            if (text == name) {
                return member;
            }
        }
    }
    // Reached both for a value that is no text and for a name not in the table. The allowed names
    // are listed in table order, as in "Melee, Range".
    std::string allowed;
    for (const auto& [name, member] : names) {
        allowed += allowed.empty() ? name : std::string(", ") + name;
    }
    // Fail does not return, which is why the function can end without a value.
    r.Fail(key, value, "must be one of " + allowed);
}

// The texts are what the balance files must contain, so renaming one breaks the files that use it.
constexpr std::pair<const char*, TypeDice> kTypeDiceNames[] = {
    {"blue", TypeDice::blue},     {"green", TypeDice::green}, {"purple", TypeDice::purple},
    {"yellow", TypeDice::yellow}, {"teal", TypeDice::teal},   {"noUse", TypeDice::noUse},
};
// TypeResourceName also searches this table the other way round, from value to name.
constexpr std::pair<const char*, TypeResource> kTypeResourceNames[] = {
    {"Rubin", TypeResource::Rubin}, {"Gold", TypeResource::Gold},     {"Blue", TypeResource::Blue},
    {"Green", TypeResource::Green}, {"Purple", TypeResource::Purple}, {"Yellow", TypeResource::Yellow},
};
constexpr std::pair<const char*, UnitKind> kUnitKindNames[] = {
    {"Melee", UnitKind::Melee},
    {"Range", UnitKind::Range},
};
// ParseUpgrades goes through this table and the next from value to name as well, to word its
// message.
constexpr std::pair<const char*, Velto::TypeTriggerUpgrade> kTriggerNames[] = {
    {"Classic", Velto::TypeTriggerUpgrade::Classic}, {"Cube", Velto::TypeTriggerUpgrade::Cube},
    {"Special", Velto::TypeTriggerUpgrade::Special}, {"Skills", Velto::TypeTriggerUpgrade::Skills},
    {"None", Velto::TypeTriggerUpgrade::None},
};
constexpr std::pair<const char*, Velto::UpgradeType> kUpgradeTypeNames[] = {
    {"Dice", Velto::UpgradeType::Dice},
    {"Sides", Velto::UpgradeType::Sides},
    {"Skill", Velto::UpgradeType::Skill},
};

constexpr std::pair<const char*, Sk::SkillCategoryType> kSkillCategoryNames[] = {
    {"General", Sk::SkillCategoryType::General}, {"Orange", Sk::SkillCategoryType::Orange},
    {"Yellow", Sk::SkillCategoryType::Yellow},   {"Green", Sk::SkillCategoryType::Green},
    {"Blue", Sk::SkillCategoryType::Blue},       {"Purple", Sk::SkillCategoryType::Purple},
};
constexpr std::pair<const char*, Sk::SkillTriggerType> kSkillTriggerNames[] = {
    {"OnDamageTake", Sk::SkillTriggerType::OnDamageTake},
    {"OnCrit", Sk::SkillTriggerType::OnCrit},
    {"OnAttack", Sk::SkillTriggerType::OnAttack},
    {"OnLevelComplete", Sk::SkillTriggerType::OnLevelComplete},
    {"PassiveBuff", Sk::SkillTriggerType::PassiveBuff},
};
constexpr std::pair<const char*, Sk::StatsType> kStatsTypeNames[] = {
    {"Damage", Sk::StatsType::Damage}, {"Cooldown", Sk::StatsType::Cooldown}, {"Edge", Sk::StatsType::Edge},
    {"Flat", Sk::StatsType::Flat},     {"Chance", Sk::StatsType::Chance},
};

// A member of a record as the file writes it (for messages).
std::string MemberText(const BalanceValue& record, std::string_view key) {
    // Looks into the record directly, not through a reader, so it marks nothing as read.
    const std::size_t index = record.FindMember(key);
    // The dump keeps the quotes around a text, so a colour is shown as "blue" with them.
    return index == record.Size() ? std::string("(missing)") : record.Members()[index].value.ToJson().dump();
}

// An absent colour is opaque white. Three numbers leave the alpha at 1, so [1, 0.5, 0] becomes (1,
// 0.5, 0, 1).
glm::vec4 ParseColor(const BalanceJsonReader& r, std::string_view key) {
    if (!r.Has(key)) {
        return glm::vec4(1.0f);
    }
    const BalanceValue& value = r.Member(key);
    if (!value.IsArray() || (value.Size() != 3 && value.Size() != 4)) {
        r.Fail(key, value, "must be a list of 3 or 4 numbers from 0 to 1");
    }
    glm::vec4 color(1.0f);
    // A named local, because the path of each component points at it.
    const BalanceFieldPath path = r.FieldPath(key);
    for (std::size_t i = 0; i < value.Size(); ++i) {
        color[static_cast<int>(i)] =
            BalanceJsonReader::FloatValue(value[i], r.File(), BalanceFieldPath(&path, {}, i), 0.0f, 1.0f);
    }
    return color;
}

// One load: the files read so far, parsed once each, and the assets they gave (shared by path).
class LoadSession {
public:
    // Keeps a reference to the file reader, which must therefore outlive the session.
    explicit LoadSession(const BalanceFileReader& reader) : _reader(reader) {}
    LoadSession(const LoadSession&) = delete;
    LoadSession& operator=(const LoadSession&) = delete;

    // A parsed file and its name; both stay in place for the whole load.
    struct Document {
        const std::string* File;
        const BalanceValue* Value;
    };

    // Parses a file at its first request and gives the same document afterwards. The pointers
    // handed out stay valid as more files are opened, because map nodes do not move and each
    // document is held by pointer.
    Document Open(const std::string& relativePath) {
        auto found = _documents.find(relativePath);
        if (found == _documents.end()) {
            // Reading and parsing come before the insertion, so a file that throws leaves no entry
            // behind.
            auto document = BalanceDocument::Parse(relativePath, _reader(relativePath));
            found = _documents.emplace(relativePath, std::move(document)).first;
        }
        return Document{&found->first, &found->second->Root()};
    }

    // A value in place, or the name of the .json file (inside the balance folder) that holds it.
    // Gives the value with the file and field path it is reported under. `path` must outlive the result.
    struct Source {
        const BalanceValue* Value;
        const std::string* File;
        // Points at the enclosing path for a value in place, and is the empty root path for a
        // value that has its own file.
        BalanceFieldPath Path;
        // Tells AssetValue whether the result can be cached under the file's name.
        bool FromFile;
    };

    // Decides by type alone: a text is taken as a file name, and whatever else is there is used in
    // place. Whether that value is the object or list that was wanted is checked by the caller.
    Source ResolveValue(const BalanceValue& value, const std::string& file, const BalanceFieldPath& path) {
        if (!value.IsString()) {
            return Source{&value, &file, path, false};
        }
        const std::string_view name = value.Text();
        // The size test must stand before substr: with fewer than 5 characters size() - 5 would
        // wrap round and substr would throw out_of_range. The shortest name accepted has 6
        // characters, such as "a.json". Two dots are refused wherever they stand, even in the
        // middle of a file name.
        if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
            name.size() < 6 || name.substr(name.size() - 5) != ".json") {
            throw BalanceLoadError(file, path.Text(), BalanceJsonReader::Describe(value),
                                   "must be a record or the name of a .json file inside the balance folder");
        }
        // Names are relative to the folder of the root file, not to the folder of the file that
        // mentions them.
        std::string target = BalanceFolder();
        target += name;
        try {
            const Document document = Open(target);
            // The path starts afresh, so faults inside the file are reported by its own name and
            // its own fields.
            return Source{document.Value, document.File, BalanceFieldPath(), true};
        } catch (const BalanceLoadError& error) {
            // Only an unreadable target is reported again, at the field that names it; other
            // faults, such as one found while parsing, keep their own place. The test compares
            // exact texts, so it depends on the field "(file)" and the reason "cannot be read"
            // that DirectoryReader throws. Change them together.
            if (error.File() != target || error.Field() != "(file)" || error.Reason() != "cannot be read") {
                throw;
            }
            throw BalanceLoadError(file, path.Text(), BalanceJsonReader::Describe(value),
                                   "names a file that cannot be read: " + target);
        }
    }

    // An object asset; one read from a file is parsed once and shared by every user of that file.
    template <typename T, typename Parse>
    std::shared_ptr<T> AssetValue(const Source& source, Parse parse) {
        // A value in place belongs to a single spot in the data, so only values from files are
        // looked up.
        if (source.FromFile) {
            if (auto cached = _assets.find(source.File); cached != _assets.end()) {
                // The cast from void checks nothing; it relies on the users of one file all asking
                // for the same T.
                return std::static_pointer_cast<T>(cached->second);
            }
        }
        const BalanceJsonReader reader(*source.Value, *source.File, source.Path);
        std::shared_ptr<T> asset = parse(reader);
        // Runs after the parse function has read its fields, so a field it did not ask for stops
        // the load. The parse function need not call Done itself.
        reader.Done();
        if (source.FromFile) {
            // Stored only once parsing and Done have succeeded. The key is the address of the name
            // in the document map, which is the same for each use of that file.
            _assets[source.File] = asset;
        }
        return asset;
    }

    // Reads a required member that is either the record itself or the name of its file. The path
    // is a local here so that it lives until the asset is parsed.
    template <typename T, typename Parse>
    std::shared_ptr<T> Asset(const BalanceJsonReader& r, std::string_view key, Parse parse) {
        const BalanceFieldPath path = r.FieldPath(key);
        return AssetValue<T>(ResolveValue(r.Member(key), r.File(), path), parse);
    }

    // A list member, in place or in its own file; calls `each` with a reader of every element.
    template <typename Each>
    void List(const BalanceJsonReader& r, std::string_view key, std::size_t minCount, Each each) {
        const BalanceFieldPath path = r.FieldPath(key);
        // Resolved like an asset but not cached: a list in its own file is parsed as JSON once,
        // while `each` runs again for every use.
        const Source source = ResolveValue(r.Member(key), r.File(), path);
        const BalanceValue& list = *source.Value;
        if (!list.IsArray()) {
            throw BalanceLoadError(*source.File, FieldText(source.Path), BalanceJsonReader::Describe(list),
                                   "must be a list");
        }
        // The length is tested before the first call of `each`, so a list that is too short leaves
        // the caller's containers as they were.
        if (list.Size() < minCount) {
            throw BalanceLoadError(*source.File, FieldText(source.Path), BalanceJsonReader::Describe(list),
                                   "must hold at least " + std::to_string(minCount) + " entries");
        }
        for (std::size_t i = 0; i < list.Size(); ++i) {
            // The reader's constructor refuses an element that is no object, so lists of plain
            // numbers or texts are read with Array or Strings instead.
            const BalanceJsonReader element(list[i], *source.File, BalanceFieldPath(&source.Path, {}, i));
            each(element, i);
            // Checks the element after `each` has returned, so the callback must have read all
            // fields of the element by then and must not keep the reader.
            element.Done();
        }
    }

    static std::string FieldText(const BalanceFieldPath& path) {
        return path.IsFile() ? "(file)" : path.Text();
    }

    // Gives the part of the root file's name up to and including the last slash, worked out once.
    // A root of "a/b.json" would give "a/"; with no slash, npos + 1 is 0 and the folder is empty.
    static const std::string& BalanceFolder() {
        static const std::string folder = [] {
            const std::string root = BalanceLoader::kRootFile;
            return root.substr(0, root.find_last_of('/') + 1);
        }();
        return folder;
    }

private:
    const BalanceFileReader& _reader;
    // A node-based map is needed: Document, Source and the asset cache all keep addresses of its
    // keys, which a container that moves its elements would break.
    std::map<std::string, std::unique_ptr<BalanceDocument>, std::less<>> _documents;
    // Keyed by the file name the documents hold.
    std::map<const std::string*, std::shared_ptr<void>> _assets;
};

// The first six fields are required; the last four may be left out and are then 0. The speeds and
// the attack distance have a lower limit above 0, and a unit has at least 1 health.
UnitStats ParseUnitStats(const BalanceJsonReader& r) {
    UnitStats stats;
    stats.MoveSpeed = r.Float("MoveSpeed", 0.01f, 1000.0f);
    stats.AttackSpeed = r.Float("AttackSpeed", 0.01f, 1000.0f);
    stats.Health = r.Float("Health", 1.0f, kMaxStat);
    stats.Damage = r.Float("Damage", 0.0f, kMaxStat);
    stats.EnemyUnitAttackDistance = r.Float("EnemyUnitAttackDistance", 0.01f, 1000.0f);
    stats.Reward = r.Int("Reward", 0, kMaxAmount);
    stats.Armor = r.Float("Armor", 0.0f, kMaxStat, 0.0f);
    stats.CritChance = r.Float("CritChance", 0.0f, 100.0f, 0.0f);
    stats.Crit = r.Float("Crit", 0.0f, 1000.0f, 0.0f);
    stats.OffsetDistance = r.Float("OffsetDistance", 0.0f, 1000.0f, 0.0f);
    return stats;
}

// Used for the templates' "Config" and for the dice units' "Data". Records that name the same file
// get the same object, so a change to it at run time would show in all of them.
std::shared_ptr<Velto::AssetUnitStats> ParseAssetUnitStats(LoadSession& session, const BalanceJsonReader& r,
                                                           std::string_view key) {
    return session.Asset<Velto::AssetUnitStats>(r, key, [&](const BalanceJsonReader& asset) {
        auto stats = std::make_shared<Velto::AssetUnitStats>();
        // The list may itself sit in a file of its own, and it must hold at least one entry.
        session.List(asset, "Stats", 1, [&](const BalanceJsonReader& entry, std::size_t) {
            stats->Stats.push_back(ParseUnitStats(entry));
        });
        return stats;
    });
}

// The entry's "Name": not empty, and not taken by an earlier entry of the same list.
std::string UniqueName(const BalanceJsonReader& entry, std::set<std::string>& names,
                       const std::string& what) {
    std::string name = entry.String("Name");
    // The empty name is refused before the set sees it, so it gets its own message.
    if (name.empty()) {
        // FailValue prints the text as given, so the quotes are written by hand.
        entry.FailValue("Name", "\"\"", "must not be empty");
    }
    // insert reports false for a name already present, which makes test and registration one step.
    // The set is the caller's, so names must be unique per list, not across the lists.
    if (!names.insert(name).second) {
        entry.FailValue("Name", "\"" + name + "\"", "is used by another " + what);
    }
    return name;
}

// Must run before the enemies and the dice, which look their templates up by name in
// balance.UnitTemplates.
void ParseUnitTemplates(LoadSession& session, const BalanceJsonReader& r, GameBalance& balance) {
    std::set<std::string> names;
    session.List(r, "UnitTemplates", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        UnitTemplateConfig unit;
        unit.Name = UniqueName(entry, names, "template");
        unit.Kind = ParseEnum(entry, "Kind", kUnitKindNames);
        unit.Config = ParseAssetUnitStats(session, entry, "Config");
        // Array requires the member to exist, so an optional list is tested with Has first. An
        // absent one leaves the unit without skills.
        if (entry.Has("SkillsType")) {
            const BalanceValue& skills = entry.Array("SkillsType", 0);
            // The element paths point at this local, so it has to stay alive through the loop.
            const BalanceFieldPath path = entry.FieldPath("SkillsType");
            unit.SkillsType.reserve(skills.Size());
            for (std::size_t i = 0; i < skills.Size(); ++i) {
                // The list holds plain numbers, so each is checked with IntValue. The accepted
                // range is that of the catalogue, which must hold an entry for each number in it.
                unit.SkillsType.push_back(BalanceJsonReader::IntValue(
                    skills[i], entry.File(), BalanceFieldPath(&path, {}, i), 1, kSkillTypeCount));
            }
        }
        unit.BulletPrefab = entry.String("BulletPrefab", "");
        // Needs Kind and BulletPrefab read already. A melee unit may leave the bullet template
        // out.
        if (unit.Kind == UnitKind::Range && unit.BulletPrefab.empty()) {
            entry.FailValue("BulletPrefab", "\"\"", "a ranged unit needs a bullet template");
        }
        // The shooting skills fire the unit's bullets; a melee unit has none to fire.
        if (unit.Kind != UnitKind::Range) {
            for (const int type : unit.SkillsType) {
                // The cast relies on the range check above, which let only catalogue numbers into
                // the list.
                const auto skill = static_cast<Sk::SkillType>(type);
                if (skill == Sk::SkillType::PiercingShot || skill == Sk::SkillType::MultiShot ||
                    skill == Sk::SkillType::SniperFocus || skill == Sk::SkillType::PoisonMastery) {
                    entry.FailValue("SkillsType", std::to_string(type),
                                    "is a bullet skill, and the unit template \"" + unit.Name +
                                        "\" has no bullet template");
                }
            }
        }
        unit.Color = ParseColor(entry, "Color");
        unit.Scale = entry.Float("Scale", 0.05f, 100.0f, 1.0f);
        // Added only after its checks, and moved, so `unit` must not be used below this.
        balance.UnitTemplates.push_back(std::move(unit));
    });
}

// Gives enemies a name of their own on top of the unit templates. Several enemies may share a
// template, and ParseLevels refers to the enemy's name rather than the template's.
void ParseEnemyPrefabs(LoadSession& session, const BalanceJsonReader& r, GameBalance& balance) {
    std::set<std::string> names;
    session.List(r, "EnemyPrefabs", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        EnemyNameAndPrefab enemy;
        enemy.Name = UniqueName(entry, names, "enemy");
        enemy.Prefab = entry.String("Prefab");
        // Resolved at load time so that a wrong name is reported at this field.
        if (balance.FindUnitTemplate(enemy.Prefab) == nullptr) {
            entry.FailValue("Prefab", "\"" + enemy.Prefab + "\"", "names no unit template");
        }
        balance.EnemyPrefabs.push_back(std::move(enemy));
    });
}

// Reads two tables of the same shape, one row per level and one column per face. TypeUnit gives a
// row as a text such as "AABBCC" for 6 faces, and Count gives it as a list of 6 numbers.
std::shared_ptr<Velto::DiceSidesConfig> ParseSides(const BalanceJsonReader& r, int sideCount) {
    auto sides = std::make_shared<Velto::DiceSidesConfig>();
    const BalanceValue& types = r.Array("TypeUnit", 1);
    const BalanceValue& counts = r.Array("Count", 1);
    const int height = static_cast<int>(types.Size());
    // The loop below runs over the rows of TypeUnit and uses the same index on Count, so the
    // lengths have to agree first.
    if (counts.Size() != types.Size()) {
        r.Fail("Count", counts, "must hold as many level rows as TypeUnit (" + std::to_string(height) + ")");
    }
    // The width is the number of faces and the height the number of level rows, so cells are
    // addressed as (x, y), face first.
    sides->TypeUnit = Extensions::TArray<Velto::DiceSidesConfig::UnitRare>(sideCount, height);
    sides->Count = Extensions::TArray<int>(sideCount, height);
    const BalanceFieldPath typesPath = r.FieldPath("TypeUnit");
    const BalanceFieldPath countsPath = r.FieldPath("Count");
    for (int y = 0; y < height; ++y) {
        const BalanceFieldPath rowPath(&typesPath, {}, static_cast<std::size_t>(y));
        const BalanceValue& row = types[static_cast<std::size_t>(y)];
        // The text must be exactly as long as the die has faces; the loop over x relies on it.
        if (!row.IsString() || static_cast<int>(row.Text().size()) != sideCount) {
            throw BalanceLoadError(
                r.File(), rowPath.Text(), BalanceJsonReader::Describe(row),
                "must be a text of one letter A, B or C per face (" + std::to_string(sideCount) + " faces)");
        }
        const std::string_view letters = row.Text();
        for (int x = 0; x < sideCount; ++x) {
            const char letter = letters[static_cast<std::size_t>(x)];
            if (letter < 'A' || letter > 'C') {
                throw BalanceLoadError(r.File(), rowPath.Text(), BalanceJsonReader::Describe(row),
                                       "must be a text of one letter A, B or C per face (" +
                                           std::to_string(sideCount) + " faces)");
            }
            // The letter's distance from 'A' is the stored value: A gives 0, B gives 1 and C gives
            // 2. ParseDiceConfig adds 1 to get the unit's id, so these three places depend on each
            // other.
            sides->TypeUnit.Set(x, y, static_cast<Velto::DiceSidesConfig::UnitRare>(letter - 'A'));
        }
        const BalanceFieldPath countPath(&countsPath, {}, static_cast<std::size_t>(y));
        const BalanceValue& countRow = counts[static_cast<std::size_t>(y)];
        // Checked like the letters, since the next loop indexes the row by face without a further
        // test.
        if (!countRow.IsArray() || static_cast<int>(countRow.Size()) != sideCount) {
            throw BalanceLoadError(
                r.File(), countPath.Text(), BalanceJsonReader::Describe(countRow),
                "must be a list of one count per face (" + std::to_string(sideCount) + " faces)");
        }
        for (int x = 0; x < sideCount; ++x) {
            // A count of 0 is accepted, and each cell is reported with both its row and its face.
            sides->Count.Set(
                x, y,
                BalanceJsonReader::IntValue(countRow[static_cast<std::size_t>(x)], r.File(),
                                            BalanceFieldPath(&countPath, {}, static_cast<std::size_t>(x)), 0,
                                            kMaxCount));
        }
    }
    return sides;
}

// Builds one die configuration from its own fields and four assets. The units are read before the
// checks on icons and faces, because both checks need to know which units the die has.
std::shared_ptr<DiceConfig> ParseDiceConfig(LoadSession& session, const BalanceJsonReader& r,
                                            const GameBalance& balance) {
    auto config = std::make_shared<DiceConfig>();
    config->Id = r.Int("Id", 0, INT_MAX);
    config->TypeDice = ParseEnum(r, "TypeDice", kTypeDiceNames);
    config->SetTypeResource(ParseEnum(r, "TypeResource", kTypeResourceNames));
    // Six faces unless the file says otherwise. The number also fixes the row width that
    // ParseSides demands.
    config->SideCount = r.Int("SideCount", 1, 64, 6);
    config->DiceIconsConfig =
        session.Asset<Velto::DiceIconsConfig>(r, "DiceIconsConfig", [](const auto& icons) {
            // None of these fields is required here, because how many icons are needed depends on
            // the units, which are read next. FindShortfall checks the lists once both are known.
            auto result = std::make_shared<Velto::DiceIconsConfig>();
            result->IconDiceExp = icons.String("IconDiceExp", "");
            result->CubeViewPresentIcons = icons.Strings("CubeViewPresentIcons");
            result->ProgressBarIcon = icons.String("ProgressBarIcon", "");
            result->MiniIconForSwitchButton = icons.String("MiniIconForSwitchButton", "");
            result->BackgroundCard = icons.String("BackgroundCard", "");
            result->BackgroundPresents = icons.Strings("BackgroundPresents");
            result->UnitIcons = icons.Strings("UnitIcons");
            result->RareOutlines = icons.Strings("RareOutlines");
            result->BackgroundBorders = icons.Strings("BackgroundBorders");
            result->CardStarsBack = icons.String("CardStarsBack", "");
            return result;
        });
    config->DiceUnitsConfig =
        session.Asset<Velto::DiceUnitsConfig>(r, "DiceUnitsConfig", [&](const auto& units) {
            auto result = std::make_shared<Velto::DiceUnitsConfig>();
            result->LevelUnlockEpic = units.Int("LevelUnlockEpic", 0, kMaxLevel, 0);
            result->LevelUnlockLegendary = units.Int("LevelUnlockLegendary", 0, kMaxLevel, 0);
            // Ids are unique within this list only, so different dice use the same ids for their
            // own units.
            std::set<int> ids;
            session.List(units, "Units", 1, [&](const BalanceJsonReader& entry, std::size_t) {
                DiceUnit unit;
                unit.NameForGoogleSheets = entry.String("NameForGoogleSheets", "");
                // The three ids match the letters A, B and C of the side table. As they must also
                // be unique, a die has at most three units.
                unit.Id = entry.Int("Id", 1, 3);
                if (!ids.insert(unit.Id).second) {
                    entry.FailValue("Id", std::to_string(unit.Id), "is used by another unit of this die");
                }
                unit.UnitName = entry.String("UnitName");
                unit.UnitDescription = entry.String("UnitDescription", "");
                unit.UnitPrefab = entry.String("UnitPrefab");
                // The template must be loaded already, which is why ParseDice runs after
                // ParseUnitTemplates.
                if (balance.FindUnitTemplate(unit.UnitPrefab) == nullptr) {
                    entry.FailValue("UnitPrefab", "\"" + unit.UnitPrefab + "\"", "names no unit template");
                }
                unit.MenuIcons = entry.Strings("MenuIcons");
                // Strings returns an empty list for an absent member, so that case also ends here;
                // Member then reports it as missing rather than too short.
                if (unit.MenuIcons.size() < Velto::DiceIconsConfig::kMenuIconsPerUnit) {
                    entry.Fail("MenuIcons", entry.Member("MenuIcons"),
                               "must hold " + std::to_string(Velto::DiceIconsConfig::kMenuIconsPerUnit) +
                                   " icons, one per face layout of the side cards");
                }
                unit.IconOnDice = entry.String("IconOnDice", "");
                unit.WeaponButtonIcon = entry.String("WeaponButtonIcon", "");
                unit.NextUnitIcon = entry.String("NextUnitIcon", "");
                unit.UpgradeUnlockIcon = entry.String("UpgradeUnlockIcon", "");
                unit.UpgradeLockIcon = entry.String("UpgradeLockIcon", "");
                unit.Data = ParseAssetUnitStats(session, entry, "Data");
                result->Units.push_back(std::move(unit));
            });
            return result;
        });
    // The card bodies read the icon lists by unit and by face layout.
    if (const auto shortfall =
            config->DiceIconsConfig->FindShortfall(config->DiceUnitsConfig->Units.size())) {
        // The shortfall is found after the icon reader is gone, so the source is resolved again to
        // report the fault in the file and field that hold the icons. The document is already
        // parsed, so nothing is read a second time.
        const BalanceFieldPath iconsPath = r.FieldPath("DiceIconsConfig");
        const LoadSession::Source icons =
            session.ResolveValue(r.Member("DiceIconsConfig"), r.File(), iconsPath);
        const BalanceJsonReader reader(*icons.Value, *icons.File, icons.Path);
        // A list left out altogether is reported by Member as missing, before Fail is called.
        reader.Fail(shortfall->Field, reader.Member(shortfall->Field),
                    "must hold at least " + std::to_string(shortfall->Needed) + " sprites for a die of " +
                        std::to_string(config->DiceUnitsConfig->Units.size()) + " units");
    }
    config->DiceLevelsConfig =
        session.Asset<Velto::DiceLevelsConfig>(r, "DiceLevelsConfig", [&](const auto& levels) {
            auto result = std::make_shared<Velto::DiceLevelsConfig>();
            session.List(levels, "Stats", 1, [&](const BalanceJsonReader& entry, std::size_t) {
                DiceStats stats;
                // The lower limit lies above 0, so no level has a cooldown of zero.
                stats.Cooldown = entry.Float("Cooldown", 0.05f, kMaxSeconds);
                stats.ExpCap = entry.Int("ExpCap", 0, kMaxAmount);
                result->Stats.push_back(stats);
            });
            return result;
        });
    // The parse function below needs the number of faces to check the width of the rows.
    const int sideCount = config->SideCount;
    config->DiceSidesConfig = session.Asset<Velto::DiceSidesConfig>(
        r, "DiceSidesConfig", [&](const BalanceJsonReader& sides) { return ParseSides(sides, sideCount); });
    // Every face must carry a unit the die has: the board spawns it by id.
    const auto& table = config->DiceSidesConfig->TypeUnit;
    // Covers each face of each level row, so a unit that only appears at a high level is checked
    // at load as well.
    for (int y = 0; y < table.Size().y; ++y) {
        for (int x = 0; x < table.Size().x; ++x) {
            // The stored value starts at 0 and ids at 1: the letter B is 1 and asks for unit 2.
            const int unitId = static_cast<int>(table(x, y)) + 1;
            if (config->GetUnitById(unitId) == nullptr) {
                r.FailValue("DiceSidesConfig.TypeUnit[" + std::to_string(y) + "]",
                            std::string(1, static_cast<char>('A' + unitId - 1)),
                            "face " + std::to_string(x) + " needs unit " + std::to_string(unitId) +
                                ", which DiceUnitsConfig.Units does not hold");
            }
        }
    }
    config->Material = r.String("Material", "");
    config->ColorVFX = ParseColor(r, "ColorVFX");
    config->OpenExplosionVFX = r.String("OpenExplosionVFX", "");
    config->StarColor = ParseColor(r, "StarColor");
    return config;
}

// Reads the dice with their per-era configurations and checks each configuration against the die's
// entry. Templates must be loaded before it, and ParseRewards relies on the dice it leaves in the
// balance.
void ParseDice(LoadSession& session, const BalanceJsonReader& r, GameBalance& balance) {
    std::set<int> ids;
    bool hasStartingDie = false;
    session.List(r, "DiceIds", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        DiceIdAndAvailableLevel die;
        die.TypeDice = ParseEnum(entry, "TypeDice", kTypeDiceNames);
        die.Id = entry.Int("Id", 0, INT_MAX);
        if (!ids.insert(die.Id).second) {
            entry.FailValue("Id", std::to_string(die.Id), "is used by another die");
        }
        die.AvailableAfterLevel = entry.Int("AvailableAfterLevel", 0, kMaxLevel);
        // Once one die is available from level 0 the flag stays set; the check follows after the
        // loop, when all dice are known.
        hasStartingDie = hasStartingDie || die.AvailableAfterLevel == 0;
        const int firstEra = EraOfLevel(die.AvailableAfterLevel);
        // With 4 eras, a die that first appears in era 1 needs 4 - 1 = 3 configurations, for eras
        // 1, 2 and 3.
        const std::size_t needed = static_cast<std::size_t>(kEraCount - firstEra);
        const BalanceValue& configs = entry.Array("DiceConfigs", 1);
        const BalanceFieldPath configsPath = entry.FieldPath("DiceConfigs");
        die.DiceConfigs.reserve(configs.Size());
        for (std::size_t i = 0; i < configs.Size(); ++i) {
            const BalanceFieldPath path(&configsPath, {}, i);
            // The list elements are not members, so Asset cannot be used. The source is kept in
            // `where` because the faults below are reported at it.
            const LoadSession::Source where = session.ResolveValue(configs[i], entry.File(), path);
            // Configurations named by file are shared between the entries that name the same file,
            // and are parsed only the first time.
            auto config = session.AssetValue<DiceConfig>(
                where, [&](const BalanceJsonReader& c) { return ParseDiceConfig(session, c, balance); });
            // Names a field as it is seen from where the configuration is written: "Id" in a file
            // of its own, but "DiceIds[0].DiceConfigs[1].Id" in place.
            const auto field = [&where](const char* key) {
                return where.Path.IsFile() ? std::string(key) : where.Path.Text() + "." + key;
            };
            // The entry and its configuration both state the id, so they must agree. This is
            // tested for cached configurations too, so a file shared by dice with different ids is
            // refused.
            if (config->Id != die.Id) {
                throw BalanceLoadError(*where.File, field("Id"), std::to_string(config->Id),
                                       "must be the die's id " + std::to_string(die.Id));
            }
            // The parsed values are compared, but the message shows both texts as the files have
            // them.
            if (config->TypeDice != die.TypeDice) {
                throw BalanceLoadError(*where.File, field("TypeDice"), MemberText(*where.Value, "TypeDice"),
                                       "must be the die's colour " + MemberText(entry.Node(), "TypeDice"));
            }
            die.DiceConfigs.push_back(std::move(config));
        }
        // Too many configurations are refused as well as too few. The count is tested after the
        // configurations are parsed, so a fault inside one of them is reported first.
        if (die.DiceConfigs.size() != needed) {
            entry.FailValue("DiceConfigs", "a list of " + std::to_string(die.DiceConfigs.size()),
                            "must hold one configuration per era from era " + std::to_string(firstEra) +
                                " (that of level " + std::to_string(die.AvailableAfterLevel) + ") to era " +
                                std::to_string(kEraCount - 1) + ": " + std::to_string(needed));
        }
        balance.DiceIds.push_back(std::move(die));
    });
    // Reported on the whole list, since no single entry is to blame.
    if (!hasStartingDie) {
        r.FailValue("DiceIds", "a list of " + std::to_string(balance.DiceIds.size()),
                    "needs a die with AvailableAfterLevel 0 for a new player");
    }
}

// Levels, waves and the enemies of a wave are three nested lists, and each of them may be in place
// or in a file of its own. None of them may be empty. The enemies must be loaded first.
void ParseLevels(LoadSession& session, const BalanceJsonReader& r, GameBalance& balance) {
    session.List(r, "Levels", 1, [&](const BalanceJsonReader& level, std::size_t) {
        LevelBalanceData data;
        session.List(level, "EnemiesWaves", 1, [&](const BalanceJsonReader& waveReader, std::size_t) {
            EnemiesWave wave;
            wave.DelayStart = waveReader.Float("DelayStart", 0.0f, kMaxSeconds);
            session.List(waveReader, "Propirties", 1, [&](const BalanceJsonReader& entry, std::size_t) {
                EnemiesWavePropirty property;
                const std::string name = entry.String("UnitPrefab");
                // The file gives the enemy's name, not that of a unit template, so a template name
                // that is no enemy's name is refused.
                const EnemyNameAndPrefab* enemy = balance.FindEnemy(name);
                if (enemy == nullptr) {
                    entry.FailValue("UnitPrefab", "\"" + name + "\"", "names no enemy of EnemyPrefabs");
                }
                // Here the name is replaced by the enemy's template, so after loading UnitPrefab
                // holds a template name although the file has an enemy name in that field.
                property.UnitPrefab = enemy->Prefab;
                property.Count = entry.Int("Count", 1, kMaxCount);
                wave.Propirties.push_back(std::move(property));
            });
            data.EnemiesWaves.push_back(std::move(wave));
        });
        balance.Levels.push_back(std::move(data));
    });
}

// Shared by the player's tower levels and the enemy towers, which differ only in the key. The
// order of the file is kept, and at least one tower is required.
std::vector<TowerProperties> ParseTowers(LoadSession& session, const BalanceJsonReader& r,
                                         std::string_view key) {
    std::vector<TowerProperties> towers;
    session.List(r, key, 1, [&](const BalanceJsonReader& entry, std::size_t) {
        towers.push_back(TowerProperties{entry.Int("Health", 1, kMaxAmount)});
    });
    return towers;
}

VolumeCurve ParseCurve(LoadSession& session, const BalanceJsonReader& r, std::string_view key) {
    VolumeCurve curve;
    // The reader points at the path of `r` and is not managed by the session, hence the explicit
    // Done further down.
    const BalanceJsonReader curveReader = r.Object(key);
    session.List(curveReader, "Keys", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        CurveKey curveKey{entry.Float("Time", -kMaxStat, kMaxStat),
                          entry.Float("Value", -kMaxStat, kMaxStat)};
        // Equal times are allowed, so a curve may jump; only a key earlier than the one before it
        // is refused. The first key has nothing to be compared with.
        if (!curve.Keys.empty() && curveKey.Time < curve.Keys.back().Time) {
            entry.FailValue("Time", std::to_string(curveKey.Time), "keys must come in time order");
        }
        curve.Keys.push_back(curveKey);
    });
    curveReader.Done();
    return curve;
}

std::shared_ptr<SoundsConfig> ParseSounds(LoadSession& session, const BalanceJsonReader& r) {
    auto sounds = std::make_shared<SoundsConfig>();
    // Pairs each field name with the member it fills, so a new clip needs one more row. Without
    // it, Done would report the field in the file as unknown.
    const std::pair<const char*, std::string SoundsConfig::*> clips[] = {
        {"MixerMain", &SoundsConfig::MixerMain},
        {"MixerSfx", &SoundsConfig::MixerSfx},
        {"MixerMusic", &SoundsConfig::MixerMusic},
        {"Ambient", &SoundsConfig::Ambient},
        {"BattleMusic", &SoundsConfig::BattleMusic},
        {"ButtonClick", &SoundsConfig::ButtonClick},
        {"ArrowClick", &SoundsConfig::ArrowClick},
        {"OpenScreen", &SoundsConfig::OpenScreen},
        {"OpenWindow", &SoundsConfig::OpenWindow},
        {"CardClick", &SoundsConfig::CardClick},
        {"CardsAppear", &SoundsConfig::CardsAppear},
        {"UpgradeBtn", &SoundsConfig::UpgradeBtn},
        {"RewardCell", &SoundsConfig::RewardCell},
        {"AnimationEnd", &SoundsConfig::AnimationEnd},
        {"ReceiveExp1", &SoundsConfig::ReceiveExp1},
        {"BattleWin", &SoundsConfig::BattleWin},
        {"BattleLose", &SoundsConfig::BattleLose},
        {"ChestFall", &SoundsConfig::ChestFall},
        {"ChestThrowXP", &SoundsConfig::ChestThrowXP},
        {"ChestOpen", &SoundsConfig::ChestOpen},
        {"ChestDrop", &SoundsConfig::ChestDrop},
        {"PointEnable", &SoundsConfig::PointEnable},
        {"Cloud", &SoundsConfig::Cloud},
    };
    // A clip that is left out becomes an empty name and is no fault.
    for (const auto& [key, member] : clips) {
        (*sounds).*member = r.String(key, "");
    }
    // Unlike the clips, both curves are required.
    sounds->CurveMultiplierMusic = ParseCurve(session, r, "CurveMultiplierMusic");
    sounds->CurveMultiplierSound = ParseCurve(session, r, "CurveMultiplierSound");
    return sounds;
}

// Reads the upgrade packs and then checks that three of the triggers lead to a card of the
// expected kind. Each pack holds its card as a nested object whose "UpgradeType" decides the class
// to create.
std::shared_ptr<Velto::BattleUpgradesConfig> ParseUpgrades(LoadSession& session, const BalanceJsonReader& r) {
    auto config = std::make_shared<Velto::BattleUpgradesConfig>();
    std::vector<Velto::PackUpgrade> packs;
    session.List(r, "PackUpgrades", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        Velto::PackUpgrade pack;
        pack.Type = ParseEnum(entry, "Type", kTriggerNames);
        // Stays alive while the card is read; the pack's entry only counts "Upgrade" as a whole as
        // read.
        const BalanceJsonReader card = entry.Object("Upgrade");
        const Velto::UpgradeType kind = ParseEnum(card, "UpgradeType", kUpgradeTypeNames);
        // ParseEnum returns only values from its table, and each of those three has a case here,
        // so pack.Upgrade is set when it is used below.
        switch (kind) {
            case Velto::UpgradeType::Dice:
                pack.Upgrade = std::make_shared<Velto::DiceUpgradeNewDice>();
                break;
            case Velto::UpgradeType::Sides:
                pack.Upgrade = std::make_shared<Velto::DiceUpgradeSide>();
                break;
            case Velto::UpgradeType::Skill:
                pack.Upgrade = std::make_shared<Velto::SkillUpgradeCardConfig>();
                break;
        }
        pack.Upgrade->SetTittle(card.String("Tittle", ""));
        // Given in percent, with 100 when left out.
        pack.Upgrade->Chance = card.Float("Chance", 0.0f, 100.0f, 100.0f);
        // The card's reader came from Object, so no List or AssetValue calls this for it.
        card.Done();
        packs.push_back(std::move(pack));
    });
    // The packs go in before the check because GetConfig looks for them in the configuration.
    // `packs` is moved from, so the message below takes its count from the configuration.
    config->SetPackUpgrades(std::move(packs));
    // The Special and None triggers are not listed, so the load does not insist on packs for them.
    const std::pair<Velto::TypeTriggerUpgrade, Velto::UpgradeType> required[] = {
        {Velto::TypeTriggerUpgrade::Classic, Velto::UpgradeType::Sides},
        {Velto::TypeTriggerUpgrade::Cube, Velto::UpgradeType::Dice},
        {Velto::TypeTriggerUpgrade::Skills, Velto::UpgradeType::Skill},
    };
    for (const auto& [trigger, kind] : required) {
        const auto found = config->GetConfig(trigger);
        // Tests for a missing pack first, since `found` is dereferenced right after.
        if (!found || found->UpgradeType != kind) {
            std::string triggerName;
            std::string kindName;
            for (const auto& [name, value] : kTriggerNames) {
                // Walks the whole table and keeps the name whose value matches, which turns the
                // enum back into the word used in the file.
                triggerName = value == trigger ? name : triggerName;
            }
            for (const auto& [name, value] : kUpgradeTypeNames) {
                kindName = value == kind ? name : kindName;
            }
            r.FailValue("PackUpgrades", "a list of " + std::to_string(config->PackUpgrades().size()),
                        "the first " + triggerName + " pack must hold a " + kindName + " card");
        }
    }
    return config;
}

// The reverse of ParseEnum for currencies, used in messages only; a value that the table lacks
// gives a question mark instead of a fault.
const char* TypeResourceName(TypeResource type) {
    for (const auto& [name, value] : kTypeResourceNames) {
        if (value == type) {
            return name;
        }
    }
    return "?";
}

// Reads the currency rows and then makes sure that the currencies a round needs have one. It must
// run after ParseDice, because the currencies come from the loaded dice configurations.
std::shared_ptr<Velto_Runeclash::RoundReward::RoundRewardConfig> ParseRewards(LoadSession& session,
                                                                              const BalanceJsonReader& r,
                                                                              const GameBalance& balance) {
    auto config = std::make_shared<Velto_Runeclash::RoundReward::RoundRewardConfig>();
    std::vector<Velto_Runeclash::RoundReward::CurrencyRewardData> rows;
    session.List(r, "CurrencyRewards", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        Velto_Runeclash::RoundReward::CurrencyRewardData row;
        row.TypeResource = ParseEnum(entry, "TypeResource", kTypeResourceNames);
        row.MinWinReward = entry.Int("MinWinReward", 0, kMaxAmount);
        row.MinLoseReward = entry.Int("MinLoseReward", 0, kMaxAmount);
        const BalanceValue& range = entry.Array("RandomAdd", 2);
        // Array has already refused fewer than two entries, so this catches the longer lists.
        if (range.Size() != 2) {
            entry.Fail("RandomAdd", range, "must be a pair [from, to]");
        }
        const BalanceFieldPath rangePath = entry.FieldPath("RandomAdd");
        row.RandomAdd.x = BalanceJsonReader::IntValue(range[0], entry.File(),
                                                      BalanceFieldPath(&rangePath, {}, 0), 0, kMaxAmount);
        // The first number is the lower limit of the second, so the pair cannot run backwards: [5,
        // 3] is refused because 3 is not from 5 up.
        row.RandomAdd.y = BalanceJsonReader::IntValue(
            range[1], entry.File(), BalanceFieldPath(&rangePath, {}, 1), row.RandomAdd.x, kMaxAmount);
        row.RewardKillWave = entry.Float("RewardKillWave", 0.0f, static_cast<float>(kMaxAmount));
        row.RewardObj = entry.String("RewardObj", "");
        row.CurrencyIcon = entry.String("CurrencyIcon", "");
        rows.push_back(std::move(row));
    });
    // Gems and every die's colour currency can be selected for a round; each needs a row.
    const auto needRow = [&](TypeResource type, const std::string& why) {
        // Captures `rows` by reference, so it must be called before they are moved into the
        // configuration.
        for (const auto& row : rows) {
            if (row.TypeResource == type) {
                return;
            }
        }
        r.FailValue("CurrencyRewards", "a list of " + std::to_string(rows.size()),
                    std::string("needs a row for ") + TypeResourceName(type) + " (" + why + ")");
    };
    needRow(TypeResource::Rubin, "the gems of the later levels");
    for (const auto& die : balance.DiceIds) {
        for (const auto& dieConfig : die.DiceConfigs) {
            // Asks for each configuration of each die, because the currency is stored per
            // configuration and may differ from era to era.
            needRow(dieConfig->TypeResource(), "the currency of die " + std::to_string(die.Id));
        }
    }
    // Follows the checks above, which still need the rows.
    config->SetCurrencyRewards(std::move(rows));
    // Each currency throws at least one token, or the chest's counters would never fill.
    config->SetExpObjectsCount(r.Int("ExpObjectsCount", 1, 1000, 10));
    config->SetHardLevelDropStartLevel(r.Int("HardLevelDropStartLevel", 0, kMaxLevel, 0));
    return config;
}

// The first stat's values as the skill's effect reads them: a chance is a percentage, the cooldown cut must
// leave some cooldown, and a ratio 1 + v/100 must stay above 0.
void CheckSkillValues(const BalanceJsonReader& stat, Sk::SkillType type, const std::vector<float>& values) {
    using Sk::SkillType;
    // Starts from the widest limits; each case below narrows one or both sides and words the
    // message to match.
    float min = -kMaxStat;
    float max = kMaxStat;
    bool maxIncluded = true;
    bool minIncluded = true;
    std::string what;
    switch (type) {
        // These types read the value as a chance, with both ends allowed.
        case SkillType::DoubleStrike:
        case SkillType::PiercingShot:
        case SkillType::SniperFocus:
        case SkillType::StunChance:
        case SkillType::SeconWind:
        case SkillType::Revive:
            min = 0.0f;
            max = 100.0f;
            what = "a chance must be from 0 to 100";
            break;
        // Shares the limits of the chances except that 100 itself is refused.
        case SkillType::Cooldown:
            min = 0.0f;
            max = 100.0f;
            maxIncluded = false;
            what = "the cooldown cut must be from 0 to below 100";
            break;
        // Only the lower side is limited: -99 leaves a ratio of 0.01, while -100 would leave 0.
        // The upper side keeps the general limit.
        case SkillType::Blacksmith:
        case SkillType::Damage:
        case SkillType::SpeedMove:
        case SkillType::XpBoost:
        case SkillType::HandOfMidas:
        case SkillType::Adrenaline:
            min = -100.0f;
            minIncluded = false;
            what = "a ratio's percentage must be above -100";
            break;
        // Other types have no rule of their own here; ParseSkillStat has already held their values
        // to the general limits.
        default:
            return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        // The flags choose between an open and a closed limit. For Cooldown, 100 fails through v
        // >= max; for DoubleStrike, 100 passes because v > max is false.
        if ((minIncluded ? v < min : v <= min) || (maxIncluded ? v > max : v >= max)) {
            const BalanceFieldPath path = stat.FieldPath("ValuesForLevel");
            // The value described is the stored float widened to a double, so the message may show
            // more digits than the file has.
            throw BalanceLoadError(stat.File(), BalanceFieldPath(&path, {}, i).Text(),
                                   BalanceJsonReader::Describe(nlohmann::json(v)), what);
        }
    }
}

// Reads one stat of a skill with its five values. The limits used here are general;
// CheckSkillValues then applies the rule of the skill type to the first stat.
Sk::StatDescriptionData ParseSkillStat(const BalanceJsonReader& r) {
    Sk::StatDescriptionData stat;
    stat.StatsType = ParseEnum(r, "StatsType", kStatsTypeNames);
    stat.Color = ParseColor(r, "Color");
    stat.Description = r.String("Description", "");
    stat.ShortDescription = r.String("ShortDescription", "");
    // Asks for no minimum, so that a wrong count, too low or too high, gets the one message below.
    const BalanceValue& values = r.Array("ValuesForLevel", 0);
    if (values.Size() != 5) {
        r.Fail("ValuesForLevel", values, "must hold five values, one per level");
    }
    const BalanceFieldPath path = r.FieldPath("ValuesForLevel");
    for (std::size_t i = 0; i < values.Size(); ++i) {
        stat.ValuesForLevel.push_back(BalanceJsonReader::FloatValue(
            values[i], r.File(), BalanceFieldPath(&path, {}, i), -kMaxStat, kMaxStat));
    }
    return stat;
}

// The fields a configuration class has of its own (templates and clips by name).
// The skill configuration classes are final, so a configuration is one of them exactly when its type is
// that one: a comparison of types rather than a search of the class tree.
template <typename T>
T* ExactlyOf(Sk::SkillConfigBase& config) {
    // Stops the build if a class loses its final mark, since objects of a class derived from it
    // would then match no branch.
    static_assert(std::is_final_v<T> && std::is_base_of_v<Sk::SkillConfigBase, T>);
    return typeid(config) == typeid(T) ? static_cast<T*>(&config) : nullptr;
}

// Reads the extra fields of a catalogue entry according to the class that SkillConfigTypes::Create
// gave it. A class without a branch here has no extra fields, so one written in the file is
// reported by the entry's Done.
void ParseOwnSkillFields(const BalanceJsonReader& r, Sk::SkillConfigBase& config) {
    // Uses the id and the spell name, so SetTexts must have been called before.
    const std::string skill = "skill " + config.UId() + " (" + config.SpellName() + ")";
    // Reads the template name without looking it up, for the skills whose name is not checked at
    // load.
    auto vfx = [&](std::string& field) { field = r.String("Vfx", ""); };
    // A unit skill shows its effect when a unit is made: a missing one must stop the load, not that spawn.
    auto shownVfx = [&](std::string& field) {
        vfx(field);
        // The field has been filled already, and the message shows the name that was looked up.
        if (EffectTemplates::Find(field) == nullptr) {
            r.Fail("Vfx", json(field), "of " + skill + " is no effect template the game has");
        }
    };
    auto clip = [&](std::string& field) {
        field = r.String("HitClip", "");
        const auto& names = Velto::Runeclash::Sounds::SoundClipLibrary::BattleClipNames();
        // The name must be one of the registered battle clips, so a misspelt clip stops the load.
        if (std::find(names.begin(), names.end(), field) == names.end()) {
            r.Fail("HitClip", json(field), "of " + skill + " is no battle clip the game registers");
        }
    };
    // Each test is for an exact class, so at most one branch runs and their order does not matter.
    // A new class with fields of its own needs a branch here.
    if (auto* c = ExactlyOf<Sk::ShieldWallSkillConfig>(config)) {
        shownVfx(c->Vfx);
        c->ColorHealthBar = ParseColor(r, "ColorHealthBar");
    } else if (auto* c = ExactlyOf<Sk::DoubleStrikeSkillConfig>(config)) {
        shownVfx(c->Vfx);
    } else if (auto* c = ExactlyOf<Sk::PiercingShotSkillConfig>(config)) {
        vfx(c->Vfx);
        clip(c->HitClip);
    } else if (auto* c = ExactlyOf<Sk::MultiShotSkillConfig>(config)) {
        clip(c->HitClip);
    } else if (auto* c = ExactlyOf<Sk::SniperFocusSkillConfig>(config)) {
        shownVfx(c->Vfx);
        clip(c->HitClip);
    } else if (auto* c = ExactlyOf<Sk::DefendersShieldSkillConfig>(config)) {
        shownVfx(c->Vfx);
    } else if (auto* c = ExactlyOf<SkConfigs::RighteousFurySkillConfig>(config)) {
        shownVfx(c->Vfx);
    } else if (auto* c = ExactlyOf<SkConfigs::HeroResolveSkillConfig>(config)) {
        shownVfx(c->Vfx);
    } else if (auto* c = ExactlyOf<Sk::MassExpertiseSkillConfig>(config)) {
        shownVfx(c->Vfx);
    } else if (auto* c = ExactlyOf<Sk::PoisonMasterySkillConfig>(config)) {
        // A fraction from 0 to 1, so 0.2 is a fifth, whereas PercentChance of the Kamikadze skill
        // runs from 0 to 100.
        c->PercentDamage = r.Float("PercentDamage", 0.0f, 1.0f, 0.2f);
        shownVfx(c->Vfx);
        c->Icon = r.String("Icon", "");
        // Either end of the gradient is white when its colour is left out.
        c->Color = engine::Gradient::FromTo(ParseColor(r, "ColorFrom"), ParseColor(r, "ColorTo"));
        clip(c->HitClip);
    } else if (auto* c = ExactlyOf<Sk::StunChanceSkillConfig>(config)) {
        c->Duration = r.Int("Duration", 1, 50, 2);
        shownVfx(c->Vfx);
        clip(c->HitClip);
    } else if (auto* c = ExactlyOf<Sk::KamikadzeSkillConfig>(config)) {
        shownVfx(c->Vfx);
        c->PercentChance = r.Float("PercentChance", 0.0f, 100.0f, 0.0f);
        c->ExplodeRadius = r.Float("ExplodeRadius", 0.0f, 1000.0f, 0.0f);
    } else if (auto* c = ExactlyOf<Sk::SecondWindSkillConfig>(config)) {
        shownVfx(c->Vfx);
        c->Remainder = r.Float("Remainder", 0.0f, kMaxStat, 1.0f);
        // Float accepts its lower limit, so the 0 that passes there has to be refused separately.
        if (c->Remainder <= 0.0f) {
            r.Fail("Remainder", json(c->Remainder),
                   "of " + skill + " must be above 0: it is the health left");
        }
    } else if (auto* c = ExactlyOf<Sk::ReviveSkillConfig>(config)) {
        shownVfx(c->Vfx);
    } else if (auto* c = ExactlyOf<SkConfigs::RegenerationSkillConfig>(config)) {
        shownVfx(c->Vfx);
    } else if (auto* c = ExactlyOf<Velto::RestoreBaseSkillConfig>(config)) {
        vfx(c->Vfx);
    } else if (auto* c = ExactlyOf<Velto::AutoRepairBaseSkillConfig>(config)) {
        vfx(c->Vfx);
    } else if (auto* c = ExactlyOf<Sk::FirstAidStrikeSkillConfig>(config)) {
        vfx(c->Vfx);
        // The lower limit equals the default, so the file can only raise this value.
        c->PercentExtraDamage = r.Float("PercentExtraDamage", 1.0f, kMaxStat, 1.0f);
    } else if (auto* c = ExactlyOf<Sk::MountedChargeSkillConfig>(config)) {
        vfx(c->Vfx);
        c->Ratio = r.Float("Ratio", 0.0f, kMaxStat, 2.0f);
        c->Charges = r.Int("Charges", 0, kMaxCount, 1);
    }
}

// Builds the skill catalogue, in which each skill type must appear exactly once. The common fields
// are set first, then the stats, then the fields of the skill's own class.
std::shared_ptr<Sk::SkillCollectionConfig> ParseSkillCollection(LoadSession& session,
                                                                const BalanceJsonReader& r) {
    std::vector<std::shared_ptr<Sk::SkillConfigBase>> spells;
    std::set<int> types;
    session.List(r, "Spells", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        const int number = entry.Int("SpellType", 1, kSkillTypeCount);
        // Together with the range check and the loop after the list, this makes the catalogue hold
        // exactly one entry per type.
        if (!types.insert(number).second) {
            entry.FailValue("SpellType", std::to_string(number), "is listed twice");
        }
        const auto type = static_cast<Sk::SkillType>(number);
        const std::string id = entry.String("UniqueId");
        // The id repeats the type as plain decimal text: type 7 needs "7", and "07" is refused.
        if (id != std::to_string(number)) {
            entry.Fail("UniqueId", json(id),
                       "must be the skill type's number as text, \"" + std::to_string(number) + "\"");
        }
        auto config =
            Sk::SkillConfigTypes::Create(type, id, ParseEnum(entry, "SpellTriggerType", kSkillTriggerNames),
                                         ParseEnum(entry, "SpellCategoryType", kSkillCategoryNames));
        config->SetTexts(entry.String("SpellName"), entry.String("Description", ""));
        config->SetIcons(entry.String("RectangleIcon", ""), entry.String("CircleIcon", ""),
                         entry.String("CircleBattleStatusIcon", ""));
        std::vector<Sk::StatDescriptionData> stats;
        // At least one stat is required, and the callback's index tells which one is the first.
        session.List(entry, "Stats", 1, [&](const BalanceJsonReader& stat, std::size_t index) {
            stats.push_back(ParseSkillStat(stat));
            if (index == 0) {
                // Only the first stat is held to the rule of the skill type. It was just added, so
                // back() is the one being checked.
                CheckSkillValues(stat, type, stats.back().ValuesForLevel);
            }
        });
        config->SetStats(std::move(stats));
        // Must run inside this callback, before the list calls Done on the entry, or the extra
        // fields would count as unknown.
        ParseOwnSkillFields(entry, *config);
        spells.push_back(std::move(config));
    });
    // Looks for gaps only after the whole list is read, and reports the lowest missing number.
    for (int number = 1; number <= kSkillTypeCount; ++number) {
        if (types.count(number) == 0) {
            r.FailValue("Spells", "a list of " + std::to_string(spells.size()),
                        "has no entry of the skill type " + std::to_string(number));
        }
    }
    return std::make_shared<Sk::SkillCollectionConfig>(std::move(spells));
}

// Turns a list of skill type numbers into configurations of the loaded catalogue and reads the
// drop chances per rarity. Both lists must be present, but they may be empty.
std::shared_ptr<Sk::RandomSkillOrderConfig> ParseRandomSkillOrder(
    const BalanceJsonReader& r, const Sk::SkillCollectionConfig& catalogue) {
    std::vector<std::shared_ptr<Sk::SkillConfigBase>> skills;
    const BalanceValue& order = r.Array("Skills", 0);
    const BalanceFieldPath orderPath = r.FieldPath("Skills");
    for (std::size_t i = 0; i < order.Size(); ++i) {
        const BalanceFieldPath path(&orderPath, {}, i);
        // Accepts the whole int range on purpose: a number that is no skill type then gets the
        // message about the catalogue instead of one about a range.
        const int number = BalanceJsonReader::IntValue(order[i], r.File(), path, INT_MIN, INT_MAX);
        const auto& spells = catalogue.Spells();
        const auto found = std::find_if(spells.begin(), spells.end(), [&](const auto& config) {
            return static_cast<int>(config->GetSkillType()) == number;
        });
        if (found == spells.end()) {
            throw BalanceLoadError(r.File(), path.Text(), BalanceJsonReader::Describe(order[i]),
                                   "names no skill type of the catalogue");
        }
        // Shares the catalogue's own object rather than a copy. A number may appear more than
        // once, as repeats are not tested.
        skills.push_back(*found);
    }
    std::vector<Sk::RarityDropChance> chances;
    const BalanceValue& list = r.Array("RarityDropChancesList", 0);
    const BalanceFieldPath listPath = r.FieldPath("RarityDropChancesList");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // These records are read without the session, so the list has to stand in place and each
        // reader needs its own Done.
        const BalanceJsonReader entry(list[i], r.File(), BalanceFieldPath(&listPath, {}, i));
        Sk::RarityDropChance chance;
        chance.RarityLevel = entry.Int("RarityLevel", 0, 4);
        // A fraction from 0 to 1, not a percentage.
        chance.DropChance = entry.Float("DropChance", 0.0f, 1.0f);
        entry.Done();
        chances.push_back(chance);
    }
    return std::make_shared<Sk::RandomSkillOrderConfig>(std::move(skills), std::move(chances));
}

// Reads the root record from its first field to its last and returns a complete balance; a fault
// on the way throws, so no half-filled one gets out. The steps are ordered by what they look up in
// `balance`.
std::shared_ptr<GameBalance> ParseBalance(LoadSession& session) {
    const LoadSession::Document root = session.Open(BalanceLoader::kRootFile);
    // The empty path stands for the file itself, so fields are reported as "DiceIds[0].Id" with
    // nothing before them.
    const BalanceJsonReader r(*root.Value, *root.File, BalanceFieldPath());
    auto balance = std::make_shared<GameBalance>();

    // Comes first because enemies, and later the dice, refer to templates by name.
    ParseUnitTemplates(session, r, *balance);
    ParseEnemyPrefabs(session, r, *balance);

    // These plain settings depend on nothing else; each takes the default given here when the file
    // leaves it out.
    balance->NextEnemyWaveOnTimer = r.Bool("NextEnemyWaveOnTimer", true);
    balance->UseMonetization = r.Bool("UseMonetization", true);
    balance->OpenUpgradePanel = r.Int("OpenUpgradePanel", 1, kMaxLevel, 2);
    balance->OpenSpellBookPanel = r.Int("OpenSpellBookPanel", 1, kMaxLevel, 3);
    balance->OpenOtherButtonTargetRound = r.Int("OpenOtherButtonTargetRound", 1, kMaxLevel, 4);
    balance->DebugDropDownVisible = r.Bool("DebugDropDownVisible", false);
    balance->DebugGameSpeedSlider = r.Bool("DebugGameSpeedSlider", false);
    balance->DebugTutorialDisable = r.Bool("DebugTutorialDisable", false);

    balance->BattleExpLevels =
        session.Asset<BattleExpLevelsConfig>(r, "BattleExpLevels", [&](const auto& exp) {
            auto config = std::make_shared<BattleExpLevelsConfig>();
            session.List(exp, "Stats", 1, [&](const BalanceJsonReader& entry, std::size_t) {
                // A cap here must be at least 1, while that of a die level may be 0.
                config->Stats.push_back(BattleExpStats{entry.Int("ExpCap", 1, kMaxAmount)});
            });
            return config;
        });
    balance->PlayerTower = session.Asset<PlayerTowerConfig>(r, "PlayerTower", [&](const auto& tower) {
        auto config = std::make_shared<PlayerTowerConfig>();
        config->Levels = ParseTowers(session, tower, "Levels");
        return config;
    });
    balance->Environment = session.Asset<LevelVisualConfig>(r, "Environment", [&](const auto& environment) {
        auto config = std::make_shared<LevelVisualConfig>();
        config->Environments = environment.Strings("Environments");
        // Strings gives an empty list for an absent member too, so both cases are reported as a
        // list of 0.
        if (config->Environments.empty()) {
            environment.FailValue("Environments", "a list of 0", "must name at least one scenery template");
        }
        config->EnemyTowers = ParseTowers(session, environment, "EnemyTowers");
        return config;
    });
    balance->Sounds = session.Asset<SoundsConfig>(
        r, "Sounds", [&](const BalanceJsonReader& sounds) { return ParseSounds(session, sounds); });
    balance->Version = session.Asset<Velto::Utility::BuildInfo>(r, "Version", [](const auto& info) {
        auto config = std::make_shared<Velto::Utility::BuildInfo>();
        config->iosBuildTime = info.Double("iosBuildTime", 0.0, 1.0e6, 0.0);
        config->iosBuildNumber = info.String("iosBuildNumber", "");
        config->androidBuildTime = info.Double("androidBuildTime", 0.0, 1.0e6, 0.0);
        config->androidBuildNumber = info.Int("androidBuildNumber", 0, INT_MAX, 0);
        // A text rather than an empty value stands in when the file does not say which data it
        // came from.
        config->DataInUse = info.String("DataInUse", "Sheet id is not initialized yet");
        return config;
    });
    balance->MonetizationConfig =
        session.Asset<Velto::MonetizationConfig>(r, "MonetizationConfig", [](const auto& m) {
            // Each field has a default, so an empty record is enough, but the member
            // "MonetizationConfig" itself is required.
            auto config = std::make_shared<Velto::MonetizationConfig>();
            config->RewardTimeSpeed = m.Float("RewardTimeSpeed", 0.0f, 100.0f, 1.5f);
            config->RewardTimeSpeedView = m.Float("RewardTimeSpeedView", 0.0f, 100.0f, 2.0f);
            config->RewardTimeSpeedDuration = m.Float("RewardTimeSpeedDuration", 0.0f, 86400.0f, 300.0f);
            config->EndBattleRewardsModifier = m.Int("EndBattleRewardsModifier", 1, 100, 2);
            config->MaxCountRerollCards = m.Int("MaxCountRerollCards", 0, 1000, 2);
            config->MaxCountTakeAllCards = m.Int("MaxCountTakeAllCards", 0, 1000, 3);
            config->CooldownRewardGemsButtonActive =
                m.Float("CooldownRewardGemsButtonActive", 0.0f, 100000.0f, 4.0f);
            config->CooldownRewardSkillButtonActive =
                m.Float("CooldownRewardSkillButtonActive", 0.0f, 100000.0f, 4.0f);
            config->CooldownInterstitial = m.Float("CooldownInterstitial", 0.0f, 86400.0f, 150.0f);
            config->CooldownInterstitialAfterReward =
                m.Float("CooldownInterstitialAfterReward", 0.0f, 86400.0f, 180.0f);
            return config;
        });
    balance->SkillBuyConfig =
        session.Asset<Velto_Runeclash::Skills::SkillBuyConfig>(r, "SkillBuyConfig", [](const auto& s) {
            auto config = std::make_shared<Velto_Runeclash::Skills::SkillBuyConfig>();
            const BalanceValue& costs = s.Array("Costs", 1);  // an empty table would price nothing
            std::vector<int> values;
            values.reserve(costs.Size());
            const BalanceFieldPath costsPath = s.FieldPath("Costs");
            for (std::size_t i = 0; i < costs.Size(); ++i) {
                values.push_back(BalanceJsonReader::IntValue(
                    costs[i], s.File(), BalanceFieldPath(&costsPath, {}, i), 0, kMaxAmount));
            }
            config->SetParsedFromBalanceSheetCost(std::move(values));
            return config;
        });
    // Must be set before the random order, which dereferences it.
    balance->SkillCollection = session.Asset<Sk::SkillCollectionConfig>(
        r, "SkillCollection",
        [&](const BalanceJsonReader& catalogue) { return ParseSkillCollection(session, catalogue); });
    balance->RandomSkillOrder =
        session.Asset<Sk::RandomSkillOrderConfig>(r, "RandomSkillOrder", [&](const BalanceJsonReader& order) {
            return ParseRandomSkillOrder(order, *balance->SkillCollection);
        });
    balance->BattleUpgrades = session.Asset<Velto::BattleUpgradesConfig>(
        r, "BattleUpgrades",
        [&](const BalanceJsonReader& upgrades) { return ParseUpgrades(session, upgrades); });

    // Needs the unit templates, and has to finish before the rewards are checked.
    ParseDice(session, r, *balance);
    // After the dice: every currency a round can pay needs its reward row.
    balance->RoundReward = session.Asset<Velto_Runeclash::RoundReward::RoundRewardConfig>(
        r, "RoundReward",
        [&](const BalanceJsonReader& rewards) { return ParseRewards(session, rewards, *balance); });
    // Needs the enemies, because each wave names them.
    ParseLevels(session, r, *balance);

    session.List(r, "MultiplierSpeedOnGame", 1, [&](const BalanceJsonReader& entry, std::size_t) {
        GeneralMultiplierSpeedOnGame speed;
        speed.Name = entry.String("Name", "");
        // The lower limit keeps a speed from being 0, so an entry here cannot stop the game's
        // time.
        speed.MultiplierSpeedOnGame = entry.Float("MultiplierSpeedOnGame", 0.01f, 100.0f);
        balance->MultiplierSpeedOnGame.push_back(std::move(speed));
    });

    // Must stay behind the last read of the root record; a field read after this would be reported
    // as unknown.
    r.Done();
    return balance;
}

}  // namespace

BalanceLoader::BalanceLoader(BalanceFileReader reader) : _reader(std::move(reader)) {}

// The session lives for this call only, so the parsed files are dropped on return and another Load
// reads them again. It borrows _reader, which the loader keeps alive meanwhile.
std::shared_ptr<GameBalance> BalanceLoader::Load() const {
    LoadSession session(_reader);
    return ParseBalance(session);
}

std::filesystem::path BalanceLoader::ResolveAssetsDir(const std::filesystem::path& fallback) {
    // A variable that is set and not empty wins over the caller's folder; one set to nothing
    // counts as unset. Whether the folder exists is not tested here.
    if (const char* fromEnvironment = std::getenv(kAssetsVariable);
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return std::filesystem::path(fromEnvironment);
    }
    return fallback;
}

BalanceFileReader BalanceLoader::DirectoryReader(std::filesystem::path assetsDir) {
    // The function owns its copy of the folder, so it may outlive the caller's path.
    return [dir = std::move(assetsDir)](const std::string& relativePath) {
        const std::filesystem::path path = dir / relativePath;
        std::error_code error;
        // The overload with an error code returns false instead of throwing, so a path that cannot
        // be examined goes on to the stream below, which reports it.
        if (std::filesystem::is_regular_file(path, error)) {
            // A plain file is read at once into a text of its size, through the C library's file (a
            // stream's set-up costs more than the reading of most balance files).
            const std::unique_ptr<std::FILE, int (*)(std::FILE*)> plain(std::fopen(path.c_str(), "rb"),
                                                                        &std::fclose);
            if (plain == nullptr) {
                // ResolveValue recognises an unreadable file by exactly this field and reason, so
                // the texts here must stay the same as in its test.
                throw BalanceLoadError(relativePath, "(file)", path.string(), "cannot be read");
            }
            // A length of -1 stands for a failed seek or ftell and sends the file to the stream
            // below.
            const long size = std::fseek(plain.get(), 0, SEEK_END) == 0 ? std::ftell(plain.get()) : -1;
            // Reading must start at the beginning again after the jump to the end.
            if (size >= 0 && std::fseek(plain.get(), 0, SEEK_SET) == 0) {
                std::string text(static_cast<std::size_t>(size), '\0');
                // Fewer bytes than measured count as a failure, so a file that shrinks meanwhile
                // is not returned in part. An empty file reads 0 of 0 bytes and gives an empty
                // text.
                if (std::fread(text.data(), 1, text.size(), plain.get()) != text.size() ||
                    std::ferror(plain.get()) != 0) {
                    throw BalanceLoadError(relativePath, "(file)", path.string(), "cannot be read");
                }
                return text;
            }
        }
        // Serves paths that are not regular files, and files whose length could not be found, by
        // reading until the end.
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            throw BalanceLoadError(relativePath, "(file)", path.string(), "cannot be read");
        }
        std::ostringstream text;
        text << file.rdbuf();
        // Only the source is tested: copying nothing from an empty one sets a failure flag on
        // `text`, which would be no fault.
        if (file.bad()) {
            throw BalanceLoadError(relativePath, "(file)", path.string(), "cannot be read");
        }
        return text.str();
    };
}

// The usual way in: picks the folder, loads the balance and then the shop. A fault in either
// throws, so the caller gets both or nothing.
std::shared_ptr<GameBalance> BalanceLoader::LoadFromAssets(const std::filesystem::path& assetsDir) {
    const std::filesystem::path dir = ResolveAssetsDir(assetsDir);
    // Without this test the relative names would be looked up from the current directory, and the
    // message would not tell how to name the folder.
    if (dir.empty()) {
        throw BalanceLoadError(
            kRootFile, "(file)", "(no assets folder)",
            std::string("cannot be read: set ") + kAssetsVariable + " or pass the assets folder");
    }
    std::shared_ptr<GameBalance> balance = BalanceLoader(DirectoryReader(dir)).Load();
    // The shop's catalogue sits beside the balance files.
    balance->Shop = Velto::IAPShop::ShopCatalogueLoader::Load(DirectoryReader(dir));
    return balance;
}

}  // namespace Velto::Runeclash::Data
