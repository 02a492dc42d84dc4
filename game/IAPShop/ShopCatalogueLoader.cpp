/*
 * Builds a ShopConfig from the catalogue's JSON text, refusing it at the first broken rule with a
 * BalanceLoadError that names the file, field, value and reason. Parse works in passes: it reads
 * the items alone, resolves chest contents from ids to indexes, refuses cycles, links the chests,
 * and then checks their sizes. The shop and lobby lists come last and point at the same item
 * objects. Each pass relies on the ones before it, so their order matters.
 */
#include "game/IAPShop/ShopCatalogueLoader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Configs/BalanceLoadError.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/SkillPackConfig.h"

namespace Velto::IAPShop {

namespace {

using nlohmann::json;
using Runeclash::Data::BalanceLoadError;
using Velto_Runeclash::Skills::TypeResource;

// Names are matched letter for letter, so "gold" is refused. The error text in ParseItem spells
// the same list out and has to change with it.
constexpr std::pair<const char*, TypeResource> kTypeResources[] = {
    {"Rubin", TypeResource::Rubin}, {"Gold", TypeResource::Gold},     {"Blue", TypeResource::Blue},
    {"Green", TypeResource::Green}, {"Purple", TypeResource::Purple}, {"Yellow", TypeResource::Yellow},
};

// Builds the field path used in errors, such as "AllItems[2].Count"; at the root the path is empty
// and the name stands alone, without a leading dot.
std::string Join(const std::string& at, const char* name) {
    return at.empty() ? std::string(name) : at + "." + name;
}

// Typed access to JSON members, where a missing or mistyped one becomes a BalanceLoadError.
// Callers pass the path of the object they read, so that the error can name the full field.
class Reader {
public:
    explicit Reader(std::string file) : _file(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& value,
                           const std::string& reason) const {
        throw BalanceLoadError(_file, field, value, reason);
    }
    [[noreturn]] void Fail(const std::string& field, const json& value, const std::string& reason) const {
        // dump writes the value as JSON, so a text given where a number belongs appears with its
        // quotes.
        Fail(field, value.dump(), reason);
    }

