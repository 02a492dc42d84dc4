#include "game/Utils/GlobalGameEventBus.h"

namespace Velto {

GlobalGameEventBus::GlobalGameEventBus() = default;

}  // namespace Velto
