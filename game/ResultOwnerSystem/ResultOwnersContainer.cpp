/*
 * Links die holders to board spots, using the die id in a holder's config to find it and the
 * holder pointer stored in a spot to tell where it sits. SpawnOwner has to come before
 * TryDiceRequest, which claims a spot and starts the drop. The holder's Requested event then leads
 * back into DiceReceive, which starts the countdown. A spot's IsFree flag and its owner are
 * changed together throughout, since GetFreeSpot reads the first and DiceReceive and
 * DeactivateOwners search by the second.
 */
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"

#include "engine/di/Container.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/Extension/ListExtension.h"
#include "game/Data/PlayerSave.h"
#include "game/ImplRuneclash/DiceBoardSpot.h"
#include "game/ImplRuneclash/ResultOwnerConfig.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/Cube/CubeAnimator.h"
#include "game/ResultOwnerSystem/RawCubesController.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace ResultOwnerSystem {

namespace {

// A holder without a config reads as die 0, so a lookup by a nonzero id passes over it.
int DiceIdOf(const ResultOwner& owner) {
    return owner.Config() != nullptr ? owner.Config()->DiceId() : 0;
}

}  // namespace

void ResultOwnersContainer::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void ResultOwnersContainer::Construct(Velto::Runeclash::Data::GameBalance* balance,
                                      Velto::DiceConfigsController* diceConfigsController,
                                      Velto::GlobalGameEventBus* eventBus,
                                      Velto::Runeclash::Data::PlayerSave* playerSave) {
    _balance = balance;
    _diceConfigsController = diceConfigsController;
    _eventBus = eventBus;
    _playerSave = playerSave;
}

void ResultOwnersContainer::Init(Player* player) {
    _player = player;
    FreeAllSpots();
    // The flag keeps a repeated Init from subscribing twice. It is set only when there is a bus,
    // which is why OnDestroy can use the bus without a null check.
    if (_eventBus != nullptr && !_subscribed) {
        _eventBus->SubscribeTo(Velto::GameEvent::RoundRequestRestart, this,
                               &ResultOwnersContainer::OnRoundRequestRestart);
        _subscribed = true;
    }
    if (_rawCubesController != nullptr) {
        _rawCubesController->Init(this, _playerSave, _eventBus);
    }
}

void ResultOwnersContainer::FreeAllSpots() {
    for (Velto::Runeclash::DiceBoardSpot* spot : _spots) {
        spot->IsFree = true;
        spot->SetOwner(nullptr);
    }
}

void ResultOwnersContainer::OnRoundRequestRestart(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    FreeAllSpots();
}

void ResultOwnersContainer::SpawnOwner(int diceId) {
    const engine::TemplateRef<ResultOwner>* prefab = nullptr;
    for (const OwnerPrefab& candidate : _resultOwnerPrefabs) {
        if (candidate.DiceId == diceId) {
            prefab = &candidate.Template;
            break;
        }
    }
    if (prefab == nullptr) {
        return;
    }
    // This has to happen before GetPool, because a holder that is still sliding has not been
    // returned and the pool could not hand it out.
    if (ResultOwner* existing = GetOwner(diceId); existing != nullptr && existing->IsLeaving()) {
        // Still sliding off from the last round: back to the pool now, so the pool hands this one out.
        existing->CloseNow();
    }
    ResultOwner& owner = PoolManager::GetPool(*prefab, _spawnPosition);
    // A die that is already registered is only counted. Going on would add a second Requested
    // handler and list the holder twice, and the Cooldown skill would shorten an already shortened
    // interval: 5 s at 20 percent would become 4 s, then 3.2 s.
    if (GetOwner(diceId) != nullptr) {
        ++_ownerCountForBattle;
        return;
    }
    owner.transform().SetParent(&transform(), false);
    owner.transform().SetLocalPosition(_spawnPosition);
    owner.Init(_player, _diceConfigsController, _eventBus, _playerSave);
    // The handler captures the die id rather than the holder, so the landing goes through the same
    // GetOwner lookup as the request.
    const engine::EventHandlerId handler =
        owner.Requested().Add([this, diceId](ResultOwner& /*requested*/) { TryDiceReceive(diceId); });
    _requestedHandlers.push_back({engine::Ref<ResultOwner>(&owner), handler});
    _resultOwners.push_back(&owner);
    ++_ownerCountForBattle;
    ApplyCooldownSkill(owner);
}

void ResultOwnersContainer::ApplyCooldownSkill(ResultOwner& owner) {
    using Velto::Velto_Runeclash::Skills::SkillType;
    if (_selectedSkillsManager == nullptr || !_selectedSkillsManager->IsSkillSelected(SkillType::Cooldown)) {
        return;
    }
    const auto skill = _selectedSkillsManager->GetSpellByType(SkillType::Cooldown);
    // An interval of 5 s and a skill value of 20 give 5 * (1 - 0.2) = 4 s. The factor applies to
    // the holder's current interval, so this runs once, when the holder is registered.
    owner.SetCooldown(owner.Cooldown() * (1.0f - skill->Value() / 100.0f));
    owner.EnabledIndicatorViewerEffect();
}

