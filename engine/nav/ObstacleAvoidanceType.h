#pragma once

namespace engine::nav {

// How an agent keeps clear of other agents. Every quality other than None uses the same local avoidance.
enum class ObstacleAvoidanceType {
    None,
    LowQuality,
    MediumQuality,
    GoodQuality,
    HighQuality,
};

}  // namespace engine::nav
