#pragma once

#include "engine/core/Event.h"

// What the two sides ask of the screen shell: the revive screen (shown when the player's tower falls while
// the revive is on offer) with its two answers, the battle screen, and the battle screen's skill feedback
// object.
class IPlayersScreens {
public:
    virtual ~IPlayersScreens() = default;

    virtual void ShowRevive() = 0;
    virtual void ShowBattle() = 0;
    virtual void EnabledObjectSkillFeedback(bool enabled) = 0;
    // The player took the revive.
    virtual engine::Event<>& RewardGeted() = 0;
    // The player declined the revive, or its countdown ran out.
    virtual engine::Event<>& OnClickCloseButton() = 0;
};
