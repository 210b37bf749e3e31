#include "ui/ChoiceMarker.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

void ChoiceMarker::Follow() {
    if (!marker) return;
    const int index = current ? current() : -1;
    const bool known = index >= 0 && static_cast<size_t>(index) < choices.size() && choices[static_cast<size_t>(index)];
    if (marker->IsActiveSelf() != known) marker->SetActive(known);
    if (!known) return;
    // The same rectangle grown about its middle: the reference point moves by the margin times how
    // far the pivot sits from the middle.
    platform::RectLayout rect = choices[static_cast<size_t>(index)]->rect;
    rect.anchoredPosition += (rect.pivot - glm::vec2{0.5f, 0.5f}) * (2 * margin);
    rect.sizeDelta += glm::vec2{2 * margin, 2 * margin};
    marker->rect = rect;
}

void ChoiceMarker::OnCloned(const platform::CloneMap& map) {
    marker = map.Remap(marker);
    for (platform::GameObject*& choice : choices) choice = map.Remap(choice);
}
