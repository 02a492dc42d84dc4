/*
 * Starts the store with one handler held on its products-retrieved event, and takes that handler
 * off again on destruction.
 */
#include "game/IAPShop/ShopInitializer.h"

#include "engine/di/ArgumentNullException.h"
#include "engine/services/IStoreService.h"

namespace Velto::IAPShop {

ShopInitializer::ShopInitializer(engine::services::IStoreService* storeService,
                                 PurchaseProcessor* purchaseProcessor)
    : _storeService(storeService) {
    if (_storeService == nullptr) {
        throw engine::di::ArgumentNullException("storeService");
    }
    // The processor is checked but not kept: as a constructor argument it has to exist before Init
    // can start the store.
    if (purchaseProcessor == nullptr) {
        throw engine::di::ArgumentNullException("purchaseProcessor");
    }
}

ShopInitializer::~ShopInitializer() {
    if (_retrieved != 0) {
        _storeService->ProductsRetrieved().Remove(_retrieved);
    }
}

void ShopInitializer::Init() {
    // Zero means no handler is held, so a repeated Init adds no second one.
    if (_retrieved == 0) {
        _retrieved = _storeService->ProductsRetrieved().Add([] {});
    }
    _storeService->Start();
}

}  // namespace Velto::IAPShop
