// Frame cost of the core runtime: many updating components, and building and freeing template trees.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class Drifter final : public engine::Component {
public:
    void Update() override {
        _phase += engine::Time::deltaTime();
        transform().SetLocalPosition(transform().localPosition() +
                                     glm::vec3(0.5f, 0.0f, 0.25f) * engine::Time::deltaTime());
    }
    void LateUpdate() override {}

private:
    float _phase = 0.0f;
};

class Marker final : public engine::Component {};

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
BENCHMARK(BM_FrameWithUpdatingChildren)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A unit-like tree: root with two components and two children, one of them with a component.
const engine::Template kUnit{"Unit", [](engine::GameObject& root) {
                                 root.AddComponent<Drifter>();
                                 root.AddComponent<Marker>();
                                 root.CreateChild("Body").AddComponent<Marker>();
                                 root.CreateChild("Weapon");
                             }};

void BM_InstantiateAndDestroyTrees(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            made.push_back(&engine::Instantiate(kUnit, glm::vec3(static_cast<float>(i), 0.0f, 0.0f),
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
        }
        for (engine::GameObject* go : made) {
            engine::Object::Destroy(go);
        }
        made.clear();
        world.Step(1.0f / 60.0f);  // frees them at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_InstantiateAndDestroyTrees)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
