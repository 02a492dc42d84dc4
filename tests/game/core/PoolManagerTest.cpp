/*
 * Checks a static pool that keeps inactive game objects in lists keyed by name. GetPool hands out
 * the most recently returned instance, or makes one from the template when none waits; SetPool
 * deactivates an instance and stores it under its name, or destroys it if that name has no pool.
 * Because the lists are static, the fixture clears them before and after each test. They do not
 * follow scene loads either, so ClearPool has to accompany a reload or a later take meets a dead
 * object.
 */
#include "game/Pool/PoolManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "support/WorldFixture.h"

namespace {

struct Bullet : engine::Component {
    // Goes to 1 when an instance is made and up by one each time it is taken from the pool again,
    // so a made, returned and retaken bullet shows 2.
    int enables = 0;
    void OnEnable() override { ++enables; }
};
struct Marker : engine::Component {};

// kTilt is the template's own rotation and kTurn the one passed to GetPool. They differ so that a
// test can tell which of them was applied.
const glm::quat kTilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f));
const glm::quat kTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));

engine::Template BulletTemplate(const std::string& name = "Bullet") {
    // The function furnishes the root of a new instance; kTilt is used when GetPool is given no
    // rotation.
    return engine::Template(
        name, [](engine::GameObject& root) { root.AddComponent<Bullet>(); }, kTilt);
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << "," << actual.y << "," << actual.z;
}
void ExpectNear(const glm::quat& actual, const glm::quat& expected) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped before comparing with 1.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f);
}

class PoolManagerTest : public testing_support::WorldFixture {
protected:
    // The base fixture is constructed before this body and destroyed after the destructor's body,
    // so both calls run while it exists. Without them, objects pooled by one test would be handed
    // out in the next.
    PoolManagerTest() { PoolManager::ClearPool(); }
    ~PoolManagerTest() override { PoolManager::ClearPool(); }
};

