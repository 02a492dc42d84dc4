#pragma once

#include "engine/di/Args.h"
#include "game/IAPShop/BuyControllerBase.h"
#include "game/IAPShop/BuyType.h"

namespace Velto::IAPShop {

class ISkillPackOpener;
class SkillPackConfig;

// Grants a skill pack: opens a pack of its count with its card template.
class SkillBuyController final : public BuyControllerBase {
public:
    static constexpr BuyType BUY_TYPE = BuyType::SkillPack;
    using Config = SkillPackConfig;
    using Inject = engine::di::Args<SkillPackConfig*, ISkillPackOpener*, ShopItemManager*>;

    // Throws ArgumentNullException naming "shopItemConfig", "skillPackOpener" or "shopItemManager".
    SkillBuyController(SkillPackConfig* shopItemConfig, ISkillPackOpener* skillPackOpener,
                       ShopItemManager* shopItemManager);

protected:
    void OnExecuted() override;

private:
    SkillPackConfig* _config;
    ISkillPackOpener* _skillPackOpener;
};

}  // namespace Velto::IAPShop
