#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PhaseLists.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/WorldFixture.h"

using core_test::Recorder;
using engine::GameObject;
using engine::PhaseLists;
using testing::ElementsAre;

namespace {

using Phase = PhaseLists::Phase;

// Logs "<label>:<call>" for the per-frame calls its class overrides; a hook runs inside Update.
class Logger : public engine::Component {
public:
    Logger(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}
    std::function<void()> onUpdate;

protected:
    void Note(const char* call) { _log.push_back(_label + ":" + call); }

private:
    std::vector<std::string>& _log;
    std::string _label;
};

class UpdateOnly : public Logger {
public:
    using Logger::Logger;
    void Update() override {
        Note("Update");
        if (onUpdate) {
            auto run = onUpdate;
            run();
        }
    }
};

class LateOnly final : public Logger {
public:
    using Logger::Logger;
    void LateUpdate() override { Note("LateUpdate"); }
};

class FixedOnly final : public Logger {
public:
    using Logger::Logger;
    void FixedUpdate() override { Note("FixedUpdate"); }
};

// Overrides nothing itself; its base's Update must still be called.
class InheritsUpdate final : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
};

// Overrides in private: the frame calls it through the base class all the same.
class PrivateLate final : public Logger {
public:
    using Logger::Logger;

private:
    void LateUpdate() override { Note("LateUpdate"); }
};

class Quiet final : public engine::Component {};

constexpr unsigned char Mask(std::initializer_list<Phase> phases) {
    unsigned char m = 0;
    for (Phase p : phases) {
        m |= PhaseLists::Bit(p);
    }
    return m;
}

TEST(PhaseListsMaskTest, FindsTheOverriddenMethodsOfAClassAndItsBases) {
    EXPECT_EQ(PhaseLists::OverriddenBy<Quiet>(), 0);
    EXPECT_EQ(PhaseLists::OverriddenBy<UpdateOnly>(), Mask({Phase::Update}));
    EXPECT_EQ(PhaseLists::OverriddenBy<LateOnly>(), Mask({Phase::LateUpdate}));
    EXPECT_EQ(PhaseLists::OverriddenBy<FixedOnly>(), Mask({Phase::FixedUpdate}));
    EXPECT_EQ(PhaseLists::OverriddenBy<InheritsUpdate>(), Mask({Phase::Update}));
    EXPECT_EQ(PhaseLists::OverriddenBy<PrivateLate>(), Mask({Phase::LateUpdate}))
        << "an override that cannot be named from outside counts as one";
    EXPECT_EQ(PhaseLists::OverriddenBy<Recorder>(),
              Mask({Phase::FixedUpdate, Phase::Update, Phase::LateUpdate}));
}

// One fixed step per frame, so FixedUpdate shows in every frame's log.
class PhaseListsTest : public testing_support::WorldFixture {
protected:
    PhaseListsTest() : WorldFixture(engine::WorldOptions{.fixedDeltaTime = kDt}) {}
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    template <class T>
    T& Make(const std::string& label, engine::Transform* parent = nullptr) {
        return GameObject::Create(label, parent).AddComponent<T>(log, label);
    }
    std::vector<std::string> log;
};

TEST_F(PhaseListsTest, EachPhaseReachesItsOverridersInCreationOrder) {
    Make<LateOnly>("late");
    Make<UpdateOnly>("update");
    GameObject::Create("quiet").AddComponent<Quiet>();
    Make<InheritsUpdate>("inherits");
    Make<FixedOnly>("fixed");
    Make<PrivateLate>("private");
    Make<Recorder>("all");
    Step();
    TakeLog();
    Step();
    EXPECT_THAT(TakeLog(),
                ElementsAre("fixed:FixedUpdate", "all:FixedUpdate", "update:Update", "inherits:Update",
                            "all:Update", "late:LateUpdate", "private:LateUpdate", "all:LateUpdate"));
}

