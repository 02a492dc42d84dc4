/*
 * Runs the shop screen's cycle from injection to a list of built cells and an optional scroll to
 * one of them. OnShow reports the offers, raises the placeholder and builds at once if the store
 * is ready; otherwise Update does it on a later frame. CreateCells returns the old cells to the
 * pool, asks the factory for new ones section by section and then serves a pending scroll. The
 * waiting flag, the built flag and the stored scroll target tie these steps together. Construct
 * has to run before a showing can produce any cells.
 */
#include "game/UI/Shop/ShopPanel.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Tutorial/TutorialPack.h"
#include "game/UI/Shop/ShopCell.h"
#include "game/UI/Shop/ShopItemContainer.h"
#include "game/UI/Shop/ShopItemFactory.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/ScrollViewScroller.h"

namespace Velto::IAPShop {

void ShopPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    _shell = container.TryResolve<Velto::Runeclash::UI::UIHandler>();
    _resourceController = container.TryResolve<Velto::Velto_Runeclash::Skills::ResourceController>();
    // Both registrations have to be absent for the quiet exit. With just one of them present the
    // call goes on to Construct, whose null checks then reject the missing dependency. After the
    // early return the shop pointers stay null, which OnShow and WouldOffer test for.
    if (!container.HasRegistration<ShopConfig>() && !container.HasRegistration<ShopItemFactory>()) {
        return;  // a scene without a shop (a screen's test): the screen stays empty
    }
    Construct(container.TryResolve<ShopConfig>(), container.TryResolve<ShopItemManager>(),
              container.TryResolve<ShopItemFactory>(),
              container.TryResolve<engine::services::IStoreService>(),
              container.TryResolve<engine::services::IAnalyticsService>());
}

void ShopPanel::Construct(ShopConfig* shopConfig, ShopItemManager* shopItemManager,
                          ShopItemFactory* shopItemFactory, engine::services::IStoreService* storeService,
                          engine::services::IAnalyticsService* analyticsService) {
    // The three required arguments are checked before anything is stored, so a throw leaves the
    // panel's earlier pointers as they were.
    if (shopConfig == nullptr) {
        throw engine::di::ArgumentNullException("shopConfig");
    }
    if (shopItemManager == nullptr) {
        throw engine::di::ArgumentNullException("shopItemManager");
    }
    if (shopItemFactory == nullptr) {
        throw engine::di::ArgumentNullException("shopItemFactory");
    }
    _shopConfig = shopConfig;
    _shopItemManager = shopItemManager;
    _shopItemFactory = shopItemFactory;
    _storeService = storeService;
    _analyticsService = analyticsService;
}

engine::async::Task<> ShopPanel::OnShow() {
    // 1
    ScrollToTop();
    // 2: the base show is already complete
    if (_shopItemManager == nullptr) {
        return {};
    }
    if (_analyticsService != nullptr) {
        // Each showing reports the offers that pass CanShow, even when the store is not ready and
        // no cell exists yet.
        for (const auto& item : _shopConfig->ShopItems()) {
            const std::string& id = item->CurrentStoreProductId();
            if (_shopItemManager->CanShow(id)) {
                _analyticsService->OfferShown(id, "");
            }
        }
    }
    // 3: the placeholder until the store is ready (Update checks once per frame)
    _built = false;
    // The waiting state is entered first, even for a store that is ready. If it is not, the flag
    // left behind makes Update take over; if it is, the flag is cleared again before the build.
    ShowPlaceholder(true);
    if (_storeService != nullptr && _storeService->Initialized()) {
        ShowPlaceholder(false);
        CreateCells();
    }
    return {};
}

engine::async::Task<> ShopPanel::OnHide() {
    // Without this, Update would still have a pending build after the screen closed. The built
    // cells and a stored scroll target are left alone.
    _waitingForStore = false;
    return {};
}

void ShopPanel::Update() {
    // ShowPlaceholder(false) clears the waiting flag before CreateCells runs, so a showing is
    // built once and a build that throws is not repeated on the next frame.
    if (_waitingForStore && IsShown() && _storeService != nullptr && _storeService->Initialized()) {
        ShowPlaceholder(false);
        CreateCells();
    }
}

void ShopPanel::ShowPlaceholder(bool waiting) {
    _waitingForStore = waiting;
    if (engine::GameObject* placeholder = _disableGo.Get()) {
        placeholder->SetActive(waiting);
    }
    if (engine::GameObject* content = _enableGo.Get()) {
        content->SetActive(!waiting);
    }
}

// The first entry of the type decides, even if its container reference is empty; later entries of
// that type are not tried. On null, CreateCells throws while ChangeButtonsInteractableState does
// nothing.
ShopItemContainer* ShopPanel::SectionOf(ContainerType type) const {
    for (const ContainerData& data : _containerData) {
        if (data.ContainerType == type) {
            return data.Container.Get();
        }
    }
    return nullptr;
}

