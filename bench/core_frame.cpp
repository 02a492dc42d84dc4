// Frame cost of the core runtime: many updating components, and building and freeing template trees.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// The busy component of these benchmarks: it overrides both per-frame methods and writes its
// transform on every update, so a frame pays for the calls and for a moved object.
class Drifter final : public engine::Component {
public:
    void Update() override {
        _phase += engine::Time::deltaTime();
        // Scaled by the frame time: a delta of 1/60 s moves it about 0.0083 along x and 0.0042
        // along z, so the position changes every frame.
        transform().SetLocalPosition(transform().localPosition() +
                                     glm::vec3(0.5f, 0.0f, 0.25f) * engine::Time::deltaTime());
    }
    // Empty, but still an override, so it stands for the cost of a late update that does no work.
    void LateUpdate() override {}

private:
    float _phase = 0.0f;
};

// The quiet counterpart of Drifter: it overrides no per-frame method.
class Marker final : public engine::Component {};

// One Drifter on each of count root objects. Creation and the first step stay outside the timed
// loop, which holds nothing but whole world steps; the item rate is therefore in components.
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("Drifter").AddComponent<Drifter>();
    }
    world.Step(1.0f / 60.0f);  // everything starts
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same number of components, as children of 100 parents (world positions walk the chain).
void BM_FrameWithUpdatingChildren(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (int p = 0; p < 100; ++p) {
        engine::GameObject& parent = engine::GameObject::Create("Parent");
        // Integer division: 10000 gives 100 children to each parent. Keep count a multiple of 100,
        // because the item total below uses count itself; 250 would make only 200 children.
        for (int i = 0; i < count / 100; ++i) {
            parent.CreateChild("Drifter").AddComponent<Drifter>();
        }
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// The same 10000 as the flat case above, so the difference between the two shows what the parent
// level costs.
BENCHMARK(BM_FrameWithUpdatingChildren)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A unit-like tree: root with two components and two children, one of them with a component.
const engine::Template kUnit{"Unit", [](engine::GameObject& root) {
                                 root.AddComponent<Drifter>();
                                 root.AddComponent<Marker>();
                                 root.CreateChild("Body").AddComponent<Marker>();
                                 root.CreateChild("Weapon");
                             }};

// Each pass makes count trees, asks for their destruction and steps the world once, so building
// and freeing are timed together. An item is a whole tree of three objects.
void BM_InstantiateAndDestroyTrees(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    std::vector<engine::GameObject*> made;
    // Reserved before the timed loop, so that the vector's own growth is not measured; clear()
    // keeps the capacity for the next pass.
    made.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            made.push_back(&engine::Instantiate(kUnit, glm::vec3(static_cast<float>(i), 0.0f, 0.0f),
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
        }
        for (engine::GameObject* go : made) {
            engine::Object::Destroy(go);
        }
        // The pointers are dropped before the step that frees their objects, so none is left
        // dangling in the vector.
        made.clear();
        world.Step(1.0f / 60.0f);  // frees them at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InstantiateAndDestroyTrees)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A battle-like frame: most components override no per-frame method (markers, colliders, data holders).
void BM_FrameWithMostlyQuietComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = engine::GameObject::Create("Object");
        go.AddComponent<Marker>();
        go.AddComponent<Marker>();
        // Every tenth object gets a Drifter: with 10000 objects that is 1000 of them among 20000
        // Markers. The item count is in objects, not components.
        if (i % 10 == 0) {
            go.AddComponent<Drifter>();
        }
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithMostlyQuietComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What a renderer reads every frame: the world matrix of every node of unit-like trees (root, body, three
// parts), with the roots moving (range 1) or standing still (range 0).
void BM_WorldMatricesOfTrees(benchmark::State& state) {
    const int trees = static_cast<int>(state.range(0));
    const bool moving = state.range(1) != 0;
    engine::World world;
    std::vector<engine::Transform*> roots;
    // Filled root first, then body, then parts, so the timed loop asks for a parent's matrix
    // before those of its children. 1000 trees give 5000 nodes.
    std::vector<engine::Transform*> nodes;
    for (int i = 0; i < trees; ++i) {
        engine::GameObject& root = engine::GameObject::Create("Unit");
        root.transform().SetPosition(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        engine::GameObject& body = root.CreateChild("Body");
        body.transform().SetLocalScale(glm::vec3(0.5f));
        roots.push_back(&root.transform());
        nodes.push_back(&root.transform());
        nodes.push_back(&body.transform());
        // The parts differ in height and turn (0, 30 and 60 degrees), and the body's scale of 0.5
        // applies to them too, so their matrices combine translation, rotation and scale through
        // two ancestors.
        for (int p = 0; p < 3; ++p) {
            engine::GameObject& part = body.CreateChild("Part");
            part.transform().SetLocalPosition(glm::vec3(0.0f, static_cast<float>(p), 0.0f));
            part.transform().SetLocalEulerAngles(glm::vec3(0.0f, 30.0f * static_cast<float>(p), 0.0f));
            nodes.push_back(&part.transform());
        }
    }
    const glm::vec3 step(0.01f, 0.0f, 0.0f);
    for (auto _ : state) {
        // Only the roots are written, yet the world matrices of all their descendants change with
        // them. The loop takes no world step, so no frame work is mixed in.
        if (moving) {
            for (engine::Transform* root : roots) {
                root->SetPosition(root->position() + step);
            }
        }
        for (const engine::Transform* node : nodes) {
            benchmark::DoNotOptimize(node->localToWorldMatrix());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(nodes.size()));
}
// The same trees standing still and moving; the difference is the cost of moving the roots and of
// what that makes the matrix reads do.
BENCHMARK(BM_WorldMatricesOfTrees)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
