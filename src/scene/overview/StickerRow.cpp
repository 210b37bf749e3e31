#include "scene/overview/StickerRow.h"

#include <vector>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "ui/CentredRow.h"

namespace scene {

void StickerRow::Arrange() {
    const bool fitting = fittingSlots && fittingSlots->IsActiveSelf();
    std::vector<platform::Image*> shown;
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) continue;
        if (fitting)
            icons[i]->Object().rect.anchoredPosition.x = slotX[i];
        else if (icons[i]->color.a > 0)
            shown.push_back(icons[i]);
    }
    const std::vector<float> centres = ui::CentredRowX(shown.size(), pitch);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->Object().rect.anchoredPosition.x = centres[i];
}

void StickerRow::OnCloned(const platform::CloneMap& map) {
    for (platform::Image*& icon : icons) icon = map.Remap(icon);
    fittingSlots = map.Remap(fittingSlots);
}

}  // namespace scene