void ShopPanel::CreateCells() {
    // 4
    for (const auto& held : _items) {
        if (ShopCell* cell = held.Get()) {
            PoolManager::SetPool(cell->gameObject());
        }
    }
    for (const ContainerData& data : _containerData) {
        if (ShopItemContainer* section = data.Container.Get()) {
            section->ResetValues();
        }
    }
    _items.clear();
    ++_buildCount;
    for (const auto& item : _shopConfig->ShopItems()) {
        if (!_shopItemManager->CanShow(item->CurrentStoreProductId())) {
            continue;
        }
        ShopItemContainer* section = SectionOf(item->ContainerType());
        // The section is looked up after the CanShow test, so an item with an unknown type throws
        // only once it may be offered. The throw leaves _built false and the scroll target
        // pending, while cells made earlier in the loop stay in _items.
        if (section == nullptr) {
            throw std::invalid_argument("the shop has no section of type " +
                                        std::to_string(static_cast<int>(item->ContainerType())) + " for \"" +
                                        item->CurrentStoreProductId() + "\"");
        }
        _items.emplace_back(&_shopItemFactory->Create(item, *section));
    }
    _built = true;
    if (_scrollTarget) {
        // The request is copied and cleared before the search, so it is spent by this build even
        // if the product got no cell.
        const std::string target = *_scrollTarget;
        _scrollTarget.reset();
        ShopCell* cell = nullptr;
        if (TryGetCellById(target, cell)) {
            Scroll(*cell);
        }
    }
}

bool ShopPanel::WouldOffer(const std::string& productId) const {
    // The manager is used without its own null check because Construct sets it along with the
    // configuration. The answer comes from the catalogue and not from _items, so it also holds
    // before the first showing.
    if (_shopConfig == nullptr || !_shopItemManager->CanShow(productId)) {
        return false;
    }
    for (const auto& item : _shopConfig->ShopItems()) {
        if (item->CurrentStoreProductId() == productId) {
            return true;
        }
    }
    return false;
}

bool ShopPanel::TryGetCellById(const std::string& productId, ShopCell*& cell) const {
    for (const auto& held : _items) {
        ShopCell* candidate = held.Get();
        if (candidate != nullptr && candidate->Id() == productId) {
            cell = candidate;
            return true;
        }
    }
    // A miss overwrites the caller's pointer with null, so a value from an earlier search cannot
    // survive.
    cell = nullptr;
    return false;
}

void ShopPanel::ScrollToTop() {
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) {
        // Stopping comes first so that leftover scroll speed does not carry the list away from the
        // position set next; 1 is the top.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void ShopPanel::Scroll(ShopCell& cell) {
    // Going to the top first gives the scroller the same starting position wherever the list stood
    // before.
    ScrollToTop();
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) {
        ScrollViewScroller::VerticalScrollToTarget(*scroll, engine::ui::RectTransform::Of(cell.gameObject()));
    }
}

void ShopPanel::ScrollWhenBuilt(const std::string& productId) {
    ShopCell* cell = nullptr;
    // _built alone is not enough: it stays true after hiding, and the next showing sends those
    // cells back to the pool. A request made while hidden or waiting is therefore stored, and a
    // newer one replaces an older one.
    if (IsShown() && _built && TryGetCellById(productId, cell)) {
        Scroll(*cell);
        return;
    }
    _scrollTarget = productId;
}

void ShopPanel::ChangeScrollMainPanelLockState(bool isUnlocked) {
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetVertical(isUnlocked);
        if (!isUnlocked) {
            // Turning vertical scrolling off does not by itself end a movement under way, so the
            // lock stops that too.
            scroll->StopMovement();
        }
    }
}

void ShopPanel::ChangeButtonsInteractableState(bool interactable, ContainerType type) {
    if (ShopItemContainer* section = SectionOf(type)) {
        section->ChangeInteractableState(interactable);
    }
}

void ShopPanel::ShowFreePack() {
    Velto::TutorialPack* pack = _tutorialPack.Get();
    if (pack == nullptr) {
        return;
    }
    pack->gameObject().SetActive(true);
    if (_resourceController != nullptr) {
        pack->Init(_shell.Get(), _resourceController);
    }
}

CoreTutorial::ClickStep* ShopPanel::FreePackStep() {
    Velto::TutorialPack* pack = _tutorialPack.Get();
    engine::ui::Button* button = pack != nullptr ? pack->_button.Get() : nullptr;
    // Null comes back when the pack, its button or the step component is missing, so callers have
    // to test the result.
    return button != nullptr ? button->GetComponent<CoreTutorial::ClickStep>() : nullptr;
}

bool ShopPanel::FreePackHasSkillPack() const {
    const Velto::TutorialPack* pack = _tutorialPack.Get();
    return pack != nullptr && pack->HasSkillPack();
}

engine::Event<>& ShopPanel::FreePackTaken() {
    Velto::TutorialPack* pack = _tutorialPack.Get();
    // The fallback lets callers subscribe without a null check. A listener added to _never stays
    // there and is not moved to a pack that appears later, so the source must exist at the time of
    // subscribing.
    return pack != nullptr ? pack->BuyButtonClicked : _never;
}

engine::Event<>& ShopPanel::SkillPackWindowClosed() {
    Velto::Runeclash::UI::UIHandler* shell = _shell.Get();
    // The panel is looked up on each call. Its event is raised at the end of a reveal, and also
    // straight away when AnimatePack finds no cards.
    auto* reveal =
        shell != nullptr ? shell->GetPanel<Velto::Runeclash::UI::SkillCardPackController>() : nullptr;
    return reveal != nullptr ? reveal->WindowCloset : _never;
}

}  // namespace Velto::IAPShop
