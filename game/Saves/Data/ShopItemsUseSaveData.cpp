#include "game/Saves/Data/ShopItemsUseSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

namespace Velto::IAPShop {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const ShopItemsUseSaveData& data) {
    json = {{"Id", data.Id}, {"UseCount", data.UseCount}};
}

void from_json(const nlohmann::json& json, ShopItemsUseSaveData& data) {
    data.Id = ReadMemberOr(json, "Id", std::string());
    data.UseCount = ReadMemberOr(json, "UseCount", 0);
}

}  // namespace Velto::IAPShop
