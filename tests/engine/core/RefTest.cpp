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

    engine::Object::Destroy(&go);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);  // components go with their object
    Step();                   // memory freed here
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_TRUE(object == nullptr);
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
    EXPECT_FALSE(base == none);
}

TEST_F(RefTest, ReadsAsNoneWhenTheSceneUnloadsOrTheWorldEnds) {
    world().Scenes().AddToBuildList("Level", [](engine::Scene&) { GameObject::Create("inLevel"); });
    engine::Scene& level = world().Scenes().LoadScene("Level", engine::LoadSceneMode::Additive);
    Ref<GameObject> inLevel(world().Scenes().FindGameObject("inLevel"));
    ASSERT_TRUE(inLevel);
    world().Scenes().UnloadSceneAsync(level);
    Step();
    EXPECT_FALSE(inLevel);

    Ref<GameObject> survivor;
    {
        engine::World other;  // becomes current for this block
        survivor = &GameObject::Create("elsewhere");
        EXPECT_TRUE(survivor);
    }
    EXPECT_FALSE(survivor);
    EXPECT_EQ(&engine::World::Current(), &world());
}

}  // namespace
