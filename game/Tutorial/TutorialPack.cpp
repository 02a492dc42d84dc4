/*
 * Gives out the items of one bundle at a button press. Injection supplies the pack opener and, if
 * needed, the bundle; Init then adds the resource controller, the reward panel and the click
 * listener, so it has to run after injection to fill the cells. A press goes through Take, which
 * hides the object, grants item by item, raises BuyButtonClicked and opens the panel.
 */
#include "game/Tutorial/TutorialPack.h"

#include <exception>
#include <iostream>

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/ISkillPackOpener.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/SkillPackConfig.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/UI/Shop/InAppCellItem.h"
#include "game/UI/Shop/InAppsRewardPanel.h"
#include "game/UI/UIHandler.h"

namespace Velto {

std::shared_ptr<IAPShop::ChestConfig> TutorialPack::FreeBundle(const IAPShop::ShopConfig& catalogue) {
    return std::dynamic_pointer_cast<IAPShop::ChestConfig>(catalogue.FindConfigById(kProductId));
}

void TutorialPack::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<IAPShop::ISkillPackOpener>());
    // An authored bundle takes precedence; the catalogue is asked only when there is none.
    if (_tutorialConfig == nullptr) {
        if (const auto* catalogue = container.TryResolve<IAPShop::ShopConfig>()) {
            _tutorialConfig = FreeBundle(*catalogue);
        }
    }
}

void TutorialPack::Init(Runeclash::UI::UIHandler* shell,
                        Velto_Runeclash::Skills::IResourceController* resourceController) {
    if (resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    _resourceController = resourceController;
    if (_inAppsRewardPanel.Get() == nullptr && shell != nullptr) {
        _inAppsRewardPanel = shell->GetPanel<Runeclash::UI::InAppsRewardPanel>();
    }
    if (_tutorialConfig != nullptr && !_viewCells.empty()) {
        IAPShop::InAppCellItem::FillContent(_viewCells, *_tutorialConfig);
    }
    // A second listener would grant the bundle twice per press, and its id would overwrite the
    // first in _clickHandler, leaving that one impossible to remove.
    if (!_listening && _button.Get() != nullptr) {
        _clickHandler = _button->onClick().AddListener([this] { Take(); });
        _listening = true;
    }
}

bool TutorialPack::HasSkillPack() const {
    if (_tutorialConfig == nullptr) {
        return false;
    }
    for (const auto& item : _tutorialConfig->Items()) {
        if (std::dynamic_pointer_cast<IAPShop::SkillPackConfig>(item) != nullptr) {
            return true;
        }
    }
    return false;
}

void TutorialPack::Take() {
    gameObject().SetActive(false);
    Grant();
    BuyButtonClicked.Invoke();
    // With no bundle the event above is still raised, so a tutorial waiting for it moves on, but
    // the panel stays closed.
    if (Runeclash::UI::InAppsRewardPanel* panel = _inAppsRewardPanel.Get();
        panel != nullptr && _tutorialConfig != nullptr) {
        panel->Init(Runeclash::UI::InAppsRewardPanel::Items(_tutorialConfig->Items()));
        panel->Show();
    }
}

void TutorialPack::Grant() {
    if (_tutorialConfig == nullptr) {
        return;
    }
    for (const auto& item : _tutorialConfig->Items()) {
        // The try is inside the loop, so a throw costs only its own item. An exception not derived
        // from std::exception would leave Take before BuyButtonClicked is raised.
        try {
            // Casting a null item gives null for both kinds, so it passes through without a grant.
            if (const auto currency = std::dynamic_pointer_cast<IAPShop::CurrencyConfig>(item)) {
                // Init refuses a null controller, so this is null only when Take runs before Init;
                // the item is then passed over without a report.
                if (_resourceController != nullptr) {
                    _resourceController->Add(currency->TypeResource(), currency->Count());
                }
            } else if (const auto pack = std::dynamic_pointer_cast<IAPShop::SkillPackConfig>(item)) {
                if (_skillPackOpener != nullptr) {
                    _skillPackOpener->OpenPack(pack->Count(), pack->CardPackPrefab());
                }
            }
        } catch (const std::exception& e) {
            const std::string line = "Tutorial pack: \"" +
                                     (item != nullptr ? item->CurrentStoreProductId() : "") +
                                     "\" not granted: " + e.what();
            _reports.push_back(line);
            std::cerr << line << std::endl;
        }
    }
}

void TutorialPack::OnDestroy() {
    // The button may be gone before this component, and then there is no listener to remove.
    if (_listening && _button.Get() != nullptr) {
        _button->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

}  // namespace Velto
