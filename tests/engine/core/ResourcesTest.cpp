/*
 * Checks the registry that hands out shared objects by name and type, filled from a value, a
 * shared pointer or a factory. Resources calls name no world: they act on the current one, which
 * the fixture supplies.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "tests/support/WorldFixture.h"

using engine::Resources;

namespace {

struct Settings {
    int frameRate = 30;
};
struct Other {};

class ResourcesTest : public testing_support::WorldFixture {};

TEST_F(ResourcesTest, EveryLoadReturnsTheSameInstance) {
    Resources::Register<Settings>("CoreSettings", Settings{60});
    Settings* first = Resources::Load<Settings>("CoreSettings");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frameRate, 60);
    // Load gives a pointer to the stored object, so a change made through it is seen by every
    // later load.
    first->frameRate = 30;
    EXPECT_EQ(Resources::Load<Settings>("CoreSettings"), first);
    EXPECT_EQ(Resources::Load<Settings>("CoreSettings")->frameRate, 30);
}

TEST_F(ResourcesTest, MissingOrOfAnotherTypeGivesNone) {
    Resources::Register<Settings>("CoreSettings", std::make_shared<Settings>());
    // The name exists but the type differs: the result is null, not a pointer cast to the wrong
    // type.
    EXPECT_EQ(Resources::Load<Other>("CoreSettings"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Missing"), nullptr);
    EXPECT_TRUE(Resources::Unregister("CoreSettings"));
    EXPECT_EQ(Resources::Load<Settings>("CoreSettings"), nullptr);
}

TEST_F(ResourcesTest, FactoryRunsOnceOnFirstLoad) {
    int built = 0;
    // Spelled out as a std::function so the argument is a factory to call later, not a value to
    // store.
    Resources::Register<engine::Template>("Unit", std::function<std::shared_ptr<engine::Template>()>([&] {
                                              ++built;
                                              return std::make_shared<engine::Template>(
                                                  "Unit", [](engine::GameObject&) {});
                                          }));
    EXPECT_EQ(built, 0);
    auto* a = Resources::Load<engine::Template>("Unit");
    auto* b = Resources::Load<engine::Template>("Unit");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "Unit");
}

TEST_F(ResourcesTest, EachWorldHasItsOwn) {
    Resources::Register<Settings>("CoreSettings", Settings{});
    {
        // Current while the block lasts, so the same name is looked up in an empty registry.
        engine::World other;
        EXPECT_EQ(Resources::Load<Settings>("CoreSettings"), nullptr);
    }
    EXPECT_NE(Resources::Load<Settings>("CoreSettings"), nullptr);
}

}  // namespace
