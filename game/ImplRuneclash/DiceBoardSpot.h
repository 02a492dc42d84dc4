#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
namespace ResultOwnerSystem {
class ResultOwner;
}

namespace Velto::Runeclash {

// One place on the board for a die: where it rests, a point above it, and the points below and above the
// screen from which it leaves and arrives. Preferred spots are filled first.
class DiceBoardSpot final : public engine::Component {
public:
    DiceBoardSpot() = default;

    void SetOwner(ResultOwnerSystem::ResultOwner* owner) { _resultOwner = owner; }
    ResultOwnerSystem::ResultOwner* ResultOwner() const { return _resultOwner; }

    // Authored.
    engine::Transform* BoardSpot = nullptr;
    engine::Transform* AboveBoardSpot = nullptr;
    engine::Transform* OffscreenLowSpot = nullptr;
    engine::Transform* OffscreenHighSpot = nullptr;
    bool BetterForStart = false;

    bool IsFree = true;

private:
    ResultOwnerSystem::ResultOwner* _resultOwner = nullptr;
};

}  // namespace Velto::Runeclash