TEST_F(PoolManagerTest, AReturnedInstanceIsHandedOutAgainAtTheNewPlace) {
    const engine::Template bullet = BulletTemplate();
    engine::GameObject& first = PoolManager::GetPool(bullet, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(first.name(), "Bullet");
    EXPECT_TRUE(first.activeSelf());
    ExpectNear(first.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    ExpectNear(first.transform().rotation(), kTilt);
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_EQ(PoolManager::PoolCount("Bullet"), 0) << "making an instance leaves the pool empty";
    // Making the first instance registers the name, and that is what lets SetPool keep the object
    // instead of destroying it.
    EXPECT_TRUE(PoolManager::HasPool("Bullet"));

    PoolManager::SetPool(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(PoolManager::PoolCount("Bullet"), 1);

    engine::GameObject& again = PoolManager::GetPool(bullet, glm::vec3(-4.0f, 0.0f, 0.0f), kTurn);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeSelf());
    ExpectNear(again.transform().position(), glm::vec3(-4.0f, 0.0f, 0.0f));
    ExpectNear(again.transform().rotation(), kTurn);
    EXPECT_EQ(again.GetComponent<Bullet>()->enables, 2) << "enabled again when taken";
    EXPECT_EQ(PoolManager::PoolCount("Bullet"), 0);
}

TEST_F(PoolManagerTest, TheMostRecentlyReturnedComesFirst) {
    const engine::Template bullet = BulletTemplate();
    engine::GameObject& a = PoolManager::GetPool(bullet, glm::vec3(0.0f));
    engine::GameObject& b = PoolManager::GetPool(bullet, glm::vec3(0.0f));
    ASSERT_NE(&a, &b);
    PoolManager::SetPool(a);
    PoolManager::SetPool(b);
    // The order is last in, first out: b was returned after a and comes back before it.
    EXPECT_EQ(&PoolManager::GetPool(bullet, glm::vec3(0.0f)), &b);
    EXPECT_EQ(&PoolManager::GetPool(bullet, glm::vec3(0.0f)), &a);
}

TEST_F(PoolManagerTest, AnInstanceReturnedTwiceWaitsOnce) {
    const engine::Template bullet = BulletTemplate();
    engine::GameObject& a = PoolManager::GetPool(bullet, glm::vec3(0.0f));
    Bullet& component = *a.GetComponent<Bullet>();
    PoolManager::SetPool(a);
    PoolManager::SetPool(a);
    // A component or transform leads to its game object, which is already waiting, so the count
    // stays 1. The second take below therefore has to make a new instance.
    PoolManager::SetPool(component);  // the same object through one of its components
    PoolManager::SetPool(a.transform());
    EXPECT_EQ(PoolManager::PoolCount("Bullet"), 1);
    EXPECT_EQ(&PoolManager::GetPool(bullet, glm::vec3(0.0f)), &a);
    EXPECT_NE(&PoolManager::GetPool(bullet, glm::vec3(0.0f)), &a) << "no second owner of one object";
}

TEST_F(PoolManagerTest, ReturningWithoutAPoolDestroysTheWholeObject) {
    const engine::Template bullet = BulletTemplate();
    engine::GameObject& stray = engine::GameObject::Create("Stray");
    PoolManager::SetPool(stray);
    // No Step has run since the return, so the object counts as dead as soon as SetPool is done.
    EXPECT_FALSE(stray.IsAlive());

    engine::GameObject& byTransform = engine::GameObject::Create("Stray");
    PoolManager::SetPool(byTransform.transform());
    EXPECT_FALSE(byTransform.IsAlive());

    engine::GameObject& taken = PoolManager::GetPool(bullet, glm::vec3(0.0f));
    PoolManager::ClearPool();
    // Returning a component acts on its whole object, which is destroyed here because the name was
    // forgotten while the object was out.
    PoolManager::SetPool(*taken.GetComponent<Bullet>());
    EXPECT_FALSE(taken.IsAlive()) << "after ClearPool the name has no pool";
    Step();
}

TEST_F(PoolManagerTest, TemplatesWithOneNameShareAPool) {
    const engine::Template bullet = BulletTemplate("Shot");
    const engine::Template marker("Shot", [](engine::GameObject& root) { root.AddComponent<Marker>(); });
    engine::GameObject& made = PoolManager::GetPool(marker, glm::vec3(0.0f));
    PoolManager::SetPool(made);
    engine::GameObject& taken = PoolManager::GetPool(bullet, glm::vec3(0.0f));
    // Only the name is compared, so a request for the bullet template gets an object with a
    // Marker. Templates with different contents need different names.
    EXPECT_EQ(&taken, &made);
    EXPECT_NE(taken.GetComponent<Marker>(), nullptr);
}

TEST_F(PoolManagerTest, ComponentAndObjectFormsShareOnePool) {
    const engine::TemplateRef<Bullet> bullet(BulletTemplate());
    Bullet& made = PoolManager::GetPool(bullet, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(made.gameObject().name(), "Bullet");
    ExpectNear(made.transform().rotation(), kTilt);

    PoolManager::SetPool(made);
    engine::GameObject& asObject = PoolManager::GetPool(bullet.get(), glm::vec3(0.0f));
    EXPECT_EQ(&asObject, &made.gameObject()) << "the object of a stored component";

    PoolManager::SetPool(asObject);
    Bullet& asComponent = PoolManager::GetPool(bullet, glm::vec3(2.0f, 0.0f, 0.0f), kTurn);
    EXPECT_EQ(&asComponent, &made) << "the component of a stored object";
    ExpectNear(asComponent.transform().rotation(), kTurn);

    PoolManager::SetPool(asComponent.gameObject());
    // The waiting object has a Bullet but no Marker. The take has to fail without removing it, or
    // the object would be lost to later callers.
    EXPECT_THROW(PoolManager::GetPoolFirst<Marker>("Bullet", glm::vec3(0.0f), kTurn), std::logic_error);
    EXPECT_EQ(PoolManager::PoolCount("Bullet"), 1) << "a failed take leaves the pool as it was";
}

TEST_F(PoolManagerTest, PreLaunchFillsThePoolUnderTheContainer) {
    const engine::Template bullet = BulletTemplate();
    engine::GameObject& container = engine::GameObject::Create("Bullets");
    container.transform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    PoolManager::PoolPreLaunch(bullet, 3, &container.transform());
    EXPECT_EQ(PoolManager::PoolCount("Bullet"), 3);
    ASSERT_EQ(container.transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& child = container.transform().GetChild(i).gameObject();
        EXPECT_EQ(child.name(), "Bullet");
        EXPECT_FALSE(child.activeSelf());
        // The container stands at x = 10, yet the child's world position is zero, so the
        // container's offset is not added.
        ExpectNear(child.transform().position(), glm::vec3(0.0f));  // made at the origin
        // The constructor takes w first, so this is the identity: pre-launched instances do not
        // get the template's kTilt.
        ExpectNear(child.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }

    engine::GameObject& taken = PoolManager::GetPool(bullet, glm::vec3(1.0f));
    // Children are indexed in the order they were made and each new one goes to the front of the
    // pool, so index 2 of 3 is taken first.
    EXPECT_EQ(&taken, &container.transform().GetChild(2).gameObject()) << "the last made is the head";
    EXPECT_EQ(taken.transform().parent(), &container.transform()) << "it keeps its parent";
    ExpectNear(taken.transform().position(), glm::vec3(1.0f));

    const engine::TemplateRef<Bullet> typed(BulletTemplate("Typed"));
    PoolManager::PoolPreLaunch(typed, 2, nullptr);
    EXPECT_EQ(PoolManager::PoolCount("Typed"), 2);
    EXPECT_NE(&PoolManager::GetPool(typed, glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(PoolManager::PoolCount("Typed"), 1);
}

TEST_F(PoolManagerTest, TakingTheHeadOfAMissingOrEmptyPoolFails) {
    EXPECT_THROW(PoolManager::GetPoolFirst("Nothing", glm::vec3(0.0f), kTurn), std::out_of_range);
    PoolManager::GetPool(BulletTemplate(), glm::vec3(0.0f));
    // The instance made above is still out, so the pool exists but is empty. GetPoolFirst gets
    // only a name and no template, so it throws in this case just as for a missing pool.
    EXPECT_THROW(PoolManager::GetPoolFirst("Bullet", glm::vec3(0.0f), kTurn), std::out_of_range);
    EXPECT_THROW(PoolManager::GetPoolFirst<Bullet>("Bullet", glm::vec3(0.0f), kTurn), std::out_of_range);
}

TEST_F(PoolManagerTest, AnItemOfAnUnloadedSceneIsAnErrorWhenHandedOut) {
    world().Scenes().AddToBuildList("Battle", {});
    world().Scenes().LoadScene("Battle");
    const engine::Template bullet = BulletTemplate();
    // Taken and returned at once, so the object is waiting in the pool when the reload destroys
    // it.
    PoolManager::SetPool(PoolManager::GetPool(bullet, glm::vec3(0.0f)));
    world().Scenes().LoadScene("Battle");  // reloaded without ClearPool
    // The dead object still heads the list. The take throws instead of skipping it and making a
    // new one.
    EXPECT_THROW(PoolManager::GetPool(bullet, glm::vec3(0.0f)), std::logic_error);

    // Clearing drops the dead entry, so the next take makes a live instance.
    PoolManager::ClearPool();
    EXPECT_TRUE(PoolManager::GetPool(bullet, glm::vec3(0.0f)).IsAlive());
}

}  // namespace
