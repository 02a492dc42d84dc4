#pragma once

#include "engine/core/Event.h"
#include "engine/di/Args.h"

namespace engine::services {
class IStoreService;
}

namespace Velto::IAPShop {

class PurchaseProcessor;

// Starts the in-app store, once, from the game scene's entry point. The purchase processor is built
// first, so that it hears the purchases the store delivers again as it starts.
class ShopInitializer {
public:
    using Inject = engine::di::Args<engine::services::IStoreService*, PurchaseProcessor*>;

    // Throws ArgumentNullException naming "storeService" or "purchaseProcessor".
    ShopInitializer(engine::services::IStoreService* storeService, PurchaseProcessor* purchaseProcessor);
    ~ShopInitializer();
    ShopInitializer(const ShopInitializer&) = delete;
    ShopInitializer& operator=(const ShopInitializer&) = delete;

    // Asks the store to start (a store started already stays as it is) and listens to its
    // products-retrieved notice with a handler that does nothing.
    void Init();

private:
    engine::services::IStoreService* _storeService;
    engine::EventHandlerId _retrieved = 0;
};

}  // namespace Velto::IAPShop
