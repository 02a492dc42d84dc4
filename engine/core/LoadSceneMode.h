#pragma once

namespace engine {

enum class LoadSceneMode {
    Single,    // unloads every loaded scene (but the one that survives loads) first
    Additive,  // keeps the loaded scenes
};

}  // namespace engine
