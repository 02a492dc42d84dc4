/*
 * Follows components from creation to destruction through the exact sequence of their callbacks.
 * Recorder components write labelled calls to a shared log, and each test alternates an action or
 * a Step with a look at what was logged since the last look. This separates calls made at once,
 * such as Awake on adding or OnDisable on switching off, from those that wait for a frame, such as
 * Start and OnDestroy. Further tests cover hierarchy state, delayed destruction and component
 * searches.
 */
#include <algorithm>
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
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// No fixed steps, so the logs show the per-frame calls only.
class LifecycleTest : public testing_support::WorldFixture {
protected:
    // A fixed step comes due only after 1000 s of game time, far more than these tests run.
    LifecycleTest() : WorldFixture(engine::WorldOptions{.fixedDeltaTime = 1000.0f}) {}
    // Hands over the entries and leaves the log empty, so each check sees only the calls since the
    // previous one. Only the contents are swapped, so the components' references to log stay
    // valid.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    GameObject::Create("a").AddComponent<Recorder>(log, "a");
    // Both calls come from within AddComponent, before any frame has run.
    EXPECT_THAT(TakeLog(), ElementsAre("a:Awake", "a:OnEnable"));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a:Start", "a:Update", "a:LateUpdate"));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a:Update", "a:LateUpdate"));
}

TEST_F(LifecycleTest, CreatedDuringUpdateStartsOnTheNextFrame) {
    auto& spawner = GameObject::Create("spawner").AddComponent<Recorder>(log, "s");
    Step();
    TakeLog();
    spawner.onUpdate = [&] {
        spawner.onUpdate = nullptr;
        GameObject::Create("child").AddComponent<Recorder>(log, "c");
    };
    Step();
    // The child wakes inside the spawner's Update, but it has no Start and so gets no LateUpdate
    // in this frame.
    EXPECT_THAT(TakeLog(), ElementsAre("s:Update", "c:Awake", "c:OnEnable", "s:LateUpdate"));
    Step();
    // Starts come before all updates, so the child's Start stands ahead of the older spawner's
    // Update.
    EXPECT_THAT(TakeLog(), ElementsAre("c:Start", "s:Update", "c:Update", "s:LateUpdate", "c:LateUpdate"));
}

TEST_F(LifecycleTest, DestroyedDuringUpdateGetsNoFurtherCalls) {
    auto& killer = GameObject::Create("killer").AddComponent<Recorder>(log, "k");
    auto& victim = GameObject::Create("victim").AddComponent<Recorder>(log, "v");
    Step();
    TakeLog();
    // A Ref notices that its target was destroyed, which the plain reference victim can't tell.
    engine::Ref<Recorder> handle(victim);
    killer.onUpdate = [&] {
        killer.onUpdate = nullptr;
        engine::Object::Destroy(&victim.gameObject());
        EXPECT_FALSE(handle);  // reads as none at once; the memory lives to the end of the frame
    };
    Step();
    // The killer was created first, so the victim is destroyed before its own Update; its
    // OnDisable and OnDestroy follow once LateUpdate is done.
    EXPECT_THAT(TakeLog(), ElementsAre("k:Update", "k:LateUpdate", "v:OnDisable", "v:OnDestroy"));
    EXPECT_EQ(world().Scenes().FindGameObject("victim"), nullptr);
    EXPECT_EQ(world().pendingDestroyCount(), 0);
}

TEST_F(LifecycleTest, DestroyedBeforeItsFirstFrameNeverStarts) {
    auto& doomed = GameObject::Create("doomed").AddComponent<Recorder>(log, "d");
    // Destroys the component, not its object. It has already been woken and enabled, so it still
    // gets the matching OnDisable and OnDestroy, though no Start.
    engine::Object::Destroy(&doomed);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("d:Awake", "d:OnEnable", "d:OnDisable", "d:OnDestroy"));
}

TEST_F(LifecycleTest, DisablingAParentDisablesTheChildrenAndReactivatingResumes) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(log, "c");
    Step();
    TakeLog();

    parent.SetActive(false);
    // OnDisable comes from SetActive itself, with no Step in between.
    EXPECT_THAT(TakeLog(), ElementsAre("c:OnDisable"));
    // activeSelf is the child's own switch and stays on; activeInHierarchy also takes the
    // ancestors into account.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    Step(3);
    EXPECT_THAT(TakeLog(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("c:OnEnable"));  // no second Awake
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("c:Update", "c:LateUpdate"));  // no second Start
}

// Leaves for another parent while being switched off, as a pooled child going back to its pool does.
class Leaver : public engine::Component {
public:
    // A null away means the object stays where it is and only logs.
    Leaver(std::vector<std::string>& log, std::string label, engine::Transform* away)
        : _log(log), _label(std::move(label)), _away(away) {}
    void OnDisable() override {
        _log.push_back(_label + ":OnDisable");
        if (_away != nullptr) {
            // Takes the object out of the parent's child list while the parent is still going
            // through its children to switch them off.
            transform().SetParent(_away);
        }
    }
    void OnEnable() override { _log.push_back(_label + ":OnEnable"); }

private:
    std::vector<std::string>& _log;
    std::string _label;
    engine::Transform* _away;
};

