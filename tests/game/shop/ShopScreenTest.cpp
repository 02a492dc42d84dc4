#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/IStoreService.h"
#include "engine/services/LocalStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/IAPShop/PurchaseProcessor.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Templates/ShellTemplateBuilder.h"
#include "game/UI/Shop/ShopCell.h"
#include "game/UI/Shop/ShopItemContainer.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"

namespace {

using engine::services::IStoreService;
using engine::services::LocalStore;
using Velto::IAPShop::ShopCell;
using Velto::IAPShop::ShopPanel;
using Velto::Velto_Runeclash::Skills::IResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

constexpr int kShopTab = 4;
// The level from which the shop tab and the lobby's offers are open (the tab opens at level n = saved + 1).
constexpr int kOpenLevel = 3;

// The game scene headless, its shop tab pressed by touch as a player would.
class ShopScreenTest : public testing_support::GameBootFixture {
protected:
    Velto::Runeclash::UI::UIHandler& Ui() { return SceneService<Velto::Runeclash::UI::UIHandler>(); }
    ShopPanel& Shop() { return *dynamic_cast<ShopPanel*>(Ui()._shopPanel.Get()); }
    LocalStore& Store() { return dynamic_cast<LocalStore&>(Project<IStoreService>()); }
    int Gems() { return Project<IResourceController>().Get(TypeResource::Rubin); }

    void BootToLobby(int savedLevel = kOpenLevel) {
        Boot(nullptr, savedLevel);
        DeclineOffer();
        ASSERT_TRUE(StepUntil([&] { return Project<IStoreService>().Initialized(); }, 10));
    }
    bool OpenShop() {
        if (!ScreenButtonPresser::Press(
                world(), "Switcher", ShellTemplateBuilder::kTabNames[static_cast<std::size_t>(kShopTab)])) {
            return false;
        }
        return StepUntil([&] { return Shop().IsShown() && Shop().IsBuilt(); }, 10);
    }
    std::vector<std::string> CellIds() {
        std::vector<std::string> ids;
        for (const auto& cell : Shop().Items()) {
            if (cell.Get() != nullptr && cell->gameObject().activeSelf()) {
                ids.push_back(cell->Id());
            }
        }
        return ids;
    }
    ShopCell* Cell(const std::string& id) {
        ShopCell* cell = nullptr;
        return Shop().TryGetCellById(id, cell) ? cell : nullptr;
    }
    bool PressBuy(const std::string& id) {
        Step();  // the cells attach on their first frame
        // In view first, as a player scrolls to it.
        if (ShopCell* cell = Cell(id)) {
            Shop().Scroll(*cell);
        }
        Step();
        return ScreenButtonPresser::Press(world(), "None", ShopCell::kBuyPrefix + id);
    }
};

TEST_F(ShopScreenTest, TheShopTabShowsEveryOfferableItemInCatalogueOrderWithItsPrice) {
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(CellIds(),
              (std::vector<std::string>{"starter_pack", "premium_pack", "skill_pack_3", "skill_pack_5",
                                        "skill_pack_10", "gems_100", "gems_550", "gems_1200"}));
    Step();
    ShopCell* gems = Cell("gems_550");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->_priceText->text(), "4.99 USD");
    ShopCell* starter = Cell("starter_pack");
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->_percentSale->text(), "-50%");
    EXPECT_EQ(starter->_sale->text(), "9.98 USD");
}

TEST_F(ShopScreenTest, BuyingGemsByTouchAddsThemAndBuyingTheStarterPackRemovesItsCell) {
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    const int before = Gems();
    ASSERT_TRUE(PressBuy("gems_550"));
    ASSERT_TRUE(StepUntil([&] { return Gems() == before + 550; }, 10));
    ASSERT_TRUE(PressBuy("starter_pack"));
    ASSERT_TRUE(StepUntil([&] { return !Cell("starter_pack")->gameObject().activeSelf(); }, 10));
    EXPECT_EQ(Gems(), before + 550 + 500);
    EXPECT_EQ(CellIds().front(), "premium_pack");
}

}  // namespace
