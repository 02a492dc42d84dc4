/*
 * Gives round events a readable name: the text from GameEventName, or the base bus's own name when
 * that text is empty.
 */
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto {

GlobalGameEventBus::GlobalGameEventBus() = default;

std::string GlobalGameEventBus::EventName(GameEvent e) const {
    const std::string_view name = GameEventName(e);
    return name.empty() ? Utility::EventBusBase<GameEvent>::EventName(e) : std::string(name);
}

}  // namespace Velto
