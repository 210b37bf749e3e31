#include "scene/tooltip/TooltipFeature.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/Tooltip.h"

namespace scene {

void AddTooltipFeature(SceneContext& context) {
    // The holder stays shown and takes no pointer input; the panel under it comes and goes.
    platform::GameObject& holder = AddObject(context.Canvas(), "Tooltip", Fill());
    platform::Image& panel = AddPanel(holder, "Panel", TopLeft(0, 0, 600, 200), Theme::Backdrop, 14);
    panel.raycastTarget = false;
    platform::Image& rim = AddPanel(panel.Object(), "Rim", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {8, 0}}, Theme::Accent, 4);
    rim.raycastTarget = false;
    auto& tooltip = holder.AddComponent<Tooltip>();
    tooltip.panel = &panel.Object();
    tooltip.label = &AddLabel(panel.Object(), "Text", Fill(tooltip.padding), "", 32, platform::TextAlignment::UpperLeft);
    tooltip.label->overflow = platform::TextOverflow::ShrinkToFit;
    tooltip.label->wordWrap = false;
    panel.Object().SetActive(false);
    context.layers.Place(Layer::Overlays, holder);
}

}  // namespace scene
