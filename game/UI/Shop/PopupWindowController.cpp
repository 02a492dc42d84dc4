/*
 * Turns a shop item into an open offer window in one call. The item is checked and its template
 * found before anything is taken from the pool; the pooled object is then placed, injected with
 * the chest, and reported to analytics. Only a chest gets through, because the window resolves
 * ChestConfig from the scope built here.
 */
#include "game/UI/Shop/PopupWindowController.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/Pool/PoolManager.h"
#include "game/UI/Shop/PopupShopWindow.h"
#include "game/UI/Shop/ShopItemFactory.h"

namespace Velto::IAPShop {

PopupWindowController::PopupWindowController(engine::di::Container* container, ShopConfig* shopConfig,
                                             engine::services::IAnalyticsService* analyticsService)
    : _container(container), _shopConfig(shopConfig), _analyticsService(analyticsService) {
    if (_container == nullptr) {
        throw engine::di::ArgumentNullException("container");
    }
    if (_shopConfig == nullptr) {
        throw engine::di::ArgumentNullException("shopConfig");
    }
}

PopupShopWindow& PopupWindowController::OpenWindow(const std::shared_ptr<ShopItemConfig>& item,
                                                   engine::Transform& parent) {
    if (item == nullptr) {
        throw engine::di::ArgumentNullException("shopItemConfig");
    }
    // The cast shares ownership with the item and comes before the pool is touched, so a wrong
    // kind of item leaves nothing to give back.
    auto chest = std::dynamic_pointer_cast<ChestConfig>(item);
    if (chest == nullptr) {
        throw std::invalid_argument("the offer pop-up of \"" + item->CurrentStoreProductId() +
                                    "\" needs a chest");
    }
    // 1
    const engine::Template& source = ShopItemFactory::FindTemplate(item->PopupWindowPrefab(), "offer pop-up");
    engine::GameObject& made = PoolManager::GetPool(source, glm::vec3(0.0f));
    auto* window = made.GetComponent<PopupShopWindow>();
    if (window == nullptr) {
        // The object goes back to the pool before the throw; otherwise it would stay out with no
        // owner.
        PoolManager::SetPool(made);
        throw std::invalid_argument("the template \"" + item->PopupWindowPrefab() + "\" has no offer pop-up");
    }
    // 3 before 2: the window is in place when its tree is injected
    engine::Transform& t = made.transform();
    t.SetParent(&parent, false);
    t.SetAsLastSibling();
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(made);
    // Anchors at the parent's two corners with a zero size delta give the parent's own size: under
    // a 1080 by 1920 parent the window is 1080 + 0 by 1920 + 0. It is set on each opening, since a
    // pooled object may carry an earlier placement.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // 2
    std::unique_ptr<engine::di::Container> scope =
        _container->CreateChild([&](engine::di::ContainerBuilder& b) {
            // Registered as both ChestConfig and ShopItemConfig, so a component in the tree can
            // ask for either type.
            b.RegisterInstanceAs<ChestConfig, ChestConfig, ShopItemConfig>(chest);
        });
    // The window's Construct runs in here, so the caller already reads this opening's number from
    // Opening(). The scope ends with this method while the window keeps a plain pointer to the
    // chest, so the item must be kept alive elsewhere as long as the window uses it.
    scope->InjectGameObject(made);
    // 4
    if (_analyticsService != nullptr) {
        // Reported last, so an opening that threw on the way is not counted as shown.
        _analyticsService->OfferShown(item->CurrentStoreProductId(), "");
    }
    return *window;
}

}  // namespace Velto::IAPShop
