/*
 * Turns a bought skill pack into a call to the pack opener, with the card count and template taken
 * from the pack's config.
 */
#include "game/IAPShop/SkillBuyController.h"

#include "engine/di/ArgumentNullException.h"
#include "game/IAPShop/ISkillPackOpener.h"
#include "game/IAPShop/SkillPackConfig.h"

namespace Velto::IAPShop {

namespace {

// Called while the base's arguments are built, so a null config or opener throws before the base
// constructor runs.
SkillPackConfig* Checked(SkillPackConfig* config, ISkillPackOpener* opener) {
    if (config == nullptr) {
        throw engine::di::ArgumentNullException("shopItemConfig");
    }
    if (opener == nullptr) {
        throw engine::di::ArgumentNullException("skillPackOpener");
    }
    return config;
}

}  // namespace

SkillBuyController::SkillBuyController(SkillPackConfig* shopItemConfig, ISkillPackOpener* skillPackOpener,
                                       ShopItemManager* shopItemManager)
    : BuyControllerBase(shopItemManager, Checked(shopItemConfig, skillPackOpener)),
      _config(shopItemConfig),
      _skillPackOpener(skillPackOpener) {}

void SkillBuyController::OnExecuted() {
    // The count is an upper bound: SkillPackOpener opens 2 skills for a pack of 5 when the pool
    // holds 3.
    _skillPackOpener->OpenPack(_config->Count(), _config->CardPackPrefab());
}

}  // namespace Velto::IAPShop
