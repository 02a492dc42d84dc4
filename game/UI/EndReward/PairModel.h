#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Velto::Runeclash::UI {

// One chest model: its body and its cap, shown together.
struct PairModel {
    engine::Ref<engine::GameObject> Body;
    engine::Ref<engine::GameObject> Cap;
};

}  // namespace Velto::Runeclash::UI
