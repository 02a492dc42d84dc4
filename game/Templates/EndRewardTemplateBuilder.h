#pragma once

#include <vector>

#include "engine/core/TemplateRef.h"

namespace engine {
class Transform;
}
namespace Velto::Runeclash::UI {
class BattleEndRewardPanel;
class ExpirienceObject;
class ExpViewPanel;
}  // namespace Velto::Runeclash::UI

// The end-reward screen and the experience counters, built among the shell's screens. The screen's 3D part
// (the chest with its four models on the chest camera's spot, and the die reveal with one model per die)
// stands at the scene's root, beside the shell; the reward tokens are templates named as the round rewards
// name them.
class EndRewardTemplateBuilder {
public:
    static constexpr const char* kEndRewardName = "EndReward";
    static constexpr const char* kExpViewName = "ExpView";
    static constexpr const char* kPickUpName = "PickUp";
    static constexpr const char* kKeyName = "KeyLock";
    static constexpr const char* kTrackName = "Track";
    static constexpr const char* kTitleName = "NewDiceTitle";
    static constexpr const char* kFadeName = "FadePanel";
    static constexpr const char* kChestName = "RewardChest";
    static constexpr const char* kCubeName = "RewardCube";
    static constexpr int kDiceModels = 5;
    // The chest, the tokens and the die are on this layer, drawn over the screens by a camera of their own
    // that rides on the main camera, and left out of the main camera's picture.
    static constexpr int kRewardLayer = 8;
    static constexpr const char* kModelsCameraName = "RewardModelsCamera";
    // The key's track, in canvas units from the screen's centre.
    static constexpr float kTrackY = -520.0f;
    static constexpr float kTrackHalfWidth = 330.0f;

    // The screen, hidden, under parent; its chest and die reveal at the scene's root.
    static Velto::Runeclash::UI::BattleEndRewardPanel& BuildEndReward(engine::Transform& parent);
    // The counters' strip at the top, hidden: one counter per die, in the balance's die order.
    static Velto::Runeclash::UI::ExpViewPanel& BuildExpView(engine::Transform& parent);
    // The screen steps those counters back when it shows.
    static void LinkCounters(Velto::Runeclash::UI::BattleEndRewardPanel& panel,
                             Velto::Runeclash::UI::ExpViewPanel& counters);

    // TokenGold to TokenYellow: a small coloured body thrown by the chest.
    static const std::vector<engine::TemplateRef<Velto::Runeclash::UI::ExpirienceObject>>& TokenTemplates();
};
