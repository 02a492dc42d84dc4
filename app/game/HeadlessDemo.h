#pragma once

#include <cstdint>
#include <ostream>

namespace runeclash {

// A small headless scene: a spawner throws sparks that drift and burn out, a hunter chases and eats them.
// Prints one line per simulated second.
class HeadlessDemo {
public:
    struct Options {
        float seconds = 5.0f;
        std::uint64_t seed = 7;
        float timeScale = 1.0f;
    };

    static int Run(const Options& options, std::ostream& out);
};

}  // namespace runeclash
