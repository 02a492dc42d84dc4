#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Button.h"

namespace Velto::IAPShop {
class ChestConfig;
class InAppCellItem;
class ISkillPackOpener;
class ShopConfig;
}  // namespace Velto::IAPShop
namespace Velto::Runeclash::UI {
class InAppsRewardPanel;
class UIHandler;
}  // namespace Velto::Runeclash::UI
namespace Velto::Velto_Runeclash::Skills {
class IResourceController;
}

namespace Velto {

// The shop tutorial's free pack (in the shop screen, hidden until the tutorial shows it): its button grants
// the free bundle directly, with no store purchase, no buy controller and no use counted. A currency item
// adds its count, a skill pack opens its cards (the reveal hears them from the opener), other kinds grant
// nothing; an item whose grant fails is reported and the others still come. Then BuyButtonClicked is
// raised (the tutorial's save point comes after the gift) and the reward panel lists the bundle.
class TutorialPack final : public engine::Component, public engine::di::IInjectable {
public:
    // The catalogue's free bundle.
    static constexpr const char* kProductId = "tutorial_pack";

    // Authored.
    engine::Ref<engine::ui::Button> _button;
    std::vector<engine::Ref<IAPShop::InAppCellItem>> _viewCells;
    // None: the catalogue's free bundle (FreeBundle), taken at injection.
    std::shared_ptr<IAPShop::ChestConfig> _tutorialConfig;
    engine::Ref<Runeclash::UI::InAppsRewardPanel> _inAppsRewardPanel;  // none: the shell's

    engine::Event<> BuyButtonClicked;

    // The catalogue's free bundle (kProductId); none when the catalogue has no such chest.
    static std::shared_ptr<IAPShop::ChestConfig> FreeBundle(const IAPShop::ShopConfig& catalogue);

    void InjectFrom(engine::di::Container& container) override;
    void Construct(IAPShop::ISkillPackOpener* skillPackOpener) { _skillPackOpener = skillPackOpener; }

    // Keeps the resource controller (throws ArgumentNullException("resourceController") for none) and the
    // reward panel (the shell's when none is authored), fills the content lines from the bundle as a chest
    // cell does, and listens to the button (once, however often it is called).
    void Init(Runeclash::UI::UIHandler* shell,
              Velto_Runeclash::Skills::IResourceController* resourceController);
    // The button's action.
    void Take();
    // Whether the bundle holds a skill pack.
    bool HasSkillPack() const;

    const std::vector<std::string>& Reports() const { return _reports; }

    void OnDestroy() override;

private:
    void Grant();

    Velto_Runeclash::Skills::IResourceController* _resourceController = nullptr;
    IAPShop::ISkillPackOpener* _skillPackOpener = nullptr;
    engine::EventHandlerId _clickHandler = 0;
    bool _listening = false;
    std::vector<std::string> _reports;
};

}  // namespace Velto
