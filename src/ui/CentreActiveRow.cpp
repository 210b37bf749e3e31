#include "ui/CentreActiveRow.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "ui/CentredRow.h"

namespace ui {

void CentreActiveRow::Arrange() {
    std::vector<platform::GameObject*> shown;
    for (platform::GameObject* member : members)
        if (member && member->IsActiveSelf()) shown.push_back(member);
    const std::vector<float> centres = CentredRowX(shown.size(), pitch);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->rect.anchoredPosition.x = centreX + centres[i];
    if (caption && caption->IsActiveSelf() != !shown.empty()) caption->SetActive(!shown.empty());
}

void CentreActiveRow::OnCloned(const platform::CloneMap& map) {
    for (platform::GameObject*& member : members) member = map.Remap(member);
    caption = map.Remap(caption);
}

}  // namespace ui
