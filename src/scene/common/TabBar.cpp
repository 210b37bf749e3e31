#include "scene/common/TabBar.h"

#include <algorithm>

#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "scene/common/PageArea.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/PadControls.h"
#include "ui/SwitchPages.h"
#include "ui/TabHighlight.h"

namespace scene {

platform::GameObject& BuildTabBar(platform::GameObject& canvas, const std::vector<platform::GameObject*>& pages) {
    platform::RectLayout barRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, TabBarHeight}};
    platform::GameObject& bar = AddPanel(canvas, "TabBar", barRect, Theme::Panel, 0).Object();
    auto& switcher = bar.AddComponent<SwitchPages>();
    SwitchPages* tabs = &switcher;
    auto& highlight = bar.AddComponent<TabHighlight>();
    highlight.switcher = &switcher;
    // Each tab takes an equal share of the bar's width (360 of the reference's 2160), so the row still
    // fits the narrower canvas of a larger interface scale.
    const float count = static_cast<float>(pages.size());
    auto share = [count](size_t i, glm::vec2 size, float y) {
        const float low = static_cast<float>(i) / count, high = static_cast<float>(i + 1) / count;
        return platform::RectLayout{{low, 0.5f}, {high, 0.5f}, {0.5f, 0.5f}, {0, y}, size};
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        platform::GameObject* page = pages[i];
        auto& group = page->AddComponent<platform::CanvasGroup>();
        const int index = static_cast<int>(i);
        platform::Button& tab = AddButton(bar, page->Name(), share(i, {-30, 96}, 0), Key{"Tab" + page->Name()},
                                          [tabs, index] { tabs->Switch(index); });
        switcher.pages.push_back(&group);
        highlight.tabs.push_back(&tab.Object());
        switcher.buttons.push_back(tab.Object().GetComponent<platform::Image>());
        // Every page but the first starts hidden, as a switch to the first page would leave them.
        group.alpha = i == 0 ? 1 : 0;
        group.blocksRaycasts = i == 0;
        switcher.buttons.back()->color = i == 0 ? platform::Color{0, 0, 0, 50.0f / 255}
                                                : platform::Color{10.0f / 255, 10.0f / 255, 10.0f / 255, 100.0f / 255};
    }
    auto& marker = AddPanel(bar, "Current", share(0, {-90, 8}, -52), Theme::Accent, 4);
    marker.raycastTarget = false;
    highlight.marker = &marker.Object();
    return bar;
}

void AddTabBar(SceneContext& context) {
    platform::GameObject& bar = BuildTabBar(context.Canvas(), context.tabPages);
    context.layers.Place(Layer::Bars, bar);
    // The pad's shoulders and Start press these tabs.
    auto& pad = bar.AddComponent<PadControls>();
    pad.tabs = bar.GetComponent<SwitchPages>();
    const auto settings = std::ranges::find(context.tabPages, context.settingsPage);
    if (context.settingsPage && settings != context.tabPages.end())
        pad.settingsPage = static_cast<int>(settings - context.tabPages.begin());
    // Every page switch ends the inventory's selection mode.
    context.managers.inventory->pageSwitcher = bar.GetComponent<SwitchPages>();
}

}  // namespace scene