    const json& Member(const json& object, const std::string& at, const char* name) const {
        const auto found = object.find(name);
        if (found == object.end()) {
            // The std::string is spelled out because a bare literal converts equally well to json
            // and the call to Fail would be ambiguous.
            Fail(Join(at, name), std::string("(missing)"), "is required");
        }
        // Refers into the parsed document, so it is valid no longer than that document.
        return *found;
    }
    int Int(const json& object, const std::string& at, const char* name) const {
        const json& value = Member(object, at, name);
        // The type is tested first because get would throw the JSON library's own error on a text.
        // 2.0 fails as a floating-point number, and 3000000000 fails because it does not fit a
        // 32-bit int.
        if (!value.is_number_integer() || !std::in_range<int>(value.get<std::int64_t>())) {
            Fail(Join(at, name), value, "must be a whole number");
        }
        return value.get<int>();
    }
    int IntOr(const json& object, const std::string& at, const char* name, int fallback) const {
        // The fallback stands in for an absent key alone; a key that is present with null or a
        // text still fails in Int.
        return object.contains(name) ? Int(object, at, name) : fallback;
    }
    std::string Text(const json& object, const std::string& at, const char* name) const {
        const json& value = Member(object, at, name);
        if (!value.is_string()) {
            Fail(Join(at, name), value, "must be a text");
        }
        return value.get<std::string>();
    }
    std::string TextOr(const json& object, const std::string& at, const char* name) const {
        return object.contains(name) ? Text(object, at, name) : std::string();
    }
    bool BoolOr(const json& object, const std::string& at, const char* name) const {
        if (!object.contains(name)) {
            return false;
        }
        const json& value = object.at(name);
        if (!value.is_boolean()) {
            Fail(Join(at, name), value, "must be true or false");
        }
        return value.get<bool>();
    }
    const json& Array(const json& object, const std::string& at, const char* name) const {
        const json& value = Member(object, at, name);
        if (!value.is_array()) {
            Fail(Join(at, name), value, "must be an array");
        }
        return value;
    }

private:
    std::string _file;
};

ContainerType ParseContainerType(const Reader& r, const json& value, const std::string& field) {
    if (value.is_number_integer()) {
        // The numbers have a gap: 1 falls to default and ends in the same Fail as a value that is
        // not an integer.
        switch (value.get<std::int64_t>()) {
            case 0:
                return ContainerType::ChestPack;
            case 2:
                return ContainerType::SkillPack;
            case 3:
                return ContainerType::Gems;
            default:
                break;
        }
    }
    // Fail does not return, which is why the function can end here without a value.
    r.Fail(field, value, "must be a section type: 0 (ChestPack), 2 (SkillPack) or 3 (Gems)");
}

// The kind each buy type's controller grants.
const char* KindOf(BuyType type) {
    switch (type) {
        case BuyType::Currency:
            return "CurrencyConfig";
        case BuyType::Chest:
            return "ChestConfig";
        case BuyType::SkillPack:
            return "SkillPackConfig";
    }
    // Reached by a number outside the enum; ParseItem checks the range before it calls, so it does
    // not get here.
    return "";
}

// An item together with what later passes need. A chest's contents stay as ids at first, because
// an entry may name an item that stands further down in AllItems.
struct ParsedItem {
    std::shared_ptr<ShopItemConfig> item;
    std::vector<std::string> entries;  // a chest's content ids
    // Stays 0 for currency and skill packs, whose entries are empty too.
    int contentLines = 0;
    // The item's path in the file, kept so that checks made after parsing can still name the
    // field.
    std::string at;
};

ParsedItem ParseItem(const Reader& r, const json& entry, const std::string& at) {
    if (!entry.is_object()) {
        r.Fail(at, entry, "must be an object");
    }
    const std::string kind = r.Text(entry, at, "Kind");
    const int buyNumber = r.Int(entry, at, "BuyType");
    // Must come before the cast, so that buyType is one of the three named values from here on.
    if (buyNumber < 0 || buyNumber > 2) {
        r.Fail(at + ".BuyType", std::to_string(buyNumber),
               "must be 0 (Currency), 1 (Chest) or 2 (SkillPack)");
    }
    const auto buyType = static_cast<BuyType>(buyNumber);
    // Kind and BuyType state the same choice twice and must agree: "ChestConfig" with BuyType 0 is
    // refused, since 0 goes with "CurrencyConfig". An unknown kind fails here as well.
    if (kind != KindOf(buyType)) {
        r.Fail(at + ".Kind", kind,
               std::string("is unlike its buy type ") + BuyTypeName(buyType) + ", which grants a " +
                   KindOf(buyType));
    }
    ParsedItem parsed;
    parsed.at = at;
    if (kind == "CurrencyConfig") {
        auto currency = std::make_shared<CurrencyConfig>();
        const std::string type = r.Text(entry, at, "TypeResource");
        const auto found = std::find_if(std::begin(kTypeResources), std::end(kTypeResources),
                                        [&](const auto& pair) { return type == pair.first; });
        if (found == std::end(kTypeResources)) {
            r.Fail(at + ".TypeResource", type, "must be one of Rubin, Gold, Blue, Green, Purple, Yellow");
        }
        currency->SetTypeResource(found->second);
        currency->SetCount(r.Int(entry, at, "Count"));
        if (currency->Count() < 1) {
            r.Fail(at + ".Count", std::to_string(currency->Count()), "must be 1 or more");
        }
        parsed.item = currency;
    } else if (kind == "SkillPackConfig") {
        auto pack = std::make_shared<SkillPackConfig>();
        pack->SetCardPackPrefab(r.Text(entry, at, "CardPackPrefab"));
        pack->SetCount(r.Int(entry, at, "Count"));
        if (pack->Count() < 1) {
            r.Fail(at + ".Count", std::to_string(pack->Count()), "must be 1 or more");
        }
        parsed.item = pack;
    } else {
        // Kind can be nothing but "ChestConfig" here, as the comparison with KindOf has ruled out
        // other texts.
        parsed.item = std::make_shared<ChestConfig>();
        const json& items = r.Array(entry, at, "Items");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].is_string()) {
                r.Fail(at + ".Items[" + std::to_string(i) + "]", items[i], "must be a product id");
            }
            parsed.entries.push_back(items[i].get<std::string>());
        }
        parsed.contentLines = r.Int(entry, at, "ContentLines");
    }
    // From here on the fields are those shared by the three kinds, set through the base class.
    ShopItemConfig& item = *parsed.item;
    item.SetProductId(r.Text(entry, at, "AndroidProductId"));
    if (item.CurrentStoreProductId().empty()) {
        r.Fail(at + ".AndroidProductId", std::string("\"\""), "must not be empty");
    }
    item.SetAppleProductId(r.TextOr(entry, at, "AppleProductId"));
    item.SetContainerType(ParseContainerType(r, r.Member(entry, at, "ContainerType"), at + ".ContainerType"));
    item.SetBuyType(buyType);
    item.SetMarkAsUsed(r.BoolOr(entry, at, "MarkAsUsed"));
    item.SetPercentSale(r.IntOr(entry, at, "PercentSale", 0));
    // 99 passes and 100 is refused; an absent PercentSale reads as 0.
    if (item.PercentSale() >= 100) {
        r.Fail(at + ".PercentSale", std::to_string(item.PercentSale()), "must be below 100");
    }
    // An absent UseCount means no limit, which is also the lowest number the next test lets
    // through: 0 passes, -2 does not.
    item.SetUseCount(r.IntOr(entry, at, "UseCount", ShopConfig::INFINITY_USE));
    if (item.UseCount() < ShopConfig::INFINITY_USE) {
        r.Fail(at + ".UseCount", std::to_string(item.UseCount()), "must be -1 (no limit) or more");
    }
    item.SetPrefab(r.TextOr(entry, at, "Prefab"));
    item.SetPopupWindowPrefab(r.TextOr(entry, at, "PopupWindowPrefab"));
    item.SetIcon(r.TextOr(entry, at, "Icon"));
    return parsed;
}

}  // namespace

