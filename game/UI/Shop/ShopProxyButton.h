#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace engine::ui {
class Button;
}
namespace Velto::Runeclash::UI {
class PanelSwitcher;
class UIHandler;
}  // namespace Velto::Runeclash::UI

namespace Velto::IAPShop {

class ShopItemManager;
class ShopPanel;

// A currency counter's shortcut to an item's cell: a press opens the shop tab and scrolls to the cell that
// showing builds (also when the shop was never shown). An item the shop would not offer (not a shop item, or
// used up): nothing happens.
class ShopProxyButton final : public engine::Component, public engine::di::IInjectable {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _btn;
    std::string _productId;

    void InjectFrom(engine::di::Container& container) override;
    // The shell gives the tab bar and the shop screen; any may be missing (nothing happens then).
    void Construct(Velto::Runeclash::UI::UIHandler* uiHandler, ShopItemManager* shopItemManager);

    void Press();
    // Called by the counters: off when a round starts, on when the lobby returns.
    void SetInteractable(bool interactable);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Velto::Runeclash::UI::UIHandler> _uiHandler;
    ShopItemManager* _shopItemManager = nullptr;
    engine::EventHandlerId _clickHandler = 0;
};

}  // namespace Velto::IAPShop
