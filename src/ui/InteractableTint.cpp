/*
 * Polls the flag of the button on its own object each frame and writes the matching colour to the
 * image there.
 */
#include "ui/InteractableTint.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

void InteractableTint::OnFrame() {
    const auto* button = Object().GetComponent<platform::Button>();
    auto* image = Object().GetComponent<platform::Image>();
    if (!button || !image) return;
    image->color = button->interactable ? usable : unusable;
}