// What a component's Update does to a later or an earlier one is seen the moment the frame reaches it.
TEST_F(PhaseListsTest, ChangesDuringUpdateTakeEffectWhenTheFrameReachesTheComponent) {
    struct Case {
        const char* name;
        bool startDisabled;  // the target is disabled (after it started) before the frame
        std::function<void(UpdateOnly& target)> act;
        std::vector<std::string> frame;      // the frame in which the actor acts
        std::vector<std::string> nextFrame;  // the frame after it
        bool startInactive = false;  // the target's parent is deactivated (after it started) before the frame
        int idleFrames = 0;          // frames the walks pass the target, unable to run, before the actor acts
    };
    const std::vector<Case> cases = {
        {"disable a later one",
         false,
         [](UpdateOnly& t) { t.SetEnabled(false); },
         {"first:Update", "actor:Update"},
         {"first:Update", "actor:Update"}},
        {"enable a later one",
         true,
         [](UpdateOnly& t) { t.SetEnabled(true); },
         {"first:Update", "actor:Update", "target:Update"},
         {"first:Update", "actor:Update", "target:Update"}},
        {"deactivate a later one's parent",
         false,
         [](UpdateOnly& t) { t.transform().parent()->gameObject().SetActive(false); },
         {"first:Update", "actor:Update"},
         {"first:Update", "actor:Update"}},
        {"destroy a later one",
         false,
         [](UpdateOnly& t) { engine::Object::Destroy(&t.gameObject()); },
         {"first:Update", "actor:Update"},
         {"first:Update", "actor:Update"}},
        {"destroy a later one at once",
         false,
         [](UpdateOnly& t) { engine::World::Current().DestroyNow(t.gameObject()); },
         {"first:Update", "actor:Update"},
         {"first:Update", "actor:Update"}},
        {"destroy a later component alone",
         false,
         [](UpdateOnly& t) { engine::Object::Destroy(&t); },
         {"first:Update", "actor:Update"},
         {"first:Update", "actor:Update"}},
        // The walks pass a component they found unable to run without reading it again, until it may run.
        {"enable a later one the walks passed over",
         true,
         [](UpdateOnly& t) { t.SetEnabled(true); },
         {"first:Update", "actor:Update", "target:Update"},
         {"first:Update", "actor:Update", "target:Update"},
         false,
         2},
        {"activate the parent of a later one the walks passed over",
         false,
         [](UpdateOnly& t) { t.transform().parent()->gameObject().SetActive(true); },
         {"first:Update", "actor:Update", "target:Update"},
         {"first:Update", "actor:Update", "target:Update"},
         true,
         2},
        {"enable a later one on an inactive parent the walks passed over",
         true,
         [](UpdateOnly& t) { t.SetEnabled(true); },
         {"first:Update", "actor:Update"},
         {"first:Update", "actor:Update"},
         true,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make<UpdateOnly>("first");
        auto& actor = Make<UpdateOnly>("actor");
        GameObject& parent = GameObject::Create("parent");
        auto& target = Make<UpdateOnly>("target", &parent.transform());
        Step();  // all start
        if (c.startDisabled) {
            target.SetEnabled(false);
        }
        if (c.startInactive) {
            parent.SetActive(false);
        }
        for (int i = 0; i < c.idleFrames; ++i) {
            Step();
        }
        TakeLog();
        actor.onUpdate = [&] {
            actor.onUpdate = nullptr;
            c.act(target);
        };
        Step();
        EXPECT_EQ(TakeLog(), c.frame);
        Step();
        EXPECT_EQ(TakeLog(), c.nextFrame);
        world().Scenes().UnloadAll();
        Step();
        TakeLog();
    }
}

TEST_F(PhaseListsTest, ChangesOfAnEarlierComponentWaitForTheNextFrame) {
    auto& earlier = Make<UpdateOnly>("earlier");
    auto& actor = Make<UpdateOnly>("actor");
    Step();
    earlier.SetEnabled(false);
    TakeLog();
    actor.onUpdate = [&] {
        actor.onUpdate = nullptr;
        earlier.SetEnabled(true);
    };
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("actor:Update"));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("earlier:Update", "actor:Update"));
}

// Long runs of components that cannot run are passed quickly; one enabled during the walk, inside such a run
// or in the list's tail, is still reached in order.
TEST_F(PhaseListsTest, ComponentsEnabledAmongManyIdleOnesAreReachedInTheSameWalk) {
    std::vector<UpdateOnly*> all;
    for (int i = 0; i < 20; ++i) {
        all.push_back(&Make<UpdateOnly>("c" + std::to_string(i)));
    }
    Step();  // all start
    TakeLog();
    for (int i = 0; i < 20; ++i) {
        all[static_cast<std::size_t>(i)]->SetEnabled(i == 0 || i == 9 || i == 19);
    }
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("c0:Update", "c9:Update", "c19:Update"));
    all[0]->onUpdate = [&] {
        all[0]->onUpdate = nullptr;
        all[13]->SetEnabled(true);
        all[17]->SetEnabled(true);
    };
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("c0:Update", "c9:Update", "c13:Update", "c17:Update", "c19:Update"));
}

// Destroying at once during a walk leaves a hole: nobody after it is skipped, and order holds afterwards.
TEST_F(PhaseListsTest, ImmediateDestructionDuringAWalkSkipsNobody) {
    auto& actor = Make<UpdateOnly>("actor");
    auto& victim1 = Make<UpdateOnly>("victim1");
    auto& victim2 = Make<UpdateOnly>("victim2");
    Make<UpdateOnly>("after");
    Step();
    TakeLog();
    actor.onUpdate = [&] {
        actor.onUpdate = nullptr;
        world().DestroyNow(victim1.gameObject());
        world().DestroyNow(victim2);
    };
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("actor:Update", "after:Update"));
    Make<UpdateOnly>("newer");  // made between frames: starts on the next one
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("actor:Update", "after:Update", "newer:Update"));
}

// A component added inside a phase gets its first calls of every phase on the next frame.
TEST_F(PhaseListsTest, ComponentsAddedDuringAPhaseStartNextFrame) {
    auto& spawner = Make<UpdateOnly>("spawner");
    Step();
    TakeLog();
    spawner.onUpdate = [&] {
        spawner.onUpdate = nullptr;
        Make<Recorder>("new");
        Make<LateOnly>("late");
    };
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("spawner:Update", "new:Awake", "new:OnEnable"));
    Step();  // the fixed step comes before Start, so it reaches the new ones only on the frame after
    EXPECT_THAT(TakeLog(), ElementsAre("new:Start", "spawner:Update", "new:Update", "new:LateUpdate",
                                       "late:LateUpdate"));
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("new:FixedUpdate", "spawner:Update", "new:Update", "new:LateUpdate",
                                       "late:LateUpdate"));
}

// Inactive objects, and templates instantiated inactive, join the walks when activated, in creation order.
TEST_F(PhaseListsTest, ActivatedLaterJoinsInCreationOrder) {
    GameObject& holder = GameObject::Create("holder");
    holder.SetActive(false);
    Make<UpdateOnly>("held", &holder.transform());
    const engine::Template made{"Made",
                                [this](GameObject& root) { root.AddComponent<LateOnly>(log, "made"); }};
    GameObject& instance = engine::Instantiate(made);
    instance.SetActive(false);
    Make<UpdateOnly>("active");
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("active:Update"));
    holder.SetActive(true);
    instance.SetActive(true);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("held:Update", "active:Update", "made:LateUpdate"));
    holder.SetActive(false);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("active:Update", "made:LateUpdate"));
}

}  // namespace
