#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Data/PlayerSave.h"
#include "game/IAPShop/ShopInitializer.h"
#include "game/Level/Level.h"
#include "game/Players/PlayersContainer.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/SkillManager.h"
#include "game/UI/UIHandler.h"
#include "game/ads/ZerboRewardInterHandler.h"

// The game scene's one initialiser: receives its collaborators by injection and, on its first frame, sets the
// scene's services up in a fixed order, each step finishing before the next. It owns none of them.
class EntryPoint : public engine::Component, public engine::di::Injectable<EntryPoint> {
public:
    // Checks and stores each argument in turn; the first missing one throws ArgumentNullException with its
    // parameter name, after the ones before it have been stored.
    void Construct(Velto::Runeclash::Data::GameBalance* balance,
                   Velto::ZerboRewardInterHandler* rewardHandler,
                   Velto::DiceConfigsController* diceConfigsController,
                   Velto::Velto_Runeclash::Skills::SkillManager* spellManager,
                   Velto::Velto_Runeclash::Skills::SkillCreator* spellCreator, Level* level,
                   PlayersContainer* charactersContainer, PlayerInput* playerInput,
                   Velto::Runeclash::UI::UIHandler* uIHandler,
                   ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                   Velto::Runeclash::Data::PlayerSave* playerSave,
                   Velto::IAPShop::ShopInitializer* shopInitializer);

    // The initialisation order. An error ends it at the failing step; nothing is retried.
    void Start() override;
    void OnDestroy() override;

    bool Initialized() const { return _initialized; }

private:
    Velto::Runeclash::Data::GameBalance* _balance = nullptr;
    Velto::ZerboRewardInterHandler* _rewardHandler = nullptr;
    // The wrapper belongs to the scene's scope, which may end before this object goes.
    std::weak_ptr<const void> _rewardHandlerLife;
    Velto::DiceConfigsController* _diceConfigsController = nullptr;
    Velto::Velto_Runeclash::Skills::SkillManager* _spellManager = nullptr;
    Velto::Velto_Runeclash::Skills::SkillCreator* _spellCreator = nullptr;
    Level* _level = nullptr;
    PlayersContainer* _playersContainer = nullptr;
    PlayerInput* _playerInput = nullptr;
    Velto::Runeclash::UI::UIHandler* _uiHandler = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _resultOwnersContainer = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    Velto::IAPShop::ShopInitializer* _shopInitializer = nullptr;
    bool _initialized = false;
};
