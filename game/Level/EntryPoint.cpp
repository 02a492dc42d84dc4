#include "game/Level/EntryPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/di/ArgumentNullException.h"
#include "game/CameraController/CamShaker.h"
#include "game/ads/ZerboRewardInterHandler.h"

namespace {

template <class T>
T* Required(T* argument, const char* paramName) {
    if (argument == nullptr) {
        throw engine::di::ArgumentNullException(paramName);
    }
    return argument;
}

}  // namespace

void EntryPoint::Construct(Velto::Runeclash::Data::GameBalance* balance,
                           Velto::ZerboRewardInterHandler* rewardHandler,
                           Velto::DiceConfigsController* diceConfigsController,
                           Velto::Velto_Runeclash::Skills::SkillManager* spellManager,
                           Velto::Velto_Runeclash::Skills::SkillCreator* spellCreator, Level* level,
                           PlayersContainer* charactersContainer, PlayerInput* playerInput,
                           Velto::Runeclash::UI::UIHandler* uIHandler,
                           ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                           Velto::Runeclash::Data::PlayerSave* playerSave,
                           Velto::IAPShop::ShopInitializer* shopInitializer) {
    // In the order of the full list: balance, rewardHandler, diceConfigsController, spellManager,
    // spellCreator, level, charactersContainer, playerInput, uIHandler, resultOwnersContainer, playerSave,
    // shopInitializer. Each collaborator takes its place there as it joins.
    _balance = Required(balance, "balance");
    _rewardHandler = Required(rewardHandler, "rewardHandler");
    _rewardHandlerLife = _rewardHandler->LifeToken();
    _diceConfigsController = Required(diceConfigsController, "diceConfigsController");
    _spellManager = Required(spellManager, "spellManager");
    _spellCreator = Required(spellCreator, "spellCreator");
    _level = Required(level, "level");
    _playersContainer = Required(charactersContainer, "charactersContainer");
    _playerInput = Required(playerInput, "playerInput");
    _uiHandler = Required(uIHandler, "uIHandler");
    _resultOwnersContainer = Required(resultOwnersContainer, "resultOwnersContainer");
    _playerSave = Required(playerSave, "playerSave");
    _shopInitializer = Required(shopInitializer, "shopInitializer");
}

void EntryPoint::Start() {
    // What the steps create without a parent belongs to this scene, even before it becomes the active one.
    engine::SceneManager::BuildTarget target(gameObject().world().Scenes(), gameObject().scene());

    // 1: all skills.
    _spellManager->AddSpell(_spellCreator->CreateAll());
    // 2: the dice configurations.
    _diceConfigsController->Init();
    // 3: the ads wrapper.
    _rewardHandler->Init(_balance, _playerSave);
    // 4: the level: the era looks and the list of level balances.
    _level->Init(_balance->Environment.get(), _balance->Levels);
    // 5: the players: both towers built, the player and the enemy AI initialised.
    _playersContainer->Init(_balance->Environment.get(), _resultOwnersContainer);
    // 6: the board.
    _resultOwnersContainer->Init(_playersContainer->GetPlayer());
    // 7: the screen shell.
    _uiHandler->Init(_level);
    // 8: the camera shaker, on the battle camera (a scene without one has nothing to shake).
    if (auto* shaker = gameObject().world().Scenes().FindObjectOfType<Velto::CamShaker>()) {
        shaker->Init(*_playersContainer);
    }
    // 9: the shop (ShopInitializer.Init).
    _shopInitializer->Init();
    // 10: the input: every action of the game scene's own PlayerInput.
    _playerInput->Enable();
    // 11: the first round.
    _level->Start();
    _initialized = true;
}

void EntryPoint::OnDestroy() {
    // The ads wrapper's tear-down: its subscriptions to the advertising service.
    if (_rewardHandler != nullptr && !_rewardHandlerLife.expired()) {
        _rewardHandler->OnDestroy();
    }
}