void ResultOwnersContainer::TryDiceRequest(int diceId) {
    if (ResultOwner* owner = GetOwner(diceId)) {
        DiceRequest(*owner);
    }
}

void ResultOwnersContainer::DiceRequest(ResultOwner& owner) {
    Velto::Runeclash::DiceBoardSpot* spot = GetFreeSpot();
    if (spot == nullptr) {
        PoolManager::SetPool(owner);
        return;
    }
    // The spot is claimed before the event and the drop, so another request made while this die is
    // still falling cannot pick it.
    spot->IsFree = false;
    spot->SetOwner(&owner);
    if (_eventBus != nullptr) {
        _eventBus->DispatchEvent(Velto::GameEvent::RoundUpgradeWait);
    }
    owner.PlayRequestAnimation(*spot);
}

void ResultOwnersContainer::TryDiceReceive(int diceId) {
    if (ResultOwner* owner = GetOwner(diceId)) {
        DiceReceive(*owner);
    }
}

void ResultOwnersContainer::DiceReceive(ResultOwner& owner) {
    // The spot is found by holder pointer, and its position becomes the cube's default before the
    // countdown starts. A holder with no cube skips this step but is still opened and started.
    for (Velto::Runeclash::DiceBoardSpot* spot : _spots) {
        if (spot->ResultOwner() == &owner && owner.GetCube() != nullptr) {
            owner.GetCube()->Animator()->SetDefaultPos(spot->BoardSpot->position());
        }
    }
    owner.Open();
    // Activate starts the countdown task and StartTimer lets it advance; the seconds left do not
    // drop until both are in effect.
    owner.Activate();
    owner.StartTimer();
}

Velto::Runeclash::DiceBoardSpot* ResultOwnersContainer::GetFreeSpot() {
    std::vector<Velto::Runeclash::DiceBoardSpot*> candidates;
    for (Velto::Runeclash::DiceBoardSpot* spot : _spots) {
        if (spot->IsFree && spot->BetterForStart) {
            candidates.push_back(spot);
        }
    }
    // Other spots are considered only once every preferred one is taken. With two preferred spots
    // and four others, the first two dice land on the preferred ones and the third draws among the
    // four.
    if (candidates.empty()) {
        for (Velto::Runeclash::DiceBoardSpot* spot : _spots) {
            if (spot->IsFree) {
                candidates.push_back(spot);
            }
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    ListExtension::Shuffle(candidates, gameObject().world().GetRandom());
    return candidates.front();
}

void ResultOwnersContainer::DeactivateOwners() {
    for (ResultOwner* owner : _resultOwners) {
        for (Velto::Runeclash::DiceBoardSpot* spot : _spots) {
            // Holders resting in the pool are on no spot and are passed over. The spots are not
            // freed here: each stays taken until its holder has slid off and closes.
            if (spot->ResultOwner() == owner) {
                owner->Deactivate();
                owner->PlayHideAnimation(*spot);
            }
        }
    }
    _ownerCountForBattle = 0;
}

ResultOwner* ResultOwnersContainer::GetOwner(int id) const {
    // The search follows registration order and the first match wins.
    for (ResultOwner* owner : _resultOwners) {
        if (DiceIdOf(*owner) == id) {
            return owner;
        }
    }
    return nullptr;
}

int ResultOwnersContainer::GetSpawnCount(int diceId, int index) const {
    const ResultOwner* owner = GetOwner(diceId);
    if (owner == nullptr || owner->Config() == nullptr) {
        return 0;
    }
    return owner->Config()->GetSpawnCount(index);
}

void ResultOwnersContainer::ShowRawCube(const Velto::Runeclash::Data::DiceConfig& dice,
                                        IRawCubeImage& rawImage,
                                        const engine::render::RenderTexturePtr& renderTexture,
                                        const Velto::DiceUpgradeConfigBase* upgrade) {
    if (_rawCubesController == nullptr || _diceConfigsController == nullptr) {
        return;
    }
    bool known = false;
    // The preview is shown only if the id appears in the configuration list, so an unknown die
    // leaves the image untouched.
    for (const auto& data : _diceConfigsController->DiceConfigsDatas()) {
        known = known || data.Id() == dice.Id;
    }
    if (known) {
        _rawCubesController->ShowRawCube(dice, upgrade, rawImage, renderTexture);
    }
}

void ResultOwnersContainer::HideRawCubes() {
    if (_rawCubesController != nullptr) {
        _rawCubesController->HideRawCubes();
    }
}

void ResultOwnersContainer::OnDestroy() {
    // The handlers capture this container, so they must be removed from holders that outlive it. A
    // holder that is already gone yields null and is skipped.
    for (const Listener& listener : _requestedHandlers) {
        if (ResultOwner* owner = listener.owner.Get()) {
            owner->Requested().Remove(listener.handler);
        }
    }
    _requestedHandlers.clear();
    if (_subscribed) {
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundRequestRestart, this,
                                   &ResultOwnersContainer::OnRoundRequestRestart);
        _subscribed = false;
    }
}

}  // namespace ResultOwnerSystem
