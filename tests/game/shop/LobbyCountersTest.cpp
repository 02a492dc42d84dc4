/*
 * Boots the game into its lobby and checks the currency counters there against the resource
 * controller, as well as the shortcuts from a counter to the shop. Tests find live scene objects
 * through the fixture, change an amount or press a button, step the world, then read the resulting
 * text or cell position. Project services carry on through a scene reload, while counters, panels
 * and cells belong to the loaded scene and must be looked up again after one.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/IStoreService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Core/Extension/StringExtension.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Templates/LobbyCurrencyTemplateBuilder.h"
#include "game/Templates/ShellTemplateBuilder.h"
#include "game/UI/RoundEnd/ViewCurrency.h"
#include "game/UI/Shop/ShopCell.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/Shop/ShopProxyButton.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/GameBootFixture.h"

namespace {

using Builder = LobbyCurrencyTemplateBuilder;
using engine::services::IStoreService;
using Velto::IAPShop::ShopPanel;
using Velto::IAPShop::ShopProxyButton;
using Velto::Runeclash::UI::ViewCurrency;
using Velto::Velto_Runeclash::Skills::IResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Both tab constants are indexes into ShellTemplateBuilder::kTabNames, so they must follow that
// array's order.
constexpr int kBattleTab = 2;
constexpr int kShopTab = 4;

// The game scene headless in the lobby of the level where the shop opens.
class LobbyCountersTest : public testing_support::GameBootFixture {
protected:
    void SetUp() override {
        Boot(nullptr, 3);
        DeclineOffer();
        // Purchases and shop tabs are pressed only after the store is up. A failed assertion in
        // SetUp makes gtest skip the test body.
        ASSERT_TRUE(StepUntil([&] { return Project<IStoreService>().Initialized(); }, 10));
    }
    Velto::Runeclash::UI::UIHandler& Ui() { return SceneService<Velto::Runeclash::UI::UIHandler>(); }
    // The cast result is dereferenced directly, so the handler must already hold a ShopPanel when
    // this is called.
    ShopPanel& Shop() { return *dynamic_cast<ShopPanel*>(Ui()._shopPanel.Get()); }
    // Returns the first counter under the start panel whose object has this name, or nullptr when
    // none has. The pointer is good only while its scene stays loaded.
    ViewCurrency* Counter(const std::string& name) {
        for (auto* counter : Ui().GetStartPanel()->gameObject().GetComponentsInChildren<ViewCurrency>(true)) {
            if (counter->gameObject().name() == name) {
                return counter;
            }
        }
        return nullptr;
    }
    // The game scene unloaded and loaded again over the same project (the round kept ready).
    void ReloadGameScene() {
        engine::SceneManager& scenes = world().Scenes();
        auto unload = scenes.UnloadSceneAsync(_app.GameBuildIndex());
        // The unload has to finish before the same build index is loaded again, or two copies of
        // the scene could overlap.
        ASSERT_TRUE(StepUntil([&] { return unload->isDone(); }));
        auto load = scenes.LoadSceneAsync(_app.GameBuildIndex(), engine::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&] { return load->isDone(); }));
        scenes.SetActiveScene(*_app.GameScene());
        StepUntilGameSceneStarted();
    }
    bool PressTab(int tab) {
        return ScreenButtonPresser::Press(world(), "Switcher",
                                          ShellTemplateBuilder::kTabNames[static_cast<std::size_t>(tab)]);
    }
    // Whether the product's cell lies wholly inside the shop's scroll viewport.
    bool CellInView(const std::string& product) {
        Velto::IAPShop::ShopCell* cell = nullptr;
        // The order of the two checks matters: the cell is only dereferenced once the lookup has
        // filled it in. A cell that exists but is inactive counts as out of view.
        if (!Shop().TryGetCellById(product, cell) || !cell->gameObject().activeInHierarchy()) {
            return false;
        }
        engine::ui::ScrollRect& scroll = *Shop()._scrollRect;
        // A scroll rect without a viewport of its own is measured by its own rectangle instead.
        engine::ui::RectTransform* viewport = scroll.viewport() != nullptr
                                                  ? scroll.viewport()
                                                  : &engine::ui::RectTransform::Of(scroll.gameObject());
        // Only heights are compared, with one unit of slack for rounding. With a view from 100 to
        // 900, a cell from 99.5 to 300 is inside and one from 98.5 is not.
        const auto view = viewport->GetWorldCorners();
        const auto box = engine::ui::RectTransform::Of(cell->gameObject()).GetWorldCorners();
        // Corners 0 and 2: bottom left and top right.
        return box[0].y >= view[0].y - 1.0f && box[2].y <= view[2].y + 1.0f;
    }
};

TEST_F(LobbyCountersTest, TheLobbyCountsItsGoldAndGemsAndFollowsTheirChanges) {
    auto& resources = Project<IResourceController>();
    for (const auto& [name, type] : {std::pair{Builder::kGoldCounterName, TypeResource::Gold},
                                     std::pair{Builder::kGemsCounterName, TypeResource::Rubin}}) {
        SCOPED_TRACE(name);
        ViewCurrency* counter = Counter(name);
        ASSERT_NE(counter, nullptr);
        StepSeconds(1.0f);
        // The expected text comes from the controller's current amount, so the test does not
        // depend on what the lobby starts with.
        EXPECT_EQ(counter->_viewText->text(), StringExtension::FormatNumber(resources.Get(type)));
        resources.Add(type, 250);
        StepSeconds(1.0f);
        EXPECT_EQ(counter->_viewText->text(), StringExtension::FormatNumber(resources.Get(type)));
    }
}

// A reloaded scene's round is ready already: no RoundReady comes for its counters.
TEST_F(LobbyCountersTest, AReloadedScenesCountersCountAtOnceAndWaitOnNothing) {
    auto& resources = Project<IResourceController>();
    auto& bus = Project<Velto::GlobalGameEventBus>();
    resources.Add(TypeResource::Rubin, 300);
    StepSeconds(1.0f);
    // Taken once the first scene has settled, as the baseline for the handler count after the
    // reload.
    const std::size_t waiting = bus.HandlerCount(Velto::GameEvent::RoundReady);
    ReloadGameScene();
    StepSeconds(1.0f);
    // Looked up only now, because the counter of the unloaded scene is gone.
    ViewCurrency* gems = Counter(Builder::kGemsCounterName);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->_viewText->text(), StringExtension::FormatNumber(resources.Get(TypeResource::Rubin)));
    // An equal count shows that the old counters took their handlers with them and that the new
    // ones did not subscribe to an event that will not come.
    EXPECT_EQ(bus.HandlerCount(Velto::GameEvent::RoundReady), waiting);
    // A further change proves the new counter is following the controller and did not just read it
    // once at start.
    resources.Add(TypeResource::Rubin, 20);
    StepSeconds(1.0f);
    EXPECT_EQ(gems->_viewText->text(), StringExtension::FormatNumber(resources.Get(TypeResource::Rubin)));
}

TEST_F(LobbyCountersTest, EachCountersShortcutOpensTheShopTabOnItsCurrencysCell) {
    // Shown from its tab the shop starts at the top, the gems below the view.
    ASSERT_TRUE(PressTab(kShopTab));
    ASSERT_TRUE(StepUntil([&] { return Shop().IsShown() && Shop().IsBuilt(); }, 10));
    Step();
    // This is the control: since the gems start out of view, finding them in view later must be
    // the shortcut's doing.
    EXPECT_FALSE(CellInView(Builder::kGemsProduct));
    for (const auto& [proxy, product] : {std::pair{Builder::kGemsShopName, Builder::kGemsProduct},
                                         std::pair{Builder::kGoldShopName, Builder::kGoldProduct}}) {
        SCOPED_TRACE(proxy);
        // Leaving the shop first makes the later wait for IsShown() depend on the shortcut and not
        // on the shop still being open.
        ASSERT_TRUE(PressTab(kBattleTab));
        ASSERT_TRUE(StepUntil([&] { return !Shop().IsShown(); }, 30));
        Step(5);
        ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Start", proxy)) << "listed in the lobby";
        ASSERT_TRUE(StepUntil([&] { return Shop().IsShown() && Shop().IsBuilt(); }, 30));
        Step();
        EXPECT_TRUE(CellInView(product));
    }
}

}  // namespace
