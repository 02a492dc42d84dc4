#pragma once

#include <memory>
#include <vector>

#include "game/Buff/IBuffable.h"

class Unit;

namespace Velto {

class UnitVfxsContainer;

// A unit's buffs, one receiver per unit object: at most one buff of each kind, in order of first arrival;
// Update ticks them and drops those that have run out; Reset drops all. The enter and exit effects of each
// kind (stun holding the unit, their looping effects) belong to the buff rules built on this receiver.
class UnitBuffReceiver final : public IBuffable {
public:
    UnitBuffReceiver(UnitVfxsContainer* vfxContainer, Unit* unit);

    void Add(std::shared_ptr<IBuff> newBuff) override;
    void Reset() override;
    void Update() override;
    bool IsActiveBuff(EBuff eBuff) const override;

    const std::vector<std::shared_ptr<IBuff>>& ActiveBuffs() const { return _activeBuffs; }

private:
    void EnterBuff(IBuff& buff);
    void RemoveBuff(IBuff& buff);

    UnitVfxsContainer* _vfxContainer;
    Unit* _unit;
    std::vector<std::shared_ptr<IBuff>> _activeBuffs;
};

}  // namespace Velto
