// One frame of a scene of many objects: the per-frame walk over the tree, the hooks, the routines
// and the fixed steps. The cost should grow with the number of objects and nothing else.
#include <benchmark/benchmark.h>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace {

class Ticker : public platform::ComponentOf<Ticker> {
public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};

class Waiter : public platform::ComponentOf<Waiter> {
public:
    void OnFirstFrame() override { StartRoutine(Loop()); }
    platform::Routine Loop() {
        for (;;) co_await platform::WaitSeconds{0.25};
    }
};

// A tree ten objects wide at each level, a component on every object and a routine on every tenth.
void BuildTree(platform::Scene& scene, int objects) {
    std::vector<platform::GameObject*> parents{&scene.CreateObject("Root")};
    int made = 1;
    for (size_t next = 0; made < objects; ++next) {
        platform::GameObject& parent = *parents[next];
        for (int child = 0; child < 10 && made < objects; ++child, ++made) {
            platform::GameObject& object = parent.AddChild("Object" + std::to_string(made));
            object.AddComponent<Ticker>();
            if (made % 10 == 0) object.AddComponent<Waiter>();
            parents.push_back(&object);
        }
    }
}

void SceneFrame(benchmark::State& state) {
    platform::Scene scene;
    BuildTree(scene, static_cast<int>(state.range(0)));
    scene.Load();
    scene.Frame(1.0 / 60);
    for (auto _ : state) scene.Frame(1.0 / 60);
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(SceneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_MAIN();
