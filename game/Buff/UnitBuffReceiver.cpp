/*
 * Keeps a unit's active buffs and turns their arrival and departure into visual effects and unit
 * state. Add enters a buff and stores it, Update ticks the list and removes what has expired, and
 * Reset empties it through the same removal path. A tick can call back into this object, for
 * example when its damage kills the unit, so the pass rechecks the list after each tick and parks
 * removed buffs until it ends.
 */
#include "game/Buff/UnitBuffReceiver.h"

#include <algorithm>
#include <utility>

#include <glm/vec3.hpp>

#include "game/Buff/BlockBuff.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Buff/StunBuff.h"
#include "game/Unit/Unit.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace Velto {

namespace {

constexpr glm::vec3 kPoisonSpot{0.0f, 2.0f, 0.0f};
constexpr glm::vec3 kStunSpot{0.0f, 4.0f, 0.0f};
constexpr glm::vec3 kFeet{0.0f, 0.0f, 0.0f};

}  // namespace

UnitBuffReceiver::UnitBuffReceiver(UnitVfxsContainer* vfxContainer, Unit* unit)
    : _vfxContainer(vfxContainer), _unit(unit) {}

void UnitBuffReceiver::Add(std::shared_ptr<IBuff> newBuff) {
    if (!newBuff) {
        return;
    }
    EnterBuff(*newBuff);
    for (std::shared_ptr<IBuff>& held : _activeBuffs) {
        if (held->Equals(*newBuff)) {
            // The replaced buff may be the one whose Update is running now, so it goes to Retire
            // instead of being destroyed here.
            Retire(std::exchange(held, std::move(newBuff)));
            return;
        }
    }
    _activeBuffs.push_back(std::move(newBuff));
}

void UnitBuffReceiver::Reset() {
    while (!_activeBuffs.empty()) {
        RemoveBuff(0, *_activeBuffs.front());
    }
}

void UnitBuffReceiver::Update() {
    if (_activeBuffs.empty()) {
        return;
    }
    if (_unit != nullptr && _unit->CurrentState() == UnitBehaviourState::Die) {
        Reset();
        return;
    }
    _passing = true;
    // The size is read again on each turn, so a buff appended by a tick is itself ticked in this
    // pass.
    for (std::size_t index = 0; index < _activeBuffs.size(); ++index) {
        IBuff& buff = *_activeBuffs[index];
        buff.Update();
        // A death during the tick can empty the list through Reset, which leaves nothing at this
        // index to look at.
        if (index >= _activeBuffs.size()) {
            break;
        }
        // A tick may have replaced the entry (a skill reacting to the hit): look at what stands there now.
        IBuff& current = *_activeBuffs[index];
        if (!current.Condition()) {
            RemoveBuff(index, current);
            // Steps back because the next buff has moved into this slot. At index 0 the unsigned
            // value wraps to its maximum and the loop's ++ brings it back to 0.
            --index;
        }
    }
    _passing = false;
    _retired.clear();
}

bool UnitBuffReceiver::IsActiveBuff(EBuff eBuff) const {
    return std::any_of(_activeBuffs.begin(), _activeBuffs.end(),
                       [&](const std::shared_ptr<IBuff>& buff) { return buff->Type() == eBuff; });
}

void UnitBuffReceiver::EnterBuff(IBuff& buff) {
    if (auto* poison = dynamic_cast<PoisonBuff*>(&buff)) {
        if (_vfxContainer != nullptr && poison->Vfx()) {
            _vfxContainer->SpawnVfx(poison->Vfx(), kPoisonSpot);
        }
    } else if (auto* stun = dynamic_cast<StunBuff*>(&buff)) {
        SetUnitState(true);
        if (_vfxContainer != nullptr && stun->Vfx()) {
            _vfxContainer->SpawnVfx(stun->Vfx(), kStunSpot);
        }
    } else if (auto* block = dynamic_cast<BlockBuff*>(&buff)) {
        if (_vfxContainer != nullptr && block->Vfx()) {
            _vfxContainer->SpawnVfx(block->Vfx(), kFeet);
        }
    }
}

// The buff must be the one stored at num: leaving then owns it, which keeps the reference valid
// through the exit effect after the entry is erased.
void UnitBuffReceiver::RemoveBuff(std::size_t num, IBuff& buff) {
    // Off the list first: the exit effect may reach the receiver again.
    std::shared_ptr<IBuff> leaving = std::move(_activeBuffs[num]);
    _activeBuffs.erase(_activeBuffs.begin() + static_cast<std::ptrdiff_t>(num));
    if (auto* poison = dynamic_cast<PoisonBuff*>(&buff)) {
        if (_vfxContainer != nullptr && poison->Vfx()) {
            _vfxContainer->DeactivateVfx(poison->Vfx());
        }
    } else if (auto* stun = dynamic_cast<StunBuff*>(&buff)) {
        SetUnitState(false);
        if (_vfxContainer != nullptr && stun->Vfx()) {
            _vfxContainer->DeactivateVfx(stun->Vfx());
        }
    } else if (auto* block = dynamic_cast<BlockBuff*>(&buff)) {
        if (_vfxContainer != nullptr && block->Vfx()) {
            _vfxContainer->DeactivateVfx(block->Vfx());
        }
    }
    Retire(std::move(leaving));
}

void UnitBuffReceiver::SetUnitState(bool stunned) {
    // A dead unit stays dead: neither a stun given to it nor the end of one (its death's Reset) revives it.
    if (_unit == nullptr || _unit->CurrentState() == UnitBehaviourState::Die) {
        return;
    }
    _unit->SetCurrentState(stunned ? UnitBehaviourState::Waiting : UnitBehaviourState::Idle);
}

void UnitBuffReceiver::Retire(std::shared_ptr<IBuff> buff) {
    // Outside a pass no tick is running on the list, so the reference is simply dropped when this
    // returns.
    if (_passing) {
        _retired.push_back(std::move(buff));
    }
}

}  // namespace Velto
