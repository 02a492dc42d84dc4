/*
 * Opens the pop-up window of one shop offer and keeps the button showing whether that is possible
 * yet. Construct looks the offer up by its product id; Update then polls IsReady, since the store
 * service may finish initializing later, and ShowReady swaps the loading and default texts. A
 * click leads to Open, which remembers the window and its Opening value so that OpenWindow can
 * tell whether it is still this button's.
 */
#include "game/UI/Shop/PopupShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/services/IStoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/UI/Shop/PopupShopWindow.h"
#include "game/UI/Shop/PopupWindowController.h"

namespace Velto::IAPShop {

void PopupShopButton::InjectFrom(engine::di::Container& container) {
    if (!container.HasRegistration<PopupWindowController>()) {
        return;  // a scene without a shop (a screen's test): the button stays on its loading text
    }
    Construct(container.TryResolve<PopupWindowController>(), container.TryResolve<ShopConfig>(),
              container.TryResolve<engine::services::IStoreService>());
}

void PopupShopButton::Construct(PopupWindowController* popupWindowController, ShopConfig* shopConfig,
                                engine::services::IStoreService* storeService) {
    if (popupWindowController == nullptr) {
        throw engine::di::ArgumentNullException("popupWindowController");
    }
    if (shopConfig == nullptr) {
        throw engine::di::ArgumentNullException("shopConfig");
    }
    _popupWindowController = popupWindowController;
    // A null service is accepted here and keeps IsReady false.
    _storeService = storeService;
    // A catalogue without the item (a balance without a shop): the button is never ready.
    _shopItemConfig = shopConfig->FindConfigById(_productId);
}

bool PopupShopButton::IsReady() const {
    return _popupWindowController != nullptr && _shopItemConfig != nullptr && _storeService != nullptr &&
           _storeService->Initialized();
}

PopupShopWindow* PopupShopButton::OpenWindow() const {
    PopupShopWindow* window = _window.Get();
    // A closed window, or one whose Opening value has changed since Open stored it, no longer
    // counts, so a click may open one again.
    if (window == nullptr || !window->gameObject().activeSelf() || window->Opening() != _windowOpening) {
        return nullptr;
    }
    return window;
}

void PopupShopButton::Open() {
    if (!IsReady() || OpenWindow() != nullptr) {
        return;
    }
    // The authored container wins; without one the window goes under the button's own parent, and
    // a button with neither opens nothing.
    engine::Transform* parent = _container.Get() != nullptr ? _container.Get() : transform().parent();
    if (parent == nullptr) {
        return;
    }
    PopupShopWindow& window = _popupWindowController->OpenWindow(_shopItemConfig, *parent);
    _window = &window;
    _windowOpening = window.Opening();
}

void PopupShopButton::OnEnable() {
    if (_clickHandler == 0) {
        if (engine::ui::Button* button = _button.Get()) {
            _clickHandler = button->onClick().AddListener([this] { Open(); });
        }
    }
    // Forgets the last shown state, so the next call writes the texts and the button even if
    // readiness has not changed.
    _stateShown = false;
    ShowReady(IsReady());
}

void PopupShopButton::Update() {
    ShowReady(IsReady());
}

void PopupShopButton::ShowReady(bool ready) {
    // Update calls this repeatedly; unchanged readiness returns before a widget is touched.
    if (_stateShown && _shownReady == ready) {
        return;
    }
    _stateShown = true;
    _shownReady = ready;
    if (engine::ui::Text* text = _loadingText.Get()) {
        text->gameObject().SetActive(!ready);
    }
    if (engine::ui::Text* text = _defaultText.Get()) {
        text->gameObject().SetActive(ready);
    }
    if (engine::ui::Button* button = _button.Get()) {
        button->SetInteractable(ready);
    }
}

void PopupShopButton::OnDisable() {
    Detach();
}

void PopupShopButton::OnDestroy() {
    Detach();
}

void PopupShopButton::Detach() {
    if (_clickHandler != 0) {
        if (engine::ui::Button* button = _button.Get()) {
            button->onClick().RemoveListener(_clickHandler);
        }
    }
    // Zero lets the next OnEnable subscribe again and makes a second Detach, from OnDestroy, do
    // nothing.
    _clickHandler = 0;
}

}  // namespace Velto::IAPShop
