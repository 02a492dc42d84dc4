#pragma once

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/IColored.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"

namespace tween_tests {

// An image stand-in: a scene component with a colour.
class FakeImage final : public engine::Component, public engine::IColored {
public:
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& value) override {
        color = value;
        if (writes != nullptr) {
            ++*writes;
        }
    }

    glm::vec4 color{1.0f};
    int* writes = nullptr;  // outlives the component
};

// A colour holder that is not a scene object (a material, say).
class FakeMaterial final : public engine::IColored {
public:
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& value) override { color = value; }

    glm::vec4 color{1.0f};
};

// Frames of a quarter second: every tween time in these tests is a sum of exact binary fractions.
class TweenFixture : public testing_support::WorldFixture {
protected:
    static constexpr float kQuarter = 0.25f;

    void Frame(float realDt = kQuarter) { world().Step(realDt); }
    void Frames(int count, float realDt = kQuarter) { world().StepFrames(count, realDt); }

    engine::Transform& MakeObject(const char* name = "Target") {
        return engine::GameObject::Create(name).transform();
    }
    engine::tween::TweenManager& Manager() { return engine::tween::TweenManager::Current(); }
};

inline void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tween_tests
