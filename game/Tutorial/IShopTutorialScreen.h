#pragma once

#include "engine/core/Event.h"

namespace CoreTutorial {
class ClickStep;
}

namespace Velto {

// What the shop tutorial needs of the shop screen: its free pack, its vertical scrolling, the cells of the
// chest section and the skill-pack reveal's close. The shop screen implements it and hands itself to the
// tutorial controller (SetShopScreen); it must outlive the controller or be replaced first.
class IShopTutorialScreen {
public:
    virtual ~IShopTutorialScreen() = default;

    // Shows the free pack, initialised with the shell and the resource controller.
    virtual void ShowFreePack() = 0;
    // The free pack's click step (the runner's one step); none leaves the runner's step as it is.
    virtual CoreTutorial::ClickStep* FreePackStep() = 0;
    // Whether the free bundle holds a skill pack (whose reveal ends the tutorial).
    virtual bool FreePackHasSkillPack() const = 0;
    // Raised when the free pack is taken, after its items were granted.
    virtual engine::Event<>& FreePackTaken() = 0;
    // Raised when the skill-pack reveal closes.
    virtual engine::Event<>& SkillPackWindowClosed() = 0;
    virtual void SetVerticalScrollEnabled(bool enabled) = 0;
    virtual void SetChestPackCellsInteractable(bool interactable) = 0;
};

}  // namespace Velto
