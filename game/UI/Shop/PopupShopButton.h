#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/services/IStoreService.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Velto::IAPShop {

class PopupShopWindow;
class PopupWindowController;
class ShopConfig;
class ShopItemConfig;

// A lobby button that opens its item's offer pop-up under _container. Until the store is ready (checked
// once per frame) it shows its loading text and cannot be pressed. One pop-up per button: a press while its
// pop-up is open does nothing.
class PopupShopButton final : public engine::Component, public engine::di::IInjectable {
public:
    // Authored.
    engine::Ref<engine::ui::Text> _loadingText;
    engine::Ref<engine::ui::Text> _defaultText;
    engine::Ref<engine::ui::Button> _button;
    std::string _productId;  // the offered item
    engine::Ref<engine::Transform> _container;

    void InjectFrom(engine::di::Container& container) override;
    // A scope without the pop-up controller (a scene without a shop) leaves the button unready.
    // Throws ArgumentNullException("popupWindowController") or ("shopConfig"). A catalogue without the item
    // leaves the button unready.
    void Construct(PopupWindowController* popupWindowController, ShopConfig* shopConfig,
                   engine::services::IStoreService* storeService);

    // Opens the pop-up (what a press does); nothing while one is open or the store is not ready.
    void Open();
    // The open pop-up of this button, or none.
    PopupShopWindow* OpenWindow() const;
    bool IsReady() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowReady(bool ready);
    void Detach();

    PopupWindowController* _popupWindowController = nullptr;
    engine::services::IStoreService* _storeService = nullptr;
    std::shared_ptr<ShopItemConfig> _shopItemConfig;
    engine::Ref<PopupShopWindow> _window;
    int _windowOpening = 0;
    bool _shownReady = false;
    bool _stateShown = false;
    engine::EventHandlerId _clickHandler = 0;
};

}  // namespace Velto::IAPShop
