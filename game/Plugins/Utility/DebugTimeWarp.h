#pragma once

#include "engine/core/Component.h"

namespace Velto::Utility {

// A development marker with no behaviour of its own.
class DebugTimeWarp : public engine::Component {};

}  // namespace Velto::Utility
