#include "scene/tooltip/TooltipFeature.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/Tooltip.h"

namespace scene {
namespace {

constexpr platform::Color BorderColor = platform::Color::FromBytes(110, 118, 146);
constexpr platform::Color InsideColor = platform::Color::FromBytes(14, 16, 23, 245);

}  // namespace

void AddTooltipFeature(SceneContext& context) {
    // The holder stays shown and takes no pointer input; the panel under it comes and goes.
    platform::GameObject& holder = AddObject(context.Canvas(), "Tooltip", Fill());
    // A thin light border round a panel darker than any card, so it reads over cells and backdrop alike.
    platform::Image& panel = AddPanel(holder, "Panel", TopLeft(0, 0, 560, 200), BorderColor, 14);
    panel.raycastTarget = false;
    platform::Image& inside = AddPanel(panel.Object(), "Inside", Fill(2), InsideColor, 12);
    inside.raycastTarget = false;
    auto& tooltip = holder.AddComponent<Tooltip>();
    tooltip.panel = &panel.Object();
    tooltip.lineHeight = 38;
    tooltip.padding = 16;
    tooltip.label =
        &AddLabel(inside.Object(), "Text", Fill(tooltip.padding - 2), "", 32, platform::TextAlignment::UpperLeft);
    tooltip.label->overflow = platform::TextOverflow::ShrinkToFit;
    tooltip.label->wordWrap = false;
    panel.Object().SetActive(false);
    context.layers.Place(Layer::Overlays, holder);
}

}  // namespace scene
