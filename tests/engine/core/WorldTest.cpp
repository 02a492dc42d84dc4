#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

using testing::ElementsAre;

namespace {

std::vector<std::string>* g_log = nullptr;

struct ModuleA {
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
        EXPECT_EQ(world.TryExtension<ModuleB>(), nullptr);
        world.Extension<ModuleB>().calls = 3;
        EXPECT_EQ(world.TryExtension<ModuleB>()->calls, 3);
        engine::GameObject::Create("obj").AddComponent<core_test::Recorder>(log, "obj");
        log.clear();
    }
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

TEST(WorldTest, SeedDrivesTheWorldsRandom) {
    engine::World a(engine::WorldOptions{.seed = 5});
    const auto first = a.GetRandom().NextU64();
    engine::World b(engine::WorldOptions{.seed = 5});
    EXPECT_EQ(b.GetRandom().NextU64(), first);
}

TEST(WorldTest, RunRealtimeStopsOnQuit) {
    engine::World world;
    int frames = 0;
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
