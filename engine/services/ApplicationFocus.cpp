/*
 * Stores the new focus state before raising the change, so a handler that calls HasFocus already
 * sees it.
 */
#include "engine/services/ApplicationFocus.h"

namespace engine::services {

void ApplicationFocus::Set(bool focused) {
    if (focused == _focused) {
        return;
    }
    _focused = focused;
    Changed.Invoke(focused);
}

}  // namespace engine::services
