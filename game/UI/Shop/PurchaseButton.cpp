/*
 * Ties a button to one store product by subscribing to its click, the purchase processor and the
 * store. Construct only stores the services; Attach subscribes on the next enable or frame, and
 * Detach undoes it on disable, destruction or a new injection. _isSub records which side of that
 * pair the button is on, so both can be called repeatedly. The handlers compare ids with
 * _productId when a notice arrives, so they follow the product bound at that moment. Pressability
 * is worked out afresh every frame instead of being pushed by events.
 */
#include "game/UI/Shop/PurchaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/Configs/GameBalance.h"
#include "game/IAPShop/PurchaseProcessor.h"

namespace Velto::IAPShop {

void PurchaseButton::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Velto::Runeclash::Data::GameBalance>(),
              container.TryResolve<PurchaseProcessor>(),
              container.TryResolve<engine::services::IStoreService>());
}

using engine::services::IStoreService;

void PurchaseButton::Construct(Velto::Runeclash::Data::GameBalance* gamBalance,
                               PurchaseProcessor* purchaseProcessor, IStoreService* storeService) {
    if (gamBalance == nullptr) {
        throw engine::di::ArgumentNullException("gamBalance");
    }
    if (purchaseProcessor == nullptr) {
        throw engine::di::ArgumentNullException("purchaseProcessor");
    }
    // Injected again (a pooled instance handed out anew): the next frame attaches with the new binding.
    Detach();
    _gamBalance = gamBalance;
    _purchaseProcessor = purchaseProcessor;
    _storeService = storeService;
}

void PurchaseButton::BindProduct(const std::string& productId) {
    _productId = productId;
    if (engine::ui::Button* button = _button.Get()) {
        button->gameObject().SetName(kBuyPrefix + productId);
    }
}

void PurchaseButton::ChangeInteractableState(bool interactable) {
    _allowed = interactable;
    RefreshInteractable();
}

bool PurchaseButton::IsInteractable() const {
    // Without a processor the answer is false, so a button that has not been injected yet cannot
    // be pressed.
    return _allowed && _purchaseProcessor != nullptr && _purchaseProcessor->CanRequest(_productId);
}

bool PurchaseButton::HasProduct() const {
    return _storeService != nullptr && _storeService->FindProduct(_productId) != nullptr;
}

float PurchaseButton::Price() const {
    const IStoreService::Product* product =
        _storeService != nullptr ? _storeService->FindProduct(_productId) : nullptr;
    // 0 also stands for a missing product; callers that must tell the two apart ask HasProduct
    // first.
    return product != nullptr ? product->price : 0.0f;
}

std::string PurchaseButton::CurrencyCode() const {
    const IStoreService::Product* product =
        _storeService != nullptr ? _storeService->FindProduct(_productId) : nullptr;
    return product != nullptr ? product->currencyCode : std::string();
}

void PurchaseButton::OnEnable() {
    // Before the first injection there is nothing to subscribe to, and Update attaches later.
    // _gamBalance serves as the sign of injection: Construct sets it only after both required
    // services passed their null checks, so Attach can use _purchaseProcessor without a test of
    // its own.
    if (_gamBalance != nullptr) {
        Attach();
    }
    RefreshInteractable();
}

void PurchaseButton::Update() {
    if (!_isSub && _gamBalance != nullptr) {
        Attach();
    }
    RefreshInteractable();
}

void PurchaseButton::OnDisable() {
    Detach();
}

void PurchaseButton::OnDestroy() {
    Detach();
}

void PurchaseButton::Attach() {
    if (_isSub) {
        return;
    }
    _isSub = true;
    if (engine::ui::Button* button = _button.Get()) {
        _clickHandler = button->onClick().AddListener([this] {
            // Only the owner's allowance is tested here; the rest is left to the processor. The
            // refresh after it shows a changed CanRequest answer at once, not a frame later.
            if (_allowed) {
                _purchaseProcessor->Request(_productId);
            }
            RefreshInteractable();
        });
    }
    _grantedHandler = _purchaseProcessor->PurchaseGranted().Add([this](const std::string& id) {
        // The processor's events carry the notices of other products too, so each handler filters
        // by id.
        if (id == _productId) {
            OnPurchaseSucceded(id);
        }
    });
    _failedHandler = _purchaseProcessor->PurchaseFailed().Add(
        [this](const std::string& id, IStoreService::Failure failure) {
            if (id == _productId) {
                OnPurchaseFailed(failure, id);
            }
        });
    if (_storeService != nullptr) {
        _fetchedHandler = _storeService->ProductFetched().Add([this](const IStoreService::Product& product) {
            if (product.id == _productId) {
                OnProductFetched(product);
            }
        });
    }
    // Called last, so an override finds the button attached and its subscriptions in place.
    OnInitialized();
}

void PurchaseButton::Detach() {
    // The handler ids are not reset after removal; this flag is what keeps a second Detach, such
    // as OnDisable followed by OnDestroy, from removing them again.
    if (!_isSub) {
        return;
    }
    _isSub = false;
    if (engine::ui::Button* button = _button.Get()) {
        button->onClick().RemoveListener(_clickHandler);
    }
    _purchaseProcessor->PurchaseGranted().Remove(_grantedHandler);
    _purchaseProcessor->PurchaseFailed().Remove(_failedHandler);
    if (_storeService != nullptr) {
        _storeService->ProductFetched().Remove(_fetchedHandler);
    }
}

void PurchaseButton::RefreshInteractable() {
    engine::ui::Button* button = _button.Get();
    if (button == nullptr) {
        return;
    }
    const bool interactable = IsInteractable();
    // This runs every frame, so the button is touched only when the state really changes.
    if (button->interactable() != interactable) {
        button->SetInteractable(interactable);
    }
}

}  // namespace Velto::IAPShop
