#pragma once

namespace Velto {

// The kinds of timed effect on a unit; a unit holds at most one of each.
enum class EBuff {
    Poisoning = 0,
    Stun = 1,
    Recovery = 2,
    Block = 3,
};

}  // namespace Velto