TEST_F(LifecycleTest, SwitchingOffManyChildrenReachesEachOnceEvenWhenOneLeavesDuringItsCall) {
    for (const int count : {3, 12}) {
        GameObject& away = GameObject::Create("away");
        away.SetActive(false);  // so the children that leave get no further calls
        GameObject& parent = GameObject::Create("parent");
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) {
            const std::string label = "c" + std::to_string(i);
            // Every other child leaves during its OnDisable.
            engine::Transform* leaveTo = i % 2 == 0 ? &away.transform() : nullptr;
            parent.CreateChild(label).AddComponent<Leaver>(log, label, leaveTo);
            expected.push_back(label + ":OnDisable");
        }
        // Gets the creation and first-frame calls out of the way, so the log below starts with the
        // switching off.
        Step();
        TakeLog();

        parent.SetActive(false);
        // Each child appears once and in creation order: none is skipped when an earlier one
        // leaves, and none is called twice.
        EXPECT_EQ(TakeLog(), expected) << count << " children";
        // With 3 children, c0 and c2 leave and c1 stays: 3 / 2 = 1 here and (3 + 1) / 2 = 2 under
        // away.
        EXPECT_EQ(parent.transform().childCount(), count / 2) << count << " children";
        EXPECT_EQ(away.transform().childCount(), (count + 1) / 2) << count << " children";
        // Both are removed and the log emptied, so the next count starts from nothing.
        engine::Object::Destroy(&away);
        engine::Object::Destroy(&parent);
        Step();
        TakeLog();
    }
}

TEST_F(LifecycleTest, ChildInactiveItselfStaysInactiveWhenParentReturns) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(log, "c");
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.activeInHierarchy());
    // The only OnDisable comes from the child's own switch. Turning the parent off and on adds
    // nothing, as the child was inactive all along.
    EXPECT_THAT(TakeLog(), ElementsAre("c:Awake", "c:OnEnable", "c:OnDisable"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject& sleeper = GameObject::Create("sleeper");
    sleeper.SetActive(false);
    // Adding to an inactive object calls nothing, not even Awake; that waits for the activation
    // below.
    sleeper.AddComponent<Recorder>(log, "z");
    Step(2);
    EXPECT_THAT(TakeLog(), IsEmpty());
    sleeper.SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("z:Awake", "z:OnEnable"));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("z:Start", "z:Update", "z:LateUpdate"));
}

