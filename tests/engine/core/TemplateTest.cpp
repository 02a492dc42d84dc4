/*
 * Builds small object trees from templates and checks their names, placement, parentage, callback
 * order and clean-up. The fixture holds one template, unit, whose builder adds recorders that
 * write into the fixture's log; a test instantiates it, may step a frame, then compares the log.
 * Entries from different trees built in one test share that log, so a test clears it before the
 * part it wants to look at alone.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/WorldFixture.h"

using core_test::Recorder;
using engine::GameObject;
using engine::Template;
using engine::TemplateRef;
using testing::ElementsAre;

namespace {

class Marker : public engine::Component {
public:
    int value = 0;
};

// No fixed steps, so the logs show the per-frame calls only.
class TemplateTest : public testing_support::WorldFixture {
protected:
    TemplateTest() : WorldFixture(engine::WorldOptions{.fixedDeltaTime = 1000.0f}) {}
    std::vector<std::string> log;
    // The builder captures this and reaches log only when it runs, so the template must not
    // outlive the fixture. Its SetName call is there to be overruled: the tests expect the
    // template's name on the finished root.
    Template unit{"Unit", [this](GameObject& root) {
                      root.SetName("renamed by the builder");
                      root.AddComponent<Recorder>(log, "root");
                      root.AddComponent<Marker>();
                      GameObject& weapon = root.CreateChild("Weapon");
                      weapon.transform().SetLocalPosition({0, 1, 0});
                      weapon.AddComponent<Recorder>(log, "weapon");
                  }};
};

TEST_F(TemplateTest, BuildsAFreshTreeNamedAfterTheTemplate) {
    GameObject& a = engine::Instantiate(unit, {1, 2, 3}, engine::Transform::Euler({0, 90, 0}));
    GameObject& b = engine::Instantiate(unit, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.name(), "Unit");
    EXPECT_EQ(b.name(), "Unit");
    EXPECT_EQ(a.transform().childCount(), 1);
    EXPECT_EQ(a.transform().GetChild(0).gameObject().name(), "Weapon");
    const glm::vec3 weapon = a.transform().GetChild(0).position();
    // The yaw of 90 degrees leaves the local offset (0, 1, 0) alone, so the weapon stands at (1, 2
    // + 1, 3).
    EXPECT_NEAR(weapon.x, 1.0f, 1e-5f);
    EXPECT_NEAR(weapon.y, 3.0f, 1e-5f);
    EXPECT_NEAR(a.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TemplateTest, EveryComponentOfTheRootCarriesTheTemplatesNameAfterABuilderRename) {
    GameObject& a = engine::Instantiate(unit);
    for (const auto& component : a.components()) {
        EXPECT_EQ(component->name(), "Unit");
    }
    // Renaming to the name it has, then to another, keeps the components with their object.
    a.SetName("Unit");
    // SetName on a component renames the whole object, so its other components read the new name
    // too, and so does one added afterwards.
    a.GetComponent<Marker>()->SetName("Renamed");
    EXPECT_EQ(a.name(), "Renamed");
    for (const auto& component : a.components()) {
        EXPECT_EQ(component->name(), "Renamed");
    }
    EXPECT_EQ(a.AddComponent<Marker>().name(), "Renamed");
}

TEST_F(TemplateTest, WholeTreeExistsAndIsPreparedBeforeAnyAwake) {
    // Starts at -1 so that a hook that never ran differs from one that saw no children.
    int weaponsSeenInAwake = -1;
    Template t{"Probe", [&](GameObject& root) {
                   auto& r = root.AddComponent<Recorder>(log, "root");
                   r.onAwake = [&, &root = root] { weaponsSeenInAwake = root.transform().childCount(); };
                   root.CreateChild("Weapon").AddComponent<Recorder>(log, "weapon");
               }};
    engine::Instantiate(t, {0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr,
                        [&](GameObject& root) { log.push_back("before awake:" + root.name()); });
    EXPECT_EQ(weaponsSeenInAwake, 1);
    EXPECT_THAT(log, ElementsAre("before awake:Probe", "root:Awake", "root:OnEnable", "weapon:Awake",
                                 "weapon:OnEnable"));
}

TEST_F(TemplateTest, TypedFormReturnsTheRootComponent) {
    TemplateRef<Marker> ref(unit);
    Marker& m = engine::Instantiate(ref, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(m.gameObject().name(), "Unit");
    EXPECT_EQ(ref.name(), "Unit");
    // Wrapping a template whose root lacks the component is accepted; the error comes at
    // Instantiate.
    TemplateRef<Marker> bare(Template{"Bare", [](GameObject&) {}});
    EXPECT_THROW(engine::Instantiate(bare), std::logic_error);
    EXPECT_THROW(engine::Instantiate(Template{}), std::invalid_argument);
}

TEST_F(TemplateTest, InstantiatesUnderAParent) {
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({10, 0, 0});
    GameObject& placed = engine::Instantiate(unit, {10, 0, 5}, glm::quat(1, 0, 0, 0), &holder.transform());
    EXPECT_EQ(placed.transform().parent(), &holder.transform());
    // The position passed along with a parent is in world space: (10, 0, 5) under a holder at x =
    // 10 becomes local z = 5.
    EXPECT_NEAR(placed.transform().localPosition().z, 5.0f, 1e-5f);
    GameObject& local = engine::Instantiate(unit, &holder.transform());
    EXPECT_NEAR(local.transform().position().x, 10.0f, 1e-5f);
    EXPECT_EQ(holder.transform().childCount(), 2);
}

TEST_F(TemplateTest, InstantiatedTreeStartsNextFrameAndDiesWhole) {
    GameObject& a = engine::Instantiate(unit);
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("root:Start", "weapon:Start", "root:Update", "weapon:Update",
                                 "root:LateUpdate", "weapon:LateUpdate"));
    log.clear();
    // The log is cleared before Destroy, so callbacks made by the call itself would count as well.
    // No Update may appear for the destroyed tree, and both OnDisable calls precede the first
    // OnDestroy.
    engine::Object::Destroy(&a);
    Step();
    EXPECT_THAT(log, ElementsAre("root:OnDisable", "weapon:OnDisable", "root:OnDestroy", "weapon:OnDestroy"));
}

TEST_F(TemplateTest, ABuilderThatThrowsLeavesNothingBehind) {
    Template broken{"Broken", [this](GameObject& root) {
                        root.AddComponent<Recorder>(log, "broken");
                        throw std::runtime_error("bad template");
                    }};
    // The probe is itself a root and is counted before the failing call, so equal counts mean the
    // half-built root was removed.
    const int roots = GameObject::Create("probe").scene().rootCount();
    EXPECT_THROW(engine::Instantiate(broken), std::runtime_error);
    EXPECT_EQ(world().Scenes().GetActiveScene()->rootCount(), roots);
    // The recorder was attached before the throw, yet no callback, not even OnDestroy, may reach
    // it.
    EXPECT_TRUE(log.empty());
}

}  // namespace
