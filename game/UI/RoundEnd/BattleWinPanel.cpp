/*
 * Supplies the won round's part of the flow in BattleResultPanel: its collaborators, its sound,
 * the rule for holding continue back and a particle effect. InjectFrom resolves what it can and
 * Construct stores it, partly in the base and partly here. The base then calls back during a show,
 * asking ContinueWaitsForLoot before the fade and PlayEffect after it.
 */
#include "game/UI/RoundEnd/BattleWinPanel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleSystem.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::UI {

void BattleWinPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    auto* balance = container.TryResolve<Data::GameBalance>();
    // A missing balance also makes the sounds null, and since Construct tests those first, its
    // exception names "sounds".
    Construct(container.TryResolve<SoundManager>(), balance != nullptr ? balance->Sounds.get() : nullptr,
              balance, container.TryResolve<RoundDataManager>(),
              container.TryResolve<Velto_Runeclash::RoundReward::RewardManager>(),
              container.TryResolve<Velto_Runeclash::Skills::IResourceController>(),
              container.TryResolve<Data::PlayerSave>());
}

void BattleWinPanel::Construct(SoundManager* soundManager, Data::SoundsConfig* sounds,
                               Data::GameBalance* balance, RoundDataManager* roundManager,
                               Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                               Velto_Runeclash::Skills::IResourceController* resourceController,
                               Data::PlayerSave* playerSave) {
    if (soundManager == nullptr) {
        throw engine::di::ArgumentNullException("soundManager");
    }
    if (sounds == nullptr) {
        throw engine::di::ArgumentNullException("sounds");
    }
    if (balance == nullptr) {
        throw engine::di::ArgumentNullException("balance");
    }
    if (roundManager == nullptr) {
        throw engine::di::ArgumentNullException("roundManager");
    }
    if (resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    if (playerSave == nullptr) {
        throw engine::di::ArgumentNullException("playerSave");
    }
    SetCollaborators(soundManager, sounds, balance, rewardManager, resourceController);
    _roundManager = roundManager;
    _playerSave = playerSave;
}

std::string BattleWinPanel::SoundClip() const {
    const Data::GameBalance* balance = Balance();
    // An empty name makes the base skip the sound.
    return balance != nullptr && balance->Sounds != nullptr ? balance->Sounds->BattleWin : std::string();
}

bool BattleWinPanel::ContinueWaitsForLoot() const {
    // At level 1 continue is shown beside the loot offer; from level 2 it stays hidden until the
    // loot is taken. Without a save it is not held back.
    return _playerSave != nullptr && _playerSave->GetCurrentLevel() > 1;
}

void BattleWinPanel::PlayEffect() {
    // The effect is made at the first win that needs it and kept in _vfx for later showings. With
    // neither an effect nor a valid template, the method ends without playing anything.
    if (_vfx.Get() == nullptr && _vfxTemplate.IsValid()) {
        // The quaternion takes w first, so this is no rotation, placed at the origin.
        engine::GameObject& made =
            engine::Instantiate(_vfxTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        _vfx = made.GetComponentInChildren<engine::render::ParticleSystem>(true);
    }
    engine::render::ParticleSystem* vfx = _vfx.Get();
    if (vfx == nullptr) {
        return;
    }
    const float degrees = engine::World::Current().GetRandom().Range(0.0f, 180.0f);
    engine::Transform& t = vfx->transform();
    // Multiplying on the right turns the effect about its own z axis, on top of the rotation it
    // already has: a turn of 30 degrees followed by one of 50 leaves it at 80. The turn is made
    // before Play, so the effect starts at its new angle.
    t.SetLocalRotation(t.localRotation() *
                       glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    vfx->Play();
}

}  // namespace Velto::Runeclash::UI
