// One frame of a scrolling recycling list view at several total counts. Only the cells in view
// exist, so the cost per frame must be the same for 100 entries as for a million.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"

namespace {

using namespace platform;

// Pools cells and binds them the way the game's list sources do: a name and a label per entry.
class BenchSource : public ComponentOf<BenchSource>, public ICellSource, public IDataSource {
public:
    GameObject* item = nullptr;
    std::vector<GameObject*> pool;

    GameObject* GetObject(int) override {
        if (pool.empty()) return &GetScene()->Instantiate(*item, Object());
        GameObject* cell = pool.back();
        pool.pop_back();
        cell->SetActive(true);
        return cell;
    }
    void ReturnObject(GameObject& cell) override {
        cell.SetActive(false);
        cell.SetParent(Object());
        pool.push_back(&cell);
    }
    void ProvideData(GameObject& cell, int index) override {
        cell.SetName(std::to_string(index));
        if (auto* label = cell.GetComponentInChildren<Text>()) label->text = "Entry " + std::to_string(index);
    }
};

struct ListScene {
    Scene scene;
    PointerInput& input = scene.AddSystem<PointerInput>(scene);
    RecyclingListView* list = nullptr;
    double start = 0;

    explicit ListScene(int totalCount) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.rect = RectLayout::Stretch();
        GameObject& scroll = canvas.AddChild("Scroll");
        scroll.rect = RectLayout::Centered({0, 0}, {1800, 900});
        list = &scroll.AddComponent<RecyclingListView>();
        auto& source = scroll.AddComponent<BenchSource>();

        GameObject& item = canvas.AddChild("Item");
        item.AddComponent<Image>();
        item.AddComponent<Button>();
        GameObject& label = item.AddChild("Name");
        label.rect = RectLayout::Stretch();
        label.AddComponent<Text>();
        item.SetActive(false);
        source.item = &item;

        list->cellSource = &source;
        list->dataSource = &source;
        list->columns = 5;
        list->cellSize = {340, 300};
        list->spacing = {10, 10};
        scene.Load();
        list->SetTotalCount(totalCount);
        // Scroll around the middle, where a long list is farthest from both ends.
        list->RefillCells(totalCount / 2 > 100 ? totalCount / 2 : 0);
        start = list->ScrollPosition();
        scene.Frame(1.0 / 60);
    }
};

constexpr double Travel = 1000;

void ListViewFrame(benchmark::State& state) {
    ListScene world(static_cast<int>(state.range(0)));
    double offset = 0;
    for (auto _ : state) {
        offset = offset + 23 > Travel ? 0 : offset + 23;
        world.list->SetScrollPosition(world.start + offset);
        world.scene.Frame(1.0 / 60);
    }
    state.counters["cells"] = static_cast<double>(world.list->VisibleIndices().size());
}

// The same through real input: a wheel step dispatched by PointerInput (hit test included).
void ListViewWheelFrame(benchmark::State& state) {
    ListScene world(static_cast<int>(state.range(0)));
    const glm::vec2 centre = world.input.CanvasToScreen({1080, 540});
    int step = 0;
    for (auto _ : state) {
        const float notches = (step++ / 8) % 2 == 0 ? -1.0f : 1.0f;  // eight down, eight up
        world.input.QueueWheel({0, notches}, centre);
        world.scene.Frame(1.0 / 60);
    }
    state.counters["cells"] = static_cast<double>(world.list->VisibleIndices().size());
}

}  // namespace

BENCHMARK(ListViewFrame)->Arg(100)->Arg(10'000)->Arg(1'000'000);
BENCHMARK(ListViewWheelFrame)->Arg(100)->Arg(10'000)->Arg(1'000'000);
BENCHMARK_MAIN();
