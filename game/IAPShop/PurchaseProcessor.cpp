/*
 * Turns the store's purchase notices into saved grants. The constructor subscribes to both notices
 * and the destructor unsubscribes; between them, Request marks a product in _pending and whichever
 * notice answers it clears the mark. A success runs the item's controller and records the
 * transaction inside one save batch, and reaches Confirm after the commit. Failures on that path
 * end in Report, without a Confirm.
 */
#include "game/IAPShop/PurchaseProcessor.h"

#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "engine/di/ArgumentNullException.h"
#include "engine/save/SaveStore.h"
#include "game/IAPShop/BuyControllerFactory.h"
#include "game/IAPShop/IBuyController.h"
#include "game/IAPShop/IPurchaseRewardPresenter.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/IAPShop/ShopReceipts.h"

namespace Velto::IAPShop {

using engine::services::IStoreService;

namespace {

template <class T>
T* Required(T* argument, const char* name) {
    if (argument == nullptr) {
        throw engine::di::ArgumentNullException(name);
    }
    return argument;
}

}  // namespace

PurchaseProcessor::PurchaseProcessor(IStoreService* storeService, ShopConfig* shopConfig,
                                     BuyControllerFactory* buyControllerFactory,
                                     ShopItemManager* shopItemManager, ShopReceipts* shopReceipts,
                                     engine::save::SaveStore* saveStore)
    : _storeService(Required(storeService, "storeService")),
      _shopConfig(Required(shopConfig, "shopConfig")),
      _buyControllerFactory(Required(buyControllerFactory, "buyControllerFactory")),
      _shopItemManager(Required(shopItemManager, "shopItemManager")),
      _shopReceipts(Required(shopReceipts, "shopReceipts")),
      _saveStore(Required(saveStore, "saveStore")) {
    // Both handlers capture this, so their ids are kept for the destructor to remove. The store
    // service must outlive the processor, since the destructor still calls it.
    _succeededHandler = _storeService->PurchaseSucceeded().Add(
        [this](const IStoreService::Product& product, const IStoreService::Receipt& receipt) {
            OnSucceeded(product, receipt);
        });
    _failedHandler = _storeService->PurchaseFailed().Add(
        [this](IStoreService::Failure failure, const IStoreService::Product& product) {
            OnFailed(failure, product);
        });
}

PurchaseProcessor::~PurchaseProcessor() {
    _storeService->PurchaseSucceeded().Remove(_succeededHandler);
    _storeService->PurchaseFailed().Remove(_failedHandler);
}

bool PurchaseProcessor::CanRequest(const std::string& productId) const {
    // The tests run left to right, so the product is looked up after the store has said it is
    // initialised.
    return _storeService->Initialized() && _storeService->FindProduct(productId) != nullptr &&
           !IsPending(productId) && _shopItemManager->CanShow(productId);
}

bool PurchaseProcessor::Request(const std::string& productId) {
    if (!CanRequest(productId)) {
        return false;
    }
    // Marked before the store is called: if the answer came during Purchase, an insert made
    // afterwards would leave the product pending with nothing to clear it.
    _pending.insert(productId);
    _storeService->Purchase(productId);
    return true;
}

bool PurchaseProcessor::IsPending(const std::string& productId) const {
    return _pending.contains(productId);
}

void PurchaseProcessor::OnSucceeded(const IStoreService::Product& product,
                                    const IStoreService::Receipt& receipt) {
    // The receipt names what was bought; the product is the store's description of it.
    const std::string& productId = receipt.productId.empty() ? product.id : receipt.productId;
    // Erasing an id that is not pending does nothing, so a delivery without a request in this
    // session takes the same path.
    _pending.erase(productId);
    if (_shopReceipts->Has(receipt.transactionId)) {
        _storeService->Confirm(receipt.transactionId);
        return;
    }
    const std::shared_ptr<ShopItemConfig> item = _shopConfig->FindConfigById(productId);
    if (item == nullptr) {
        Report("the store delivered \"" + productId + "\" (transaction " + receipt.transactionId +
               "), which the catalogue does not hold; left unconfirmed");
        return;
    }
    // Tells the catch block how far the grant got: false when Create, Execute or Add threw, true
    // when Commit did.
    bool recorded = false;
    try {
        // Declared inside the try, so an exception destroys the batch before the catch block runs.
        engine::save::SaveStore::Batch batch(*_saveStore);
        _buyControllerFactory->Create(item)->Execute(true);
        _shopReceipts->Add(receipt.transactionId);
        recorded = true;
        batch.Commit();
    } catch (const std::exception& error) {
        // Without this, Has could still answer yes for a grant that was not committed, and the
        // next delivery would be confirmed without granting.
        if (recorded) {
            _shopReceipts->Forget(receipt.transactionId);
        }
        Report("granting \"" + productId + "\" (transaction " + receipt.transactionId +
               ") failed, left unconfirmed: " + error.what());
        return;
    }
    // Outside the try and after the commit: an exception from here on no longer undoes the grant
    // or forgets the receipt.
    _storeService->Confirm(receipt.transactionId);
    if (_rewardPresenter != nullptr) {
        _rewardPresenter->Present(item);
    }
    _purchaseGranted.Invoke(productId);
}

void PurchaseProcessor::OnFailed(IStoreService::Failure failure, const IStoreService::Product& product) {
    // Cleared before the event is raised, so a listener that calls CanRequest no longer finds the
    // product pending.
    _pending.erase(product.id);
    _purchaseFailed.Invoke(product.id, failure);
}

void PurchaseProcessor::Report(std::string line) {
    std::cerr << "Shop: " << line << std::endl;
    _reports.push_back(std::move(line));
}

}  // namespace Velto::IAPShop
