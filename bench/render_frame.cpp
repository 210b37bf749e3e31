// Drawing on the desktop's software GL (Mesa llvmpipe on SDL's offscreen driver): one frame of a
// page of 30 list cells (a rounded panel, an icon and a label each) at 1440 x 720, the same page
// with every label changing every frame (each one laid out and painted again), and the cold start
// from no window to the first frame of the real game scene on screen. Goals: a frame in 16.7 ms,
// the first frame within 400 ms.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Scene.h"
#include "platform/image/SpriteRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Text.h"
#include "support/OffscreenMain.h"
#include "support/RunningGame.h"

namespace {

platform::RectLayout Placed(float x, float y, float width, float height) {
    platform::RectLayout layout;
    layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
    layout.anchoredPosition = {x, y};
    layout.sizeDelta = {width, height};
    return layout;
}

platform::PixelImage Icon() {
    platform::PixelImage icon(128, 128);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            uint8_t* pixel = icon.rgba.data() + (static_cast<size_t>(y) * icon.width + x) * 4;
            pixel[0] = static_cast<uint8_t>(x * 2);
            pixel[1] = static_cast<uint8_t>(y * 2);
            pixel[2] = 160;
            pixel[3] = (x - 64) * (x - 64) + (y - 64) * (y - 64) < 60 * 60 ? 255 : 0;
        }
    return icon;
}

// Six columns by five rows of cells below a title, as an inventory page shows them.
std::vector<platform::Text*> BuildPage(platform::Scene& scene) {
    std::vector<platform::Text*> labels;
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.rect = platform::RectLayout::Stretch();
    canvas.AddComponent<platform::Image>().color = platform::Color::FromBytes(20, 22, 30);
    for (int index = 0; index < 30; ++index) {
        const float x = 60 + static_cast<float>(index % 6) * 345;
        const float y = 840 - static_cast<float>(index / 6) * 190;
        platform::GameObject& cell = canvas.AddChild(std::to_string(index));
        cell.rect = Placed(x, y, 325, 175);
        auto& panel = cell.AddComponent<platform::Image>();
        panel.color = platform::Color::FromBytes(40, 44, 58);
        panel.cornerRadius = 16;
        platform::GameObject& icon = cell.AddChild("Icon");
        icon.rect = Placed(10, 35, 130, 130);
        icon.AddComponent<platform::Image>().sprite = {"bench/icon"};
        platform::GameObject& name = cell.AddChild("Name");
        name.rect = Placed(145, 10, 170, 155);
        auto& label = name.AddComponent<platform::Text>();
        label.text = "AK \"Ember\" <color=#e4ae39>" + std::to_string(index * 37 + 12) + " G</color>";
        label.fontSize = 30;
        labels.push_back(&label);
    }
    return labels;
}

struct Desk {
    platform::Window window;
    platform::SpriteRegistry sprites;
    platform::Renderer renderer{sprites};
    platform::Scene scene;
    std::vector<platform::Text*> labels;

    Desk() {
        sprites.Add("bench/icon", Icon());
        labels = BuildPage(scene);
    }
    void Frame() {
        renderer.Draw(scene, window.DrawableSize());
        window.Swap();
        glFinish();
    }
};

void DrawPage(benchmark::State& state) {
    Desk desk;
    desk.Frame();
    for (auto _ : state) desk.Frame();
}

void DrawPageWithChangingLabels(benchmark::State& state) {
    Desk desk;
    desk.Frame();
    int counter = 0;
    for (auto _ : state) {
        ++counter;
        for (platform::Text* label : desk.labels) label->text = "Gold " + std::to_string(counter);
        desk.Frame();
    }
}

using bench::RunningGame;

// Window, GL context, services, the whole game scene built and loaded, one frame run and drawn.
void ColdStartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "brasklin-bench-render";
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        const auto start = std::chrono::steady_clock::now();
        {
            RunningGame game(dataDir);
            game.Frame();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::filesystem::remove_all(dataDir);
}

// Frames of the running game, each run and drawn, after `prepare` has set the scene up and one
// frame has made every picture and mesh it needs.
void TimeFrames(benchmark::State& state, const char* folder, const std::function<void()>& prepare) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(dataDir);
    {
        RunningGame game(dataDir);
        game.Frame();
        prepare();
        game.Frame();
        for (auto _ : state) game.Frame();
    }
    std::filesystem::remove_all(dataDir);
}

// The real inventory page with 30 owned items in view, their generated icons already made.
void DrawInventoryPage(benchmark::State& state) {
    TimeFrames(state, "brasklin-bench-inventory", [] {
        const auto& items = mainDB::instance->mainDB_[0].collection;
        for (int i = 0; i < 30; ++i)
            InventoryEngine::instance->CreateItem(items[static_cast<size_t>(i) % items.size()], -1, std::nullopt, false,
                                                  std::nullopt, 0, false);
    });
}

// The overview of a StatTrack rifle with a pattern, two stickers and a charm, turning.
void DrawOverview(benchmark::State& state) {
    TimeFrames(state, "brasklin-bench-overview", [] {
        ItemInfo::Info rifle;
        rifle.name = "AKR \"Willow Facet\"";
        rifle.stickers = {"8/7", "", "8/7", ""};
        rifle.charm = {"10/7"};
        rifle.stattrack = true;
        ItemOverview::instance->SetInventoryFlag(true);
        ItemOverview::instance->OpenOverview(rifle, 123);
    });
}

// The longest frame while the shop page first comes into view, the argument's milliseconds after
// start: at once, its case icons are made in that frame; a moment later they were drawn ahead.
void FirstViewOfTheShop(benchmark::State& state) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "brasklin-bench-shop";
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        platform::SpriteRegistry fresh;  // no icon made by an earlier iteration
        platform::SpriteRegistry::SetCurrent(&fresh);
        {
            RunningGame game(dataDir);
            game.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
            game.scene.GetSystem<platform::PointerInput>()->TapObject(*game.scene.Find("Canvas/TabBar/Shop"));
            double longest = 0;
            for (int frame = 0; frame < 20; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                game.Frame();
                longest =
                    std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            state.SetIterationTime(longest);
        }
        platform::SpriteRegistry::SetCurrent(nullptr);
    }
    std::filesystem::remove_all(dataDir);
}

}  // namespace

BENCHMARK(FirstViewOfTheShop)->Arg(0)->Arg(1500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(DrawOverview)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawInventoryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawPage)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawPageWithChangingLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv) { return bench::RunOnSoftwareRenderer(argc, argv); }
