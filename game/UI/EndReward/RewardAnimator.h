#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Sequence.h"
#include "game/UI/EndReward/CurrencySettingsData.h"
#include "game/UI/EndReward/PairModel.h"

namespace engine::render {
class ParticleSystem;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
class SoundsConfig;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::RoundReward {
class RoundRewardConfig;
}
namespace Velto::Velto_Runeclash::Skills {
class IResourceController;
}

namespace Velto::Runeclash::UI {

class ExpirienceObject;

// The end reward's chest: Init picks the model of the chest index, Fall drops it onto its spot, Open lifts
// the cap and throws ExpObjectsCount tokens per currency, 50 ms apart, each carrying the currency's last two
// changes / ExpObjectsCount, to the currency's counter; a currency without a counter throws none. After the
// last token the chest hides, unless a new die is to rise out of it. The models are checked when the chest
// wakes (std::invalid_argument unless there are four, each with a body and a cap); an index outside them
// shows no model.
class RewardAnimator final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr int kChestModels = 4;
    static constexpr int kDelayBetweenRewardObj = 50;  // milliseconds
    static constexpr glm::vec3 kTargetScaleChest{1.25f, 0.75f, 1.25f};
    static constexpr glm::vec3 kTargetRotateChestCap{-160.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kLandedPosition{0.0f, 0.225f, 0.0f};

    // Authored.
    std::vector<PairModel> _partChest;
    engine::Ref<engine::Transform> _chestModel;
    engine::Ref<engine::Transform> _chestCap;
    engine::Ref<engine::render::ParticleSystem> _vfx;
    engine::Ref<engine::render::ParticleSystem> _explosionVfx;
    float _moveDuration = 0.8f;

    void InjectFrom(engine::di::Container& container) override;
    // Any may be missing (a test): without a configuration 10 tokens a currency, without a resource
    // controller tokens carry 0, without sounds none play.
    void Construct(Data::SoundsConfig* soundsConfig, Velto_Runeclash::RoundReward::RoundRewardConfig* config,
                   Velto_Runeclash::Skills::IResourceController* resourceController);

    void Awake() override;
    void OnDestroy() override;

    void Init(int chestIndex, std::shared_ptr<Data::DiceConfig> newDice,
              std::vector<CurrencySettingsData> settings);
    // Drops the chest; landed runs once it has landed.
    void Fall(std::function<void()> landed);
    void Open();
    void Hide();
    // Ends once no token is in flight and the chest's own animation is over.
    engine::async::Task<> WaitForAnimationOver();
    bool IsAnimationRunning() const;
    glm::vec3 GetChestModelSpawnPosition() const;

    // The tokens thrown so far in this sequence, in order.
    const std::vector<engine::Ref<ExpirienceObject>>& AnimatedObjects() const { return _animatedObjs; }
    int ChestIndex() const { return _chestIndex; }
    // The game time each token left the chest, in order.
    const std::vector<float>& SpawnTimes() const { return _spawnTimes; }

private:
    engine::async::Task<> SpawnTokens(int run);
    void PlaySound(const std::string& clip) const;
    void KillSequence();

    Data::SoundsConfig* _soundsConfig = nullptr;
    Velto_Runeclash::RoundReward::RoundRewardConfig* _config = nullptr;
    Velto_Runeclash::Skills::IResourceController* _resourceController = nullptr;

    int _chestIndex = 0;
    std::shared_ptr<Data::DiceConfig> _newDice;
    std::vector<CurrencySettingsData> _settings;
    std::vector<engine::Ref<ExpirienceObject>> _animatedObjs;
    std::vector<float> _spawnTimes;
    glm::vec3 _initialPosition{0.0f};
    float _initialScale = 1.0f;
    glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _initialCapRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isChestAnimationPlaying = false;
    engine::tween::Sequence _sequence;
    int _run = 0;  // grows at every Init, so a spawn left from an earlier sequence stops
};

}  // namespace Velto::Runeclash::UI
