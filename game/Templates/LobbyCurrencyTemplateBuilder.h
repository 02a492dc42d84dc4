#pragma once

namespace engine {
class Transform;
}

// The lobby's gold and gems counters ("GoldCounter", "GemsCounter": a header counter each, counting to the
// amount from the first RoundReady on) under the stage bar, each with a "+" shortcut to the shop ("GoldShop",
// "GemsShop"): the shop tab scrolled to the currency's cell. The shop sells no gold alone: the gold shortcut
// goes to the premium pack, the shop's one offer holding gold.
class LobbyCurrencyTemplateBuilder {
public:
    static constexpr const char* kGoldCounterName = "GoldCounter";
    static constexpr const char* kGemsCounterName = "GemsCounter";
    static constexpr const char* kGoldShopName = "GoldShop";
    static constexpr const char* kGemsShopName = "GemsShop";
    static constexpr const char* kGoldProduct = "premium_pack";
    static constexpr const char* kGemsProduct = "gems_100";

    // Builds both under the lobby's root.
    static void BuildUnder(engine::Transform& lobby);
};
