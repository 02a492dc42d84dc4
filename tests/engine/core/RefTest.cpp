/*
 * Checks when a Ref stops giving its target: at once when the target is destroyed, and also when
 * its scene unloads or its world ends. Destroy only begins the destruction, and the memory goes in
 * the next Step, so tests look at handles on both sides of that Step. Others cover handles first
 * taken from a dying object, conversion to a base type and comparison.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/support/WorldFixture.h"

using engine::GameObject;
using engine::Ref;

namespace {

class Health : public engine::Component {};
class BossHealth : public Health {};

class RefTest : public testing_support::WorldFixture {};

TEST_F(RefTest, ReadsAsNoneOnceDestroyedAndStaysSafeAfterTheMemoryIsFreed) {
    GameObject& go = GameObject::Create("unit");
    Health& health = go.AddComponent<Health>();
    Ref<GameObject> object(go);
    Ref<Health> component(health);
    EXPECT_TRUE(object);
    EXPECT_EQ(component.Get(), &health);

    // From here until Step the object is dead but still allocated, and the handles must already
    // read as none.
    engine::Object::Destroy(&go);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);  // components go with their object
    Step();                   // memory freed here
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_TRUE(object == nullptr);
}

TEST_F(RefTest, AHandleFirstTakenAfterDestroyReadsAsNoneAndEarlierOnesStayApart) {
    GameObject& go = GameObject::Create("unit");
    Health& health = go.AddComponent<Health>();
    GameObject& other = GameObject::Create("other");
    Ref<GameObject> otherBefore(other);

    engine::Object::Destroy(&go);
    // Nothing held go or its transform before: their first handles come after destruction began.
    Ref<GameObject> object(go);
    // Using go and health here is valid only because no Step has run since Destroy.
    Ref<engine::Transform> transform(go.transform());
    Ref<Health> component(health);
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(component);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(object == nullptr);

    // A handle taken later shares the token of the one taken first.
    Ref<GameObject> otherAfter(other);
    EXPECT_EQ(otherBefore.Get(), &other);
    EXPECT_TRUE(otherAfter == otherBefore);
    // Frees go; handles to other must not be affected.
    Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(otherAfter);
}

TEST_F(RefTest, ConvertsToBaseAndComparesByTarget) {
    GameObject& go = GameObject::Create("boss");
    BossHealth& boss = go.AddComponent<BossHealth>();
    Ref<BossHealth> derived(boss);
    Ref<Health> base = derived;
    Ref<engine::Component> asComponent = base;
    EXPECT_EQ(base.Get(), &boss);
    EXPECT_TRUE(base == derived);
    EXPECT_TRUE(asComponent == base);
    Ref<Health> none;
    EXPECT_FALSE(none);
    // An empty handle equals no handle that has a live target.
    EXPECT_FALSE(base == none);
}

TEST_F(RefTest, ReadsAsNoneWhenTheSceneUnloadsOrTheWorldEnds) {
    world().Scenes().AddToBuildList("Level", [](engine::Scene&) { GameObject::Create("inLevel"); });
    engine::Scene& level = world().Scenes().LoadScene("Level", engine::LoadSceneMode::Additive);
    Ref<GameObject> inLevel(world().Scenes().FindGameObject("inLevel"));
    ASSERT_TRUE(inLevel);
    // The unload is carried out during the next Step, not by this call.
    world().Scenes().UnloadSceneAsync(level);
    Step();
    EXPECT_FALSE(inLevel);

    Ref<GameObject> survivor;
    {
        engine::World other;  // becomes current for this block
        survivor = &GameObject::Create("elsewhere");
        EXPECT_TRUE(survivor);
    }
    // The handle outlives the world that owned its target. Leaving the block ended that world and
    // made the fixture's world current again.
    EXPECT_FALSE(survivor);
    EXPECT_EQ(&engine::World::Current(), &world());
}

}  // namespace
