#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/IAnalyticsService.h"
#include "engine/services/IStoreService.h"
#include "game/IAPShop/ContainerType.h"
#include "game/Tutorial/IShopTutorialScreen.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Shop/ContainerData.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui
namespace Velto {
class TutorialPack;
}
namespace Velto::Runeclash::UI {
class UIHandler;
}
namespace Velto::Velto_Runeclash::Skills {
class IResourceController;
}

namespace Velto::IAPShop {

class ShopCell;
class ShopConfig;
class ShopItemContainer;
class ShopItemFactory;
class ShopItemManager;

// The shop tab: one section per item type, one cell per item that may be offered, rebuilt at every showing
// (cells go back to the pool first). Until the store is ready it shows its placeholder, checked once per
// frame. Between showings the last cells stay built (hidden with the screen), so TryGetCellById finds them.
// It gives the shop tutorial its hooks: the free pack (hidden until then), the scrolling and the chest cells.
class ShopPanel final : public Velto::Runeclash::UI::BasePanel, public Velto::IShopTutorialScreen {
public:
    // Authored.
    engine::Ref<engine::GameObject> _enableGo;
    engine::Ref<engine::GameObject> _disableGo;
    std::vector<ContainerData> _containerData;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _scrollViewContent;
    engine::Ref<Velto::TutorialPack> _tutorialPack;
    Velto::Runeclash::UI::UIPanels _panelType = Velto::Runeclash::UI::UIPanels::None;

    Velto::Runeclash::UI::UIPanels PanelType() const override { return _panelType; }

    using InjectBase = Velto::Runeclash::UI::BasePanel;
    // A scope with neither the catalogue nor the cell factory (a scene without a shop) leaves the screen
    // empty; otherwise Construct.
    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException("shopConfig"), ("shopItemManager") or ("shopItemFactory"); the store and
    // the analytics service may be missing (no store: the placeholder stays).
    void Construct(ShopConfig* shopConfig, ShopItemManager* shopItemManager, ShopItemFactory* shopItemFactory,
                   engine::services::IStoreService* storeService,
                   engine::services::IAnalyticsService* analyticsService);

    // Whether a showing would build a cell of that product (a shop item that may be offered).
    bool WouldOffer(const std::string& productId) const;
    // The first built cell of that product.
    bool TryGetCellById(const std::string& productId, ShopCell*& cell) const;
    // Scrolls so that the cell is in view.
    void Scroll(ShopCell& cell);
    // Scrolls to the product's cell once the showing under way (or the next) has built it; at once when the
    // screen is shown with its cells built.
    void ScrollWhenBuilt(const std::string& productId);

    // Tutorial hooks: vertical scrolling on (true) or off; the cells of the first section of that type
    // pressable or not.
    void ChangeScrollMainPanelLockState(bool isUnlocked);
    void ChangeButtonsInteractableState(bool interactable, ContainerType type);

    // The shop tutorial's hooks. Without a shell or a resource controller (a screen's test) the free pack
    // shows but cannot be taken; without a free pack the events never come.
    void ShowFreePack() override;
    CoreTutorial::ClickStep* FreePackStep() override;
    bool FreePackHasSkillPack() const override;
    engine::Event<>& FreePackTaken() override;
    engine::Event<>& SkillPackWindowClosed() override;
    void SetVerticalScrollEnabled(bool enabled) override { ChangeScrollMainPanelLockState(enabled); }
    void SetChestPackCellsInteractable(bool interactable) override {
        ChangeButtonsInteractableState(interactable, ContainerType::ChestPack);
    }

    const std::vector<engine::Ref<ShopCell>>& Items() const { return _items; }
    // Whether the cells of the last showing are built (false while the placeholder waits for the store).
    bool IsBuilt() const { return _built; }
    int BuildCount() const { return _buildCount; }

    void Update() override;

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    void ShowPlaceholder(bool waiting);
    void CreateCells();
    ShopItemContainer* SectionOf(ContainerType type) const;
    void ScrollToTop();

    ShopConfig* _shopConfig = nullptr;
    ShopItemManager* _shopItemManager = nullptr;
    ShopItemFactory* _shopItemFactory = nullptr;
    engine::services::IStoreService* _storeService = nullptr;
    engine::services::IAnalyticsService* _analyticsService = nullptr;
    engine::Ref<Velto::Runeclash::UI::UIHandler> _shell;
    Velto::Velto_Runeclash::Skills::IResourceController* _resourceController = nullptr;
    engine::Event<> _never;  // what the hooks give when their source is missing
    std::vector<engine::Ref<ShopCell>> _items;
    std::optional<std::string> _scrollTarget;
    bool _waitingForStore = false;
    bool _built = false;
    int _buildCount = 0;
};

}  // namespace Velto::IAPShop
