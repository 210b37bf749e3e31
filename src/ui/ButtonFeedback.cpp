/*
 * Each frame turns the control's switches and the pointer into one of four states, and that state
 * into a tint. Observe() only decides and Show() only stores, so OnEnable and OnFrame simply feed
 * one into the other. The click sound runs apart from this, off the button's own event, which is
 * subscribed to only while the component is enabled.
 */
#include "ui/ButtonFeedback.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Slider.h"

namespace {

// The ancestor counts as within itself, and a null node gives false.
bool IsWithin(const platform::GameObject* node, const platform::GameObject& ancestor) {
    for (; node; node = node->Parent())
        if (node == &ancestor) return true;
    return false;
}

const char* NameOf(ButtonFeedback::State state) {
    switch (state) {
        case ButtonFeedback::State::Normal: return "normal";
        case ButtonFeedback::State::Hovered: return "hovered";
        case ButtonFeedback::State::Pressed: return "pressed";
        case ButtonFeedback::State::Disabled: return "disabled";
    }
    return "normal";
}

// Whichever control the object carries takes no input now.
bool IsSwitchedOff(const platform::GameObject& object) {
    // The first control found decides: on an object with both a button and a slider, the slider is
    // not asked.
    if (const auto* button = object.GetComponent<platform::Button>()) return !button->IsInteractable();
    if (const auto* field = object.GetComponent<platform::InputField>()) return !field->IsInteractable();
    if (const auto* slider = object.GetComponent<platform::Slider>()) return !slider->IsInteractable();
    return false;
}

}  // namespace

platform::Color ButtonFeedback::TintFor(State shown) {
    switch (shown) {
        case State::Normal: return platform::Color::White();
        case State::Hovered: return HoverTint;
        case State::Pressed: return PressedTint;
        case State::Disabled: return DisabledTint;
    }
    return platform::Color::White();
}

void ButtonFeedback::OnEnable() {
    // Subscribed here rather than at creation: a copied cell subscribes on its own button.
    if (auto* button = Object().GetComponent<platform::Button>())
        clickSubscription = button->clicked.Subscribe([this] {
            // Read at the moment of the click, so the sound may be set or replaced after enabling.
            if (clickSound) clickSound();
        });
    Show(Observe());
}

void ButtonFeedback::OnDisable() {
    clickSubscription.Unsubscribe();
    // A control hidden while hovered must not come back lit.
    Show(State::Normal);
}

void ButtonFeedback::OnFrame() { Show(Observe()); }

ButtonFeedback::State ButtonFeedback::Observe() const {
    // Tested before the pointer, so a control that is switched off stays grey even while it is
    // held.
    if (IsSwitchedOff(Object()) || (available && !available())) return State::Disabled;
    const platform::Scene* scene = GetScene();
    const auto* input = scene ? scene->GetSystem<platform::PointerInput>() : nullptr;
    if (!input) return State::Normal;
    // While the pointer is down, hovering is ignored: a control under the pointer that is not the
    // pressed one shows Normal.
    if (input->IsPointerDown()) return IsWithin(input->PressedObject(), Object()) ? State::Pressed : State::Normal;
    return IsWithin(input->HoveredObject(), Object()) ? State::Hovered : State::Normal;
}

void ButtonFeedback::Show(State shown) {
    state = shown;
    tint = TintFor(shown);
}

void ButtonFeedback::DescribeState(nlohmann::ordered_json& out) const { out["state"] = NameOf(state); }
