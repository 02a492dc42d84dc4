/*
 * Checks that objects which move, or are created, from inside OnDisable or OnDestroy do not break
 * the teardown of the tree around them. Pooled reparents its own object during a callback, while
 * Recorder supplies the other log entries and runs code given to it. The tests share one pattern:
 * build a tree, step once so that start-up calls are over, clear the log, then destroy or
 * deactivate the parent. The exact order in the log shows that no call was lost or doubled, and
 * the Refs and scene lookups show that nothing outlived the teardown.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/WorldFixture.h"

using core_test::Recorder;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Goes back to its pool (a live object elsewhere, or its scene's root) from one of its calls, as pooled
// objects do.
class Pooled : public engine::Component {
public:
    enum class When { OnDisable, OnDestroy };

    // A null pool stands for the scene root, since SetParent(nullptr) makes the object a root.
    Pooled(std::vector<std::string>& log, When when, engine::Transform* pool)
        : _log(log), _when(when), _pool(pool) {}

    // The entry is written before the move, so the log shows when the call came and not where the
    // object went. The move takes the object out of its parent while the parent's children are
    // still being called.
    void OnDisable() override {
        _log.push_back(name() + ":OnDisable");
        if (_when == When::OnDisable) {
            transform().SetParent(_pool);
        }
    }
    void OnDestroy() override {
        _log.push_back(name() + ":OnDestroy");
        if (_when == When::OnDestroy) {
            transform().SetParent(_pool);
        }
    }

private:
    std::vector<std::string>& _log;
    When _when;
    engine::Transform* _pool;
};

struct MoveCase {
    const char* label;
    Pooled::When when;
    // When true, the object becomes a root of its scene and the pool object goes unused.
    bool toSceneRoot;
};

class TreeChangeTest : public testing_support::WorldFixture, public testing::WithParamInterface<MoveCase> {
protected:
    // The fixed step is far longer than the few frames run here, which keeps fixed updates out of
    // the expected logs.
    TreeChangeTest() : WorldFixture(engine::WorldOptions{.fixedDeltaTime = 1000.0f}) {}
    std::vector<std::string> log;
};

TEST_P(TreeChangeTest, AChildThatLeavesDuringDestructionMakesNoSiblingMissItsCallsAndIsFreed) {
    GameObject& pool = GameObject::Create("pool");
    engine::Transform* target = GetParam().toSceneRoot ? nullptr : &pool.transform();
    GameObject& parent = GameObject::Create("parent");
    GameObject& leaver = parent.CreateChild("leaver");
    leaver.AddComponent<Pooled>(log, GetParam().when, target);
    // A child below the leaver shows that its whole subtree goes through the teardown with it.
    leaver.CreateChild("leaver's child").AddComponent<Recorder>(log, "grandchild");
    parent.CreateChild("next").AddComponent<Recorder>(log, "next");
    parent.CreateChild("last").AddComponent<Recorder>(log, "last");
    // The Ref turns false once its object is freed, whereas the plain reference would dangle and
    // could not be tested.
    Ref<GameObject> leaverRef(&leaver);
    Step();
    log.clear();

    engine::Object::Destroy(&parent);
    Step();
    // Every OnDisable in the tree comes before the first OnDestroy, and both passes go depth
    // first. The leaver and its child keep their place in each pass even after the leaver has
    // moved away in the first.
    EXPECT_THAT(log,
                ElementsAre("leaver:OnDisable", "grandchild:OnDisable", "next:OnDisable", "last:OnDisable",
                            "leaver:OnDestroy", "grandchild:OnDestroy", "next:OnDestroy", "last:OnDestroy"));
    EXPECT_FALSE(leaverRef);
    // Moving out does not rescue the leaver: it was part of the destroyed tree, so the pool ends
    // up empty.
    EXPECT_EQ(pool.transform().childCount(), 0);
    std::vector<std::string> roots;
    for (GameObject* root : world().Scenes().GetActiveScene()->GetRootGameObjects()) {
        roots.push_back(root->name());
    }
    // In the scene root cases the leaver would show up here as a second root if it had survived.
    EXPECT_THAT(roots, ElementsAre("pool"));
    EXPECT_EQ(world().Scenes().GetActiveScene()->rootCount(), 1);  // no dead root left behind either
}

// Crosses both callbacks with both destinations. The label becomes the end of the test's name, so
// it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moves, TreeChangeTest,
    testing::Values(MoveCase{"ToAPoolInOnDisable", Pooled::When::OnDisable, false},
                    MoveCase{"ToAPoolInOnDestroy", Pooled::When::OnDestroy, false},
                    MoveCase{"ToTheSceneRootInOnDisable", Pooled::When::OnDisable, true},
                    MoveCase{"ToTheSceneRootInOnDestroy", Pooled::When::OnDestroy, true}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.label); });

class TreeChangeLifecycleTest : public testing_support::WorldFixture {
protected:
    TreeChangeLifecycleTest() : WorldFixture(engine::WorldOptions{.fixedDeltaTime = 1000.0f}) {}
    std::vector<std::string> log;
};

TEST_F(TreeChangeLifecycleTest, AChildThatLeavesWhenItsParentIsDeactivatedMakesNoSiblingMissOnDisable) {
    GameObject& pool = GameObject::Create("pool");
    GameObject& parent = GameObject::Create("parent");
    parent.CreateChild("leaver").AddComponent<Pooled>(log, Pooled::When::OnDisable, &pool.transform());
    parent.CreateChild("next").AddComponent<Recorder>(log, "next");
    Step();
    log.clear();

    // Deactivation makes its calls at once, with no Step needed. Nothing is destroyed here, so the
    // leaver stays in the pool as its one child.
    parent.SetActive(false);
    EXPECT_THAT(log, ElementsAre("leaver:OnDisable", "next:OnDisable"));
    EXPECT_EQ(pool.transform().childCount(), 1);
}

TEST_F(TreeChangeLifecycleTest, AChildMadeInADyingParentsOnDestroyGetsEveryCallInPairs) {
    GameObject& parent = GameObject::Create("parent");
    Recorder& dying = parent.AddComponent<Recorder>(log, "parent");
    Ref<GameObject> late;
    // The lambda holds references to locals, which is fine because the parent dies in the Step
    // below, while they are still in scope.
    dying.onDestroy = [&] {
        GameObject& child = parent.CreateChild("late");
        child.AddComponent<Recorder>(log, "late");
        late = Ref<GameObject>(&child);
    };
    Step();
    log.clear();

    engine::Object::Destroy(&parent);
    Step();
    // The late child is woken and enabled although its parent is already in OnDestroy, so its
    // OnDisable and OnDestroy have calls to pair with.
    EXPECT_THAT(log, ElementsAre("parent:OnDisable", "parent:OnDestroy", "late:Awake", "late:OnEnable",
                                 "late:OnDisable", "late:OnDestroy"));
    EXPECT_FALSE(late);
    EXPECT_EQ(world().Scenes().FindGameObject("late", true), nullptr);
}

TEST_F(TreeChangeLifecycleTest, AnObjectMovedIntoADyingTreeGetsItsCallsBeforeItIsFreed) {
    GameObject& parent = GameObject::Create("parent");
    Recorder& dying = parent.AddComponent<Recorder>(log, "parent");
    GameObject& stray = GameObject::Create("stray");
    stray.AddComponent<Recorder>(log, "stray");
    // The stray was never passed to Destroy. It dies only because it is below the parent by the
    // time the tree is freed.
    dying.onDestroy = [&] { stray.transform().SetParent(&parent.transform()); };
    Step();
    log.clear();

    engine::Object::Destroy(&parent);
    Step();
    // The stray still gets its normal frame, as the teardown runs after LateUpdate. The parent,
    // already marked by Destroy, gets no Update in that frame.
    EXPECT_THAT(log, ElementsAre("stray:Update", "stray:LateUpdate", "parent:OnDisable", "parent:OnDestroy",
                                 "stray:OnDisable", "stray:OnDestroy"));
    EXPECT_EQ(world().Scenes().FindGameObject("stray", true), nullptr);
}

}  // namespace
