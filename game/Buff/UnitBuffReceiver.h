#pragma once

#include <memory>
#include <vector>

#include "game/Buff/IBuffable.h"

class Unit;

namespace Velto {

class UnitVfxsContainer;

// A unit's buffs, one receiver per unit object: at most one buff of each kind, in order of first arrival.
//  - Add plays the newcomer's enter effect, then puts it in place of a buff of the same kind (whose rest is
//    lost, without its exit effect) or appends it.
//  - Update ticks each buff in list order and drops, with its exit effect, one whose Condition fails; a tick
//    that kills the unit ends the pass (the death has emptied the list). A dead unit's buffs all go at its
//    next pass, so a buff given to a dying unit never outlives it.
//  - Reset drops every buff with its exit effect, in list order (a new life and a death call it, so a buff
//    given to a pooled unit goes at its next Init, its effect hidden).
// Effects by kind: poison shows its effect at (0, 2, 0); stun puts the unit in Waiting and shows its effect
// at (0, 4, 0), and its exit puts the unit back in Idle; block shows its effect at the unit's feet; recovery
// shows nothing. A stun never moves a unit out of Die.
class UnitBuffReceiver final : public IBuffable {
public:
    UnitBuffReceiver(UnitVfxsContainer* vfxContainer, Unit* unit);

    void Add(std::shared_ptr<IBuff> newBuff) override;
    void Reset() override;
    void Update() override;
    bool IsActiveBuff(EBuff eBuff) const override;

    // The unit's frame asks this first, so a unit without buffs pays no call.
    bool HasBuffs() const { return !_activeBuffs.empty(); }
    const std::vector<std::shared_ptr<IBuff>>& ActiveBuffs() const { return _activeBuffs; }

private:
    void EnterBuff(IBuff& buff);
    void RemoveBuff(std::size_t num, IBuff& buff);
    void SetUnitState(bool stunned);
    // Keeps a buff taken off the list during a pass alive until the pass ends (it may be the one ticking).
    void Retire(std::shared_ptr<IBuff> buff);

    UnitVfxsContainer* _vfxContainer;
    Unit* _unit;
    std::vector<std::shared_ptr<IBuff>> _activeBuffs;
    std::vector<std::shared_ptr<IBuff>> _retired;
    bool _passing = false;
};

}  // namespace Velto
