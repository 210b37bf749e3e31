#pragma once
// Fades and gates a whole subtree: its alpha multiplies into every graphic below; with interactable
// off the controls below ignore presses; with blocksRaycasts off nothing below can be hit at all.
// A group applies only while its component is enabled.
#include "platform/core/Component.h"

namespace platform {

class GameObject;

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the enabled groups' alpha (each clamped to 0..1) from `object` up to the root.
    static float EffectiveAlpha(const GameObject& object);
    // False when any enabled group from `object` up has interactable off.
    static bool AllowsInteraction(const GameObject& object);

    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
