#include "game/Buff/UnitBuffReceiver.h"

#include <algorithm>

namespace Velto {

UnitBuffReceiver::UnitBuffReceiver(UnitVfxsContainer* vfxContainer, Unit* unit)
    : _vfxContainer(vfxContainer), _unit(unit) {}

void UnitBuffReceiver::Add(std::shared_ptr<IBuff> newBuff) {
    if (!newBuff) {
        return;
    }
    const bool held = std::any_of(_activeBuffs.begin(), _activeBuffs.end(),
                                  [&](const std::shared_ptr<IBuff>& buff) { return buff->Equals(*newBuff); });
    if (held) {
        return;
    }
    _activeBuffs.push_back(newBuff);
    EnterBuff(*newBuff);
}

void UnitBuffReceiver::Reset() {
    // Taken out first: an exit effect may add or reset again.
    std::vector<std::shared_ptr<IBuff>> leaving;
    leaving.swap(_activeBuffs);
    for (const auto& buff : leaving) {
        RemoveBuff(*buff);
    }
}

void UnitBuffReceiver::Update() {
    if (_activeBuffs.empty()) {
        return;
    }
    const std::vector<std::shared_ptr<IBuff>> ticking = _activeBuffs;
    for (const auto& buff : ticking) {
        buff->Update();
        if (!buff->Condition()) {
            std::erase(_activeBuffs, buff);
            RemoveBuff(*buff);
        }
    }
}

bool UnitBuffReceiver::IsActiveBuff(EBuff eBuff) const {
    return std::any_of(_activeBuffs.begin(), _activeBuffs.end(),
                       [&](const std::shared_ptr<IBuff>& buff) { return buff->Type() == eBuff; });
}

// The kind's enter and exit effects are the buff rules' own; the receiver only keeps the list.
void UnitBuffReceiver::EnterBuff(IBuff&) {}

void UnitBuffReceiver::RemoveBuff(IBuff&) {}

}  // namespace Velto
