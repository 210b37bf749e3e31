/*
 * Follows the strip after each frame and lights the cell that is under the marker once the spin is
 * slow enough. OnAfterFrame decides whether to light and how strongly; Light places the frame,
 * recolours it when the cell changes and shows it. Above the speed limit, or with no spin running,
 * the frame is hidden.
 */
#include "scene/cases/StripHighlight.h"

#include <algorithm>
#include <cmath>

#include "cases/CaseLogic.h"
#include "cases/StripMarker.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace scene {

void StripHighlight::OnFirstFrame() { body = strip ? strip->GetComponent<platform::Rigidbody2D>() : nullptr; }

void StripHighlight::OnAfterFrame() {
    if (!litCell) return;
    // Without a body the speed counts as 0, which gives full strength during a spin.
    const float speed = body ? std::abs(body->Velocity().x) : 0;
    if (!logic || !strip || !logic->IsSpinning() || speed >= LitBelowSpeed) {
        // Forgetting the index makes the next lit cell fetch its colour again, even if it has the
        // same number as the last one.
        litIndex = -1;
        litCell->SetActive(false);
        return;
    }
    // Strength is 0.35 just under the limit of 2400, 0.35 + 0.65 * 0.5 = 0.675 at 1200, and 1 at
    // rest.
    const float stripX = strip->rect.anchoredPosition.x;
    // From a faint outline when the cells first become readable to full strength as the strip stops.
    Light(StripMarker::CellUnderMarker(stripX), 0.35f + 0.65f * (1 - speed / LitBelowSpeed));
}

void StripHighlight::Light(int cell, float strength) {
    const float stripX = strip->rect.anchoredPosition.x;
    // Set on each call, as the strip keeps moving while the same cell stays lit.
    litCell->rect.anchoredPosition = {StripMarker::CellCentreX(stripX, cell), strip->rect.anchoredPosition.y};
    if (auto* group = litCell->GetComponent<platform::CanvasGroup>()) group->alpha = std::clamp(strength, 0.0f, 1.0f);
    // The colour is looked up once per cell; if an image is missing, the glow keeps its previous
    // colour.
    if (cell != litIndex) {
        // The glow takes the colour of the cell's rarity frame (child 1 of a strip cell).
        const platform::GameObject* shown = strip->Child(static_cast<size_t>(cell));
        const platform::GameObject* frame = shown ? shown->Child(1) : nullptr;
        const auto* rarity = frame ? frame->GetComponent<platform::Image>() : nullptr;
        platform::GameObject* glow = litCell->ChildNamed("Glow");
        if (auto* image = glow ? glow->GetComponent<platform::Image>() : nullptr; image && rarity)
            image->color = {rarity->color.r, rarity->color.g, rarity->color.b, 0.55f};
        litIndex = cell;
    }
    litCell->SetActive(true);
}

// Points the copy at its own strip and frame; the body is not remapped here, as OnFirstFrame takes
// it from the strip.
void StripHighlight::OnCloned(const platform::CloneMap& map) {
    strip = map.Remap(strip);
    litCell = map.Remap(litCell);
}

}  // namespace scene
