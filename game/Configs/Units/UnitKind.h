#pragma once

namespace Velto::Runeclash::Data {

// How a unit template fights: in close combat or by firing bullets.
enum class UnitKind {
    Melee = 0,
    Range = 1,
};

}  // namespace Velto::Runeclash::Data
