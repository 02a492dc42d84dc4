#include "game/Saves/Data/ShopItemsUseSaveData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

namespace Velto::IAPShop {

using engine::save::ReadMemberOr;

namespace {

constexpr std::int64_t kMaxCount = std::numeric_limits<int>::max();
constexpr std::int64_t kMinCount = std::numeric_limits<int>::min();

}  // namespace

void to_json(nlohmann::json& json, const ShopItemsUseSaveData& data) {
    json = {{"Id", data.Id}, {"UseCount", data.UseCount}};
}

void from_json(const nlohmann::json& json, ShopItemsUseSaveData& data) {
    data.Id = ReadMemberOr(json, "Id", std::string());
    // A count past the int range stops at its end, so one entry out of range loses neither itself nor the
    // rest of the list.
    const auto count = json.find("UseCount");
    if (count != json.end() && count->is_number_unsigned()) {
        data.UseCount = static_cast<int>(std::min<std::uint64_t>(count->get<std::uint64_t>(), kMaxCount));
    } else if (count != json.end() && count->is_number_integer()) {
        data.UseCount =
            static_cast<int>(std::clamp<std::int64_t>(count->get<std::int64_t>(), kMinCount, kMaxCount));
    } else {
        data.UseCount = ReadMemberOr(json, "UseCount", 0);
    }
}

}  // namespace Velto::IAPShop