std::shared_ptr<ShopConfig> ShopCatalogueLoader::Parse(const std::string& text, const std::string& file) {
    const Reader r(file);
    // With exceptions turned off, broken JSON comes back as a discarded value, so bad syntax and a
    // root that is not an object share one error.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.Fail("(file)", file, "is not a JSON object");
    }

    std::vector<ContainerType> sections;
    const json& sectionList = r.Array(root, "", "Sections");
    for (std::size_t i = 0; i < sectionList.size(); ++i) {
        sections.push_back(ParseContainerType(r, sectionList[i], "Sections[" + std::to_string(i) + "]"));
    }
    const int rewardLines = r.Int(root, "", "RewardLines");
    if (rewardLines < 1) {
        r.Fail("RewardLines", std::to_string(rewardLines), "must be 1 or more");
    }

    std::vector<ParsedItem> parsed;
    std::map<std::string, std::size_t> byId;
    const json& all = r.Array(root, "", "AllItems");
    for (std::size_t i = 0; i < all.size(); ++i) {
        ParsedItem item = ParseItem(r, all[i], "AllItems[" + std::to_string(i) + "]");
        const std::string& id = item.item->CurrentStoreProductId();
        // parsed.size() is the index the item is about to get from push_back, so the third item is
        // stored under 2. emplace keeps the earlier entry when the id exists, which is how a
        // repeat is noticed.
        if (!byId.emplace(id, parsed.size()).second) {
            r.Fail(item.at + ".AndroidProductId", id, "repeats an earlier item's product id");
        }
        parsed.push_back(std::move(item));
    }

    // Turns an id from the file into its parsed item, for the chest contents and for both lists at
    // the end. The reference it returns stays good because parsed no longer grows once the loop
    // above has finished.
    const auto lookUp = [&](const json& value, const std::string& field) -> const ParsedItem& {
        if (!value.is_string()) {
            r.Fail(field, value, "must be a product id");
        }
        const auto found = byId.find(value.get<std::string>());
        if (found == byId.end()) {
            r.Fail(field, value.get<std::string>(), "is not an item of AllItems");
        }
        return parsed[found->second];
    };

    // The chests' entries by index (each must be in AllItems); a chest's entries of itself are dropped as
    // the editing check drops them. Then no chest may reach itself through another: checked before the
    // chests hold each other, so a refused catalogue leaves no cycle behind.
    std::vector<std::vector<std::size_t>> contents(parsed.size());
    for (std::size_t index = 0; index < parsed.size(); ++index) {
        const ParsedItem& chest = parsed[index];
        for (std::size_t i = 0; i < chest.entries.size(); ++i) {
            const ParsedItem& entry =
                lookUp(json(chest.entries[i]), chest.at + ".Items[" + std::to_string(i) + "]");
            // The distance from the start of the vector is the item's index, as entry is an
            // element of parsed itself and not a copy.
            contents[index].push_back(static_cast<std::size_t>(&entry - parsed.data()));
        }
    }
    std::vector<int> state(parsed.size(), 0);  // 0 unseen, 1 on the path, 2 done
    // Walks depth first through the contents; std::function lets the lambda call itself. For
    // chests A and B holding each other, visit(A) sets A to 1 and goes on to B, which finds A
    // still at 1 and fails. The index root is carried along for the message alone: it is the item
    // the walk began at.
    std::function<void(std::size_t, std::size_t)> visit = [&](std::size_t index, std::size_t root) {
        state[index] = 1;
        for (const std::size_t next : contents[index]) {
            // A chest naming itself is at state 1 right now and would be refused as a cycle,
            // although Validate drops such an entry later.
            if (next == index) {
                continue;
            }
            if (state[next] == 1) {
                r.Fail(parsed[root].at + ".Items", parsed[next].item->CurrentStoreProductId(),
                       "reaches its own chest through another chest");
            }
            if (state[next] == 0) {
                visit(next, root);
            }
        }
        // Done rather than on the path, so an item shared by two chests is accepted: the second
        // chest finds it at 2 and passes over it.
        state[index] = 2;
    };
    // Starts a walk from each item not yet reached, so a cycle is found wherever it stands in the
    // list.
    for (std::size_t index = 0; index < parsed.size(); ++index) {
        if (state[index] == 0) {
            visit(index, index);
        }
    }
    for (std::size_t index = 0; index < parsed.size(); ++index) {
        // Other kinds give null here and are skipped; their contents are empty anyway.
        if (auto* config = dynamic_cast<ChestConfig*>(parsed[index].item.get())) {
            std::vector<std::shared_ptr<ShopItemConfig>> items;
            for (const std::size_t entry : contents[index]) {
                items.push_back(parsed[entry].item);
            }
            config->SetItems(std::move(items));
            // Has to follow SetItems, as it filters the stored list, and precede the size checks
            // below, which count what is left.
            config->Validate();
        }
    }
    for (const ParsedItem& item : parsed) {
        if (const auto* chest = dynamic_cast<const ChestConfig*>(item.item.get())) {
            // Counted after the self entries are gone: a chest listing three ids, one of them its
            // own, needs two lines. A chest inside a chest counts as one line.
            const int lines = static_cast<int>(chest->Items().size());
            // Equal is enough: four items pass with ContentLines 4 and fail with 3. An empty chest
            // passes with 0.
            if (lines > item.contentLines) {
                r.Fail(item.at + ".ContentLines", std::to_string(item.contentLines),
                       "is fewer than the chest's " + std::to_string(lines) + " items");
            }
            // RewardLines is one number for the whole catalogue, so it has to cover the largest
            // chest.
            if (lines > rewardLines) {
                r.Fail("RewardLines", std::to_string(rewardLines),
                       "is fewer than the " + std::to_string(lines) + " items of " +
                           chest->CurrentStoreProductId());
            }
        }
    }

    std::vector<std::shared_ptr<ShopItemConfig>> allItems;
    for (const ParsedItem& item : parsed) {
        allItems.push_back(item.item);
    }
    std::vector<std::shared_ptr<ShopItemConfig>> shopItems;
    const json& shopList = r.Array(root, "", "ShopItems");
    for (std::size_t i = 0; i < shopList.size(); ++i) {
        const std::string field = "ShopItems[" + std::to_string(i) + "]";
        const ParsedItem& item = lookUp(shopList[i], field);
        // Asked of ShopItems alone; an item found just in AllItems or LobbyItems may have a
        // section that Sections does not list.
        if (std::find(sections.begin(), sections.end(), item.item->ContainerType()) == sections.end()) {
            r.Fail(field, item.item->CurrentStoreProductId(),
                   "is placed in section " + std::to_string(static_cast<int>(item.item->ContainerType())) +
                       ", which Sections lacks");
        }
        shopItems.push_back(item.item);
    }
    std::vector<std::shared_ptr<ShopItemConfig>> lobbyItems;
    // The list is optional: without the key the lobby list is empty, but when present it must be
    // an array of known ids.
    if (root.contains("LobbyItems")) {
        const json& lobbyList = r.Array(root, "", "LobbyItems");
        for (std::size_t i = 0; i < lobbyList.size(); ++i) {
            lobbyItems.push_back(lookUp(lobbyList[i], "LobbyItems[" + std::to_string(i) + "]").item);
        }
    }
    // The three lists share their item objects with each other and with the chests, so a change to
    // an item shows wherever it is listed.
    return std::make_shared<ShopConfig>(std::move(shopItems), std::move(allItems), std::move(lobbyItems),
                                        std::move(sections), rewardLines);
}

std::shared_ptr<ShopConfig> ShopCatalogueLoader::Load(const Runeclash::Data::BalanceFileReader& reader) {
    // The same name is used to read the text and to label errors in it.
    return Parse(reader(kFile), kFile);
}

}  // namespace Velto::IAPShop
