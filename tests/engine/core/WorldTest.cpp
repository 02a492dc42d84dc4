/*
 * Exercises the World's own services: extensions built on demand, the current world, the seeded
 * random source, the realtime loop and the version counter of an object's components. Most of it
 * concerns lifetime, so the tests end worlds in chosen orders and look at what was destroyed or
 * what is current afterwards. A GameObject is created without naming a world, so these tests make
 * a World first.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

using testing::ElementsAre;

namespace {

// The world builds the modules itself, so their destructors reach the log through this pointer. It
// must be set before a module dies and must not outlive the log it points to.
std::vector<std::string>* g_log = nullptr;

struct ModuleA {
    // ModuleA takes the world in its constructor and ModuleB takes nothing; Extension builds
    // either kind.
    explicit ModuleA(engine::World& w) : world(&w) {}
    ~ModuleA() { g_log->push_back("~A"); }
    engine::World* world;
};
struct ModuleB {
    ~ModuleB() { g_log->push_back("~B"); }
    int calls = 0;
};

TEST(WorldTest, ExtensionsAreBuiltOnceAndEndAfterTheScenesNewestFirst) {
    std::vector<std::string> log;
    g_log = &log;
    {
        engine::World world;
        ModuleA& a = world.Extension<ModuleA>();
        EXPECT_EQ(a.world, &world);
        EXPECT_EQ(&world.Extension<ModuleA>(), &a);
        // TryExtension only looks and builds nothing, so it gives null until Extension has made
        // the module.
        EXPECT_EQ(world.TryExtension<ModuleB>(), nullptr);
        world.Extension<ModuleB>().calls = 3;
        EXPECT_EQ(world.TryExtension<ModuleB>()->calls, 3);
        engine::GameObject::Create("obj").AddComponent<core_test::Recorder>(log, "obj");
        log.clear();
    }
    // The scene's objects end first, while the extensions still exist. Then the modules go in
    // reverse order of creation: B was built after A, so it ends before A.
    EXPECT_THAT(log, ElementsAre("obj:OnDisable", "obj:OnDestroy", "~B", "~A"));
    g_log = nullptr;
}

TEST(WorldTest, NestedWorldsRestoreTheOuterOne) {
    engine::World outer;
    {
        engine::World inner;
        EXPECT_EQ(&engine::World::Current(), &inner);
    }
    EXPECT_EQ(&engine::World::Current(), &outer);
}

// Which worlds end first, by creation order (0 = the oldest), and which stays current after each end.
struct EndingCase {
    const char* label;
    std::vector<int> endOrder;
    std::vector<int> currentAfter;  // -1: none
};

class WorldEndingOrderTest : public testing::TestWithParam<EndingCase> {};

TEST_P(WorldEndingOrderTest, CurrentIsTheNewestWorldStillAlive) {
    std::vector<std::unique_ptr<engine::World>> worlds;
    for (int i = 0; i < 3; ++i) {
        worlds.push_back(std::make_unique<engine::World>());
    }
    std::vector<int> seen;
    for (int index : GetParam().endOrder) {
        // Resetting leaves an empty slot instead of erasing it, so an index keeps meaning the
        // creation order.
        worlds[static_cast<std::size_t>(index)].reset();
        engine::World* current = engine::World::TryCurrent();
        // Stays -1 when there is no current world, or when the current one matches no living
        // world; the check below tells the two apart.
        int found = -1;
        for (std::size_t i = 0; i < worlds.size(); ++i) {
            if (worlds[i] && worlds[i].get() == current) {
                found = static_cast<int>(i);
            }
        }
        EXPECT_TRUE(current == nullptr || found >= 0) << "current world is one that ended";
        seen.push_back(found);
    }
    EXPECT_EQ(seen, GetParam().currentAfter);
    // With every world ended, Current throws where TryCurrent returns null.
    EXPECT_THROW(engine::World::Current(), std::logic_error);
}

// For MiddleLast, ending world 0 leaves 1 and 2, so 2 is current; ending 2 makes 1 current; ending
// 1 leaves none, giving {2, 1, -1}.
INSTANTIATE_TEST_SUITE_P(Orders, WorldEndingOrderTest,
                         testing::Values(EndingCase{"NewestFirst", {2, 1, 0}, {1, 0, -1}},
                                         EndingCase{"OldestFirst", {0, 1, 2}, {2, 2, -1}},
                                         EndingCase{"MiddleFirst", {1, 2, 0}, {2, 0, -1}},
                                         EndingCase{"MiddleLast", {0, 2, 1}, {2, 1, -1}}),
                         [](const testing::TestParamInfo<EndingCase>& info) {
                             return std::string(info.param.label);
                         });

TEST(WorldTest, SeedDrivesTheWorldsRandom) {
    engine::World a(engine::WorldOptions{.seed = 5});
    const auto first = a.GetRandom().NextU64();
    // The first world is still alive and has already drawn a number, so equal values also show
    // that the worlds do not share a random source.
    engine::World b(engine::WorldOptions{.seed = 5});
    EXPECT_EQ(b.GetRandom().NextU64(), first);
}

TEST(WorldTest, RunRealtimeStopsOnQuit) {
    engine::World world;
    int frames = 0;
    // Quit is called from inside the third frame. The count staying at 3 shows that the loop
    // starts no further frame after it.
    world.AddPhaseHandler(engine::FramePhase::Update, [&] {
        if (++frames == 3) {
            world.Quit();
        }
    });
    world.RunRealtime();
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(world.IsQuitting());
}

}  // namespace

namespace {

class Plain final : public engine::Component {};

TEST(WorldTest, AnObjectsComponentsVersionGrowsWithEveryAddedDestroyedOrRemovedComponent) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Holder");
    std::uint32_t seen = object.componentsVersion();
    // Compares with the last version seen and then stores the new one, so each call reports only
    // what changed since the call before.
    auto grew = [&] {
        const bool changed = object.componentsVersion() != seen;
        seen = object.componentsVersion();
        return changed;
    };
    Plain& first = object.AddComponent<Plain>();
    EXPECT_TRUE(grew()) << "added";
    Plain& second = object.AddComponent<Plain>();
    EXPECT_TRUE(grew()) << "added again";
    // One destroyed component raises the version twice: at once when it is marked, and again when
    // it leaves the list at the end of the frame.
    engine::Object::Destroy(&first);
    EXPECT_TRUE(grew()) << "destroyed, still listed until the frame's end";
    world.StepFrames(1, 1.0f / 60.0f);
    EXPECT_TRUE(grew()) << "removed at the frame's end";
    // Switching the object off and on touches its state but not its list of components, so the
    // version must hold still.
    object.SetActive(false);
    object.SetActive(true);
    world.StepFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(grew()) << "nothing changed among the components";
    EXPECT_EQ(object.GetComponent<Plain>(), &second);
}

}  // namespace
