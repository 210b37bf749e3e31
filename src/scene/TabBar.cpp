/*
 * Builds the bar along the canvas's bottom edge with one button per page, where a tap activates
 * its own page and deactivates the others, and at the end switches off every page but the first.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/ScenePages.h"
#include "scene/UiFactory.h"

namespace scene {

void BuildTabBar(platform::GameObject& canvas, const std::vector<platform::GameObject*>& pages) {
    platform::RectLayout barRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, TabBarHeight}};
    platform::GameObject& bar = AddPanel(canvas, "TabBar", barRect, Theme::Panel, 0).Object();
    const float tabWidth = 360;
    // Centres the row on the bar: with four pages the first tab sits at -(4 - 1) * 360 / 2 = -540
    // and the last at 540.
    const float start = -(static_cast<float>(pages.size()) - 1) * tabWidth / 2;
    for (size_t i = 0; i < pages.size(); ++i) {
        platform::GameObject* page = pages[i];
        // The list is captured by value, since a tap comes long after the caller's vector may be
        // gone.
        auto show = [page, pages] {
            for (platform::GameObject* other : pages) other->SetActive(other == page);
        };
        AddButton(bar, page->Name(), At(start + static_cast<float>(i) * tabWidth, 0, tabWidth - 30, 96),
                  Key{"Tab" + page->Name()}, show);
    }
    // Starts at 1, which leaves the first page as it was and also makes an empty list harmless.
    for (size_t i = 1; i < pages.size(); ++i) pages[i]->SetActive(false);
}

}  // namespace scene
