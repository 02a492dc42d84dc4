#pragma once

#include <memory>

#include "engine/di/Args.h"
#include "engine/services/IAnalyticsService.h"

namespace engine {
class Transform;
}
namespace engine::di {
class Container;
}

namespace Velto::IAPShop {

class PopupShopWindow;
class ShopConfig;
class ShopItemConfig;

// Opens an item's offer pop-up: its pop-up template (a resource named after PopupWindowPrefab) from the
// object pool, injected from a child scope of the game scene holding the item, stretched over the parent;
// then the offer-shown notice.
class PopupWindowController {
public:
    using Inject =
        engine::di::Args<engine::di::Container*, ShopConfig*, engine::services::IAnalyticsService*>;

    // Throws ArgumentNullException("container") or ("shopConfig"); the analytics service may be missing.
    PopupWindowController(engine::di::Container* container, ShopConfig* shopConfig,
                          engine::services::IAnalyticsService* analyticsService);

    // Throws std::invalid_argument when no pop-up template is registered under the item's PopupWindowPrefab
    // or it has no PopupShopWindow, or when the item is not a chest; ArgumentNullException("shopItemConfig").
    PopupShopWindow& OpenWindow(const std::shared_ptr<ShopItemConfig>& item, engine::Transform& parent);

private:
    engine::di::Container* _container;
    ShopConfig* _shopConfig;
    engine::services::IAnalyticsService* _analyticsService;
};

}  // namespace Velto::IAPShop
