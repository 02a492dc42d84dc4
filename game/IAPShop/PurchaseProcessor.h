#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "engine/services/IStoreService.h"

namespace engine::save {
class SaveStore;
}

namespace Velto::IAPShop {

class BuyControllerFactory;
class IPurchaseRewardPresenter;
class ShopConfig;
class ShopItemManager;
class ShopReceipts;

// The game scene's one listener to the store's purchase notices, so that no notice is lost with a screen
// that is closed or a pop-up shut mid-purchase. For each succeeded notice:
// - a transaction already granted (ShopReceipts) is confirmed again and grants nothing, whatever repeats it
//   (the store, a delivery at start, two requests);
// - an id the catalogue lacks is reported and left unconfirmed (the store keeps it for a later catalogue);
// - otherwise, in one save batch, the item is granted (its controller's Execute(true)) and the transaction
//   recorded; then the store is told (Confirm), the reward presenter shown the item and PurchaseGranted
//   raised. A grant that throws is reported and left unconfirmed: the batch puts the save back, and the
//   store delivers it again at the next start.
// Buttons ask through Request, so that a product being bought is not asked for twice.
class PurchaseProcessor {
public:
    using Inject = engine::di::Args<engine::services::IStoreService*, ShopConfig*, BuyControllerFactory*,
                                    ShopItemManager*, ShopReceipts*, engine::save::SaveStore*>;

    // Throws ArgumentNullException naming "storeService", "shopConfig", "buyControllerFactory",
    // "shopItemManager", "shopReceipts" or "saveStore".
    PurchaseProcessor(engine::services::IStoreService* storeService, ShopConfig* shopConfig,
                      BuyControllerFactory* buyControllerFactory, ShopItemManager* shopItemManager,
                      ShopReceipts* shopReceipts, engine::save::SaveStore* saveStore);
    ~PurchaseProcessor();
    PurchaseProcessor(const PurchaseProcessor&) = delete;
    PurchaseProcessor& operator=(const PurchaseProcessor&) = delete;

    // Asks the store to buy the product; false (nothing asked) while that product's purchase is pending,
    // when the store is not ready or does not sell it, or when the item may not be offered (CanShow).
    bool Request(const std::string& productId);
    // Whether a request of the product waits for the store's answer.
    bool IsPending(const std::string& productId) const;
    // Whether a button for the product may be pressed now (the store sells it, it may be offered, and no
    // purchase of it is pending).
    bool CanRequest(const std::string& productId) const;

    // The reward panel's seam; none: nothing is shown.
    void SetRewardPresenter(IPurchaseRewardPresenter* presenter) { _rewardPresenter = presenter; }
    IPurchaseRewardPresenter* RewardPresenter() const { return _rewardPresenter; }
    // Expires with the processor (the scene's scope may end before the screens that hold it).
    std::weak_ptr<const void> LifeToken() const { return _life; }

    // (product id) after a transaction was granted and confirmed.
    engine::Event<const std::string&>& PurchaseGranted() { return _purchaseGranted; }
    // (product id, why) after a purchase failed: nothing was granted, the button is back.
    engine::Event<const std::string&, engine::services::IStoreService::Failure>& PurchaseFailed() {
        return _purchaseFailed;
    }

    // What went wrong, one line each, in order (also printed on standard error).
    const std::vector<std::string>& Reports() const { return _reports; }

private:
    void OnSucceeded(const engine::services::IStoreService::Product& product,
                     const engine::services::IStoreService::Receipt& receipt);
    void OnFailed(engine::services::IStoreService::Failure failure,
                  const engine::services::IStoreService::Product& product);
    void Report(std::string line);

    engine::services::IStoreService* _storeService;
    ShopConfig* _shopConfig;
    BuyControllerFactory* _buyControllerFactory;
    ShopItemManager* _shopItemManager;
    ShopReceipts* _shopReceipts;
    engine::save::SaveStore* _saveStore;
    IPurchaseRewardPresenter* _rewardPresenter = nullptr;
    std::set<std::string> _pending;
    std::vector<std::string> _reports;
    engine::EventHandlerId _succeededHandler = 0;
    engine::EventHandlerId _failedHandler = 0;
    engine::Event<const std::string&> _purchaseGranted;
    engine::Event<const std::string&, engine::services::IStoreService::Failure> _purchaseFailed;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Velto::IAPShop
