#pragma once

#include "game/Buff/IBuffable.h"

namespace Velto {

// A tower's buff receiver: towers ignore every buff.
class TowerBuffReceiver final : public IBuffable {
public:
    void Add(std::shared_ptr<IBuff>) override {}
    void Reset() override {}
    void Update() override {}
    bool IsActiveBuff(EBuff) const override { return false; }
};

}  // namespace Velto
