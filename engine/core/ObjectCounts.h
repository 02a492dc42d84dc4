#pragma once

#include <cstddef>

namespace engine {

// Objects (game objects and components) constructed and not yet freed, in every world of the program: what a
// long run watches to see that nothing piles up, whether or not it still hangs in a scene.
std::size_t LiveObjectCount();

}  // namespace engine
