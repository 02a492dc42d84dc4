/*
 * Boots the game scene and drives one purchase by code, with no button pressed: the request goes
 * to the purchase processor, the store answers some steps later, and the grant shows up in the
 * resource controller, in the save and in the store's transaction list. The store must report
 * itself initialized before products are looked up or requested, and the gem count is read first
 * so that the grant can be measured as a difference.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "engine/services/IStoreService.h"
#include "engine/services/LocalStore.h"
#include "game/IAPShop/PurchaseProcessor.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "support/GameBootFixture.h"

namespace {

using engine::services::IStoreService;
using Velto::Velto_Runeclash::Skills::IResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

class ShopSceneTest : public testing_support::GameBootFixture {};

TEST_F(ShopSceneTest, TheGameSceneStartsTheStoreAndAPurchaseGrantsThroughTheGame) {
    Boot();
    auto& store = Project<IStoreService>();
    ASSERT_TRUE(StepUntil([&] { return store.Initialized(); }, 10));
    ASSERT_NE(store.FindProduct("starter_pack"), nullptr);
    EXPECT_EQ(store.FindProduct("starter_pack")->currencyCode, "USD");
    EXPECT_EQ(SceneService<Velto::IAPShop::ShopConfig>().ShopItems().size(), 8u);

    auto& gems = Project<IResourceController>();
    const int before = gems.Get(TypeResource::Rubin);
    std::vector<std::string> granted;
    auto& processor = SceneService<Velto::IAPShop::PurchaseProcessor>();
    // Subscribed before the request, so that a grant cannot come unheard; the wait below ends on
    // this list.
    processor.PurchaseGranted().Add([&](const std::string& id) { granted.push_back(id); });
    ASSERT_TRUE(processor.Request("gems_550"));
    ASSERT_TRUE(StepUntil([&] { return !granted.empty(); }, 10));
    EXPECT_EQ(gems.Get(TypeResource::Rubin), before + 550);
    // Saved with its transaction; the store's own file keeps nothing unconfirmed.
    const engine::save::SaveStore& save = Project<engine::save::SaveStore>();
    EXPECT_EQ(save.Load<std::vector<std::string>>("ShopReceipts").size(), 1u);
    // A cast to a reference throws when another store is bound, so the test fails here instead of
    // reading a wrong type.
    auto& local = dynamic_cast<engine::services::LocalStore&>(store);
    ASSERT_EQ(local.Transactions().size(), 1u);
    EXPECT_EQ(local.Transactions()[0].state, engine::services::LocalStore::TransactionState::Confirmed);
    EXPECT_TRUE(std::filesystem::exists(_data.Path() / GameApp::kStoreFileName));
}

}  // namespace
