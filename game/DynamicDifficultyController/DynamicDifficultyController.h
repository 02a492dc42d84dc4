#pragma once

#include <memory>

#include <any>

#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"
#include "game/Core/Singleton.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class GlobalGameEventBus;
}
namespace Velto::Runeclash::Data {
class PlayerSave;
}
class GameSettings;
namespace Velto {
class ZerboRewardInterHandler;
}

// The difficulty modifier, saved in the settings ("DifficultyModifier"): from level index 3 on, a loss lowers
// it by one and a first-attempt win without a revive raises it by one (at index 3 every such win does). Each
// point adds 8 % to every enemy's health.
class DynamicDifficultyController final : public Singleton<DynamicDifficultyController>,
                                          public engine::di::IInjectable {
public:
    static constexpr float _percentRation = 0.08f;
    static constexpr int _levelEnableLogic = 3;
    static constexpr const char* kDifficultyModifierParam = "DifficultyModifier";

    DynamicDifficultyController() = default;

    // Runs the injection method below (its collaborators are resolved where they are complete).
    void InjectFrom(engine::di::Container& container) override;

    // When the game scene's container has been built: the saved modifier, and the round subscriptions.
    void Inject(GameSettings* gameSettings, Velto::GlobalGameEventBus* eventBus,
                Velto::Runeclash::Data::PlayerSave* playerSave);
    // The advertising wrapper whose revive reward marks a round as revived (optional).
    // The wrapper whose RewardReceived under the revive's placement marks the round as revived; the game
    // scene's own when injected. It may go before this singleton.
    void SetRewardAdvertising(Velto::ZerboRewardInterHandler* advertising);

    int DifficultyModifier() const { return _difficultyModifier; }
    // 1 + 0.08 x modifier.
    float HealthFactor() const { return 1.0f + _percentRation * static_cast<float>(_difficultyModifier); }
    int Attempt() const { return _attempt; }
    bool UseReviveReward() const { return _useReviveReward; }

    void OnDestroy() override;

private:
    void OnRoundStarted(Velto::GameEvent e, const std::any& payload);
    void OnRoundEnded(Velto::GameEvent e, const std::any& payload);
    void OnReviveRewardReceived() { _useReviveReward = true; }
    void Unsubscribe();

    int _difficultyModifier = 0;
    int _attempt = 0;
    int _currentLevel = 0;
    bool _useReviveReward = false;
    GameSettings* _gameSettings = nullptr;
    Velto::GlobalGameEventBus* _eventBus = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    Velto::ZerboRewardInterHandler* _rewardAdvertising = nullptr;
    std::weak_ptr<const void> _rewardAdvertisingLife;
    engine::EventHandlerId _rewardHandler = 0;
};
