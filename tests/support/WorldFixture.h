#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace testing_support {

// A fresh world per test with a fixed seed, stepped at 60 frames a second.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit WorldFixture(engine::WorldOptions options = {})
        : _world(std::make_unique<engine::World>(options)) {}

    // The world ends here, before the members of derived fixtures that its components may still use.
    // A derived TearDown should call this one last.
    void TearDown() override { _world.reset(); }

    engine::World& world() { return *_world; }
    void Step(int frames = 1) { _world->StepFrames(frames, kDt); }
    void StepSeconds(float seconds) { _world->StepSeconds(seconds, kDt); }

private:
    std::unique_ptr<engine::World> _world;
};

}  // namespace testing_support
