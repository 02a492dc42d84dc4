#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/services/IStoreService.h"

namespace engine::ui {
class Button;
}
namespace Velto::IAPShop {
class PurchaseProcessor;
}
namespace Velto::Runeclash::Data {
class GameBalance;
}

namespace Velto::IAPShop {

// The base of every button bound to one store product (the shop's cells, the lobby's offer pop-ups). A press
// asks the purchase processor for the product; the processor grants it whatever happens to the button, so
// the button only follows: it hears the grant (PurchaseGranted of its product), the failure and the store's
// product notices while it is enabled and attached.
//
// Attaching waits, checked once per frame, for the injection; then OnInitialized runs once per enable. The
// button is pressable only while the store sells the product, the item may be offered and no purchase of it
// is pending (a failure or cancel gives it back), and while its owner allows it
// (ChangeInteractableState); it follows that every frame.
class PurchaseButton : public engine::Component, public engine::di::IInjectable {
public:
    // The buy button's object name once bound: "Buy " and the product id (the click scripts' handle).
    static constexpr const char* kBuyPrefix = "Buy ";

    // Authored: the clickable button and the bound store product.
    engine::Ref<engine::ui::Button> _button;
    std::string _productId;

    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException("gamBalance") or ("purchaseProcessor").
    void Construct(Velto::Runeclash::Data::GameBalance* gamBalance, PurchaseProcessor* purchaseProcessor,
                   engine::services::IStoreService* storeService);

    // The owner's allowance (a tutorial locks a section); the pending state still applies.
    void ChangeInteractableState(bool interactable);
    // Binds the button to a product (the cells and pop-ups bind their item's) and names its buy button.
    void BindProduct(const std::string& productId);
    // Whether a press asks the store now.
    bool IsInteractable() const;

    const std::string& Id() const { return _productId; }
    // The store's price and currency code; 0 and empty while the store does not sell the product.
    float Price() const;
    std::string CurrencyCode() const;
    // Whether the store sells the product.
    bool HasProduct() const;
    bool IsAttached() const { return _isSub; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void OnInitialized() {}
    virtual void OnProductFetched(const engine::services::IStoreService::Product& product) = 0;
    // The product was granted (the processor's notice, for this button's product only).
    virtual void OnPurchaseSucceded(const std::string& productId) = 0;
    virtual void OnPurchaseFailed(engine::services::IStoreService::Failure /*error*/,
                                  const std::string& /*productId*/) {}

    PurchaseProcessor* Processor() const { return _purchaseProcessor; }
    engine::services::IStoreService* Store() const { return _storeService; }
    Velto::Runeclash::Data::GameBalance* Balance() const { return _gamBalance; }

private:
    void Attach();
    void Detach();
    void RefreshInteractable();

    Velto::Runeclash::Data::GameBalance* _gamBalance = nullptr;
    PurchaseProcessor* _purchaseProcessor = nullptr;
    engine::services::IStoreService* _storeService = nullptr;
    bool _isSub = false;
    bool _allowed = true;
    engine::EventHandlerId _clickHandler = 0;
    engine::EventHandlerId _grantedHandler = 0;
    engine::EventHandlerId _failedHandler = 0;
    engine::EventHandlerId _fetchedHandler = 0;
};

}  // namespace Velto::IAPShop
