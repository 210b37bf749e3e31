#include "scene/common/ScrollView.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"
#include "scene/common/UiFactory.h"
#include "ui/Scroll.h"
#include "ui/ScrollIndicator.h"

namespace scene {
namespace {

// Canvas units per wheel notch. Our notches count positive when the wheel turns away from the
// player, which should bring the list's start back into view as the recycling lists do, while
// the view moves its content up for a positive step: hence the minus.
constexpr float WheelStep = -120;
constexpr float BarWidth = 10;
constexpr float BarInset = 16;

}  // namespace

Scroll& AddScrollView(platform::GameObject& viewport, std::string contentName, float contentHeight) {
    viewport.AddComponent<platform::RectMask>();
    viewport.AddComponent<platform::Image>().color = platform::Color::Clear();
    platform::GameObject& content =
        AddObject(viewport, std::move(contentName), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, contentHeight}});
    auto& scroll = viewport.AddComponent<Scroll>();
    scroll.viewport = &viewport;
    scroll.content = &content;
    scroll.scrollSensitivity = WheelStep;
    platform::Image& track =
        AddPanel(viewport, "Bar", {{1, 0}, {1, 1}, {1, 0.5f}, {-BarInset, 0}, {BarWidth, -2 * BarInset}}, Theme::Panel,
                 BarWidth / 2);
    track.raycastTarget = false;
    platform::Image& handle =
        AddPanel(track.Object(), "Handle", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}}, Theme::TextDim, BarWidth / 2);
    handle.raycastTarget = false;
    auto& indicator = viewport.AddComponent<ScrollIndicator>();
    indicator.scroll = &scroll;
    indicator.bar = &track.Object();
    indicator.handle = &handle.Object();
    return scroll;
}

}  // namespace scene