// isActiveAndEnabled follows the object's place in the hierarchy however the object and the component came
// to be there: made under an inactive parent, added to an inactive object, switched by an ancestor.
TEST_F(LifecycleTest, ActiveAndEnabledFollowsTheHierarchyHoweverTheObjectGotThere) {
    GameObject& root = GameObject::Create("root");
    root.SetActive(false);
    GameObject& child = root.CreateChild("child");
    auto& early = child.AddComponent<Recorder>(log, "early");
    GameObject& grandchild = child.CreateChild("grandchild");
    EXPECT_FALSE(early.isActiveAndEnabled());
    // The transform is a component too and must give the same answer, although it was there from
    // the object's creation.
    EXPECT_FALSE(child.transform().isActiveAndEnabled());
    EXPECT_FALSE(grandchild.transform().isActiveAndEnabled());

    root.SetActive(true);
    // Added once the hierarchy is active, so late wakes in AddComponent, while early was woken by
    // the activation of root.
    auto& late = grandchild.AddComponent<Recorder>(log, "late");
    EXPECT_TRUE(early.isActiveAndEnabled());
    EXPECT_TRUE(late.isActiveAndEnabled());
    EXPECT_TRUE(grandchild.transform().isActiveAndEnabled());
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("early:Awake", "early:OnEnable", "late:Awake", "late:OnEnable",
                                       "early:Start", "late:Start", "early:Update", "late:Update",
                                       "early:LateUpdate", "late:LateUpdate"));

    child.SetActive(false);
    EXPECT_FALSE(early.isActiveAndEnabled());
    EXPECT_FALSE(late.isActiveAndEnabled());
    EXPECT_TRUE(root.transform().isActiveAndEnabled());
    // Switched off while its object is already inactive. The component's own setting must survive,
    // so bringing child back enables early but not late.
    late.SetEnabled(false);
    child.SetActive(true);
    EXPECT_TRUE(early.isActiveAndEnabled());
    EXPECT_FALSE(late.isActiveAndEnabled());
    TakeLog();
    Step();
    // early goes on with no second Start, and late gets no calls.
    EXPECT_THAT(TakeLog(), ElementsAre("early:Update", "early:LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentWaitsWithStartUntilEnabled) {
    GameObject& go = GameObject::Create("go");
    auto& r = go.AddComponent<Recorder>(log, "r");
    r.SetEnabled(false);
    Step(2);
    // The component was enabled when added, so it wakes first and is then disabled; its Start is
    // held back for both frames.
    EXPECT_THAT(TakeLog(), ElementsAre("r:Awake", "r:OnEnable", "r:OnDisable"));
    r.SetEnabled(true);
    Step();
    // Start comes in the first frame after enabling and ahead of that frame's Update.
    EXPECT_THAT(TakeLog(), ElementsAre("r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"));
}

// Waiting components are kept off the list of starts until they can start; one put back while that list
// is being run (enabled by another's Start, after it was found disabled in the same pass) starts once.
TEST_F(LifecycleTest, AComponentEnabledByAnothersStartInTheSamePassStartsOnce) {
    GameObject& go = GameObject::Create("go");
    auto& waiting = go.AddComponent<Recorder>(log, "w");
    auto& starter = go.AddComponent<Recorder>(log, "s");
    waiting.SetEnabled(false);
    // w stands before s, so the start pass has already gone past w when s enables it.
    starter.onStart = [&waiting] { waiting.SetEnabled(true); };
    Step();
    Step();
    // In the first frame w gets its OnEnable at once, but no Start or Update. Its single Start
    // opens the second frame, and from then on w updates ahead of s in creation order.
    EXPECT_THAT(TakeLog(), ElementsAre("w:Awake", "w:OnEnable", "s:Awake", "s:OnEnable", "w:OnDisable",
                                       "s:Start", "w:OnEnable", "s:Update", "s:LateUpdate", "w:Start",
                                       "w:Update", "s:Update", "w:LateUpdate", "s:LateUpdate"));
    // Both ways of switching off and on, by component and by object, are tried on a component that
    // has already started.
    waiting.SetEnabled(false);
    waiting.SetEnabled(true);
    go.SetActive(false);
    go.SetActive(true);
    Step();
    // TakeLog above removed the first w:Start, so a count above 0 would mean a new one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "w:Start"), 0) << "no second Start";
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject& go = GameObject::Create("go");
    auto& r = go.AddComponent<Recorder>(log, "r");
    Step();
    TakeLog();
    engine::Object::Destroy(&r);
    // The lookup stops finding the component right after Destroy, although its callbacks only run
    // in the next Step.
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("r:OnDisable", "r:OnDestroy"));
    EXPECT_TRUE(go.IsAlive());
    EXPECT_EQ(go.components().size(), 1u);  // the transform
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    GameObject& go = GameObject::Create("go");
    engine::Ref<GameObject> handle(go);
    engine::Object::Destroy(&go, 0.5f);
    // The checks fall at 0.45 s and 0.55 s, on either side of the 0.5 s delay, so the result does
    // not hang on which frame hits it exactly.
    StepSeconds(0.45f);
    EXPECT_TRUE(handle);
    StepSeconds(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, OnDestroyMayDestroyOthersInTheSameFrame) {
    auto& first = GameObject::Create("first").AddComponent<Recorder>(log, "1");
    auto& second = GameObject::Create("second").AddComponent<Recorder>(log, "2");
    Step();
    TakeLog();
    // Runs while the frame's destructions are under way, so second joins them late.
    first.onDestroy = [&] { engine::Object::Destroy(&second.gameObject()); };
    engine::Object::Destroy(&first.gameObject());
    Step();
    // first was destroyed before the Step and gets no Update. second is still alive for its
    // per-frame calls and is then destroyed in the same frame, after first is finished.
    EXPECT_THAT(TakeLog(), ElementsAre("2:Update", "2:LateUpdate", "1:OnDisable", "1:OnDestroy",
                                       "2:OnDisable", "2:OnDestroy"));
    EXPECT_EQ(world().Scenes().GetActiveScene()->rootCount(), 0);
}

TEST_F(LifecycleTest, ComponentsInChildrenFollowHierarchyOrder) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = root.CreateChild("a");
    GameObject& a1 = a.CreateChild("a1");
    GameObject& b = root.CreateChild("b");
    // The recorders are added in the order root, a1, b, a, which differs from the tree, so the
    // expected root, a, a1, b can only come from walking the hierarchy depth first.
    auto& rootR = root.AddComponent<Recorder>(log, "root");
    auto& a1R = a1.AddComponent<Recorder>(log, "a1");
    auto& bR = b.AddComponent<Recorder>(log, "b");
    auto& aR = a.AddComponent<Recorder>(log, "a");
    EXPECT_THAT(root.GetComponentsInChildren<Recorder>(), ElementsAre(&rootR, &aR, &a1R, &bR));

    a.SetActive(false);
    // a1 drops out together with a, although only a was switched off.
    EXPECT_THAT(root.GetComponentsInChildren<Recorder>(), ElementsAre(&rootR, &bR));
    EXPECT_THAT(root.GetComponentsInChildren<Recorder>(true), ElementsAre(&rootR, &aR, &a1R, &bR));
    // The search begins at a itself, which is inactive, so nothing is found unless inactive
    // objects are included.
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(true), &aR);
    EXPECT_EQ(a1.GetComponentInParent<Recorder>(), &rootR);  // skips the inactive a1 and a
    EXPECT_EQ(a1.GetComponentInParent<Recorder>(true), &a1R);
    // The object itself counts as the first step of the upward search, so b's own transform is
    // returned, not the root's.
    EXPECT_EQ(b.GetComponentInParent<engine::Transform>(), &b.transform());
}

}  // namespace
