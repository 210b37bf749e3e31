#include "platform/widgets/PointerInput.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLifecycle.h"
#include "platform/widgets/InputField.h"

namespace platform {

namespace {

std::string Lowered(std::string_view name) {
    std::string result(name);
    // The cast matters: tolower is undefined for negative values, which bytes above 127 would be
    // where char is signed.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

bool PointerInput::IsEnterKey(std::string_view name) {
    const std::string lowered = Lowered(name);
    return lowered == "return" || lowered == "enter" || lowered == "keypad enter";
}

PointerInput::PointerInput(Scene& scene) : scene(scene) {}

// The canvas takes the screen's shape, so the layout follows the window.
void PointerInput::SetScreenSize(glm::vec2 pixels) { scene.Space().SetScreen(pixels); }

glm::vec2 PointerInput::ScreenSize() const { return scene.Space().Screen(); }

glm::vec2 PointerInput::ScreenToCanvas(glm::vec2 screen) const {
    const CanvasSpace& space = scene.Space();
    return (screen - space.Margin()) / space.PixelsPerUnit();
}

glm::vec2 PointerInput::CanvasToScreen(glm::vec2 canvas) const {
    const CanvasSpace& space = scene.Space();
    return canvas * space.PixelsPerUnit() + space.Margin();
}

void PointerInput::QueuePointerDown(glm::vec2 screen) { Queue(PointerDown{screen}); }
void PointerInput::QueuePointerMove(glm::vec2 screen) { Queue(PointerMove{screen}); }
void PointerInput::QueuePointerUp(glm::vec2 screen) { Queue(PointerUp{screen}); }
void PointerInput::QueueWheel(glm::vec2 notches, glm::vec2 screen) { Queue(Wheel{notches, screen}); }
void PointerInput::QueuePointerLeave() { Queue(PointerLeave{}); }
void PointerInput::QueueText(std::string utf8) { Queue(TextTyped{std::move(utf8)}); }
void PointerInput::QueueKey(std::string name) { Queue(KeyPressed{std::move(name)}); }
void PointerInput::QueuePadButton(PadButton button) { Queue(PadPressed{button}); }
void PointerInput::QueuePadStick(PadStick stick, glm::vec2 position) { Queue(PadStickMoved{stick, position}); }
void PointerInput::QueueScroll(GameObject& from, float notches) { Queue(ListScroll{Ref<GameObject>(&from), notches}); }

void PointerInput::Queue(InputEvent event, int framesToWait) { pending.push_back({framesToWait, std::move(event)}); }

float PointerInput::Axis(std::string_view name) const {
    if (name == "Mouse X") return frameMovement.x * AxisUnitsPerPixel;
    if (name == "Mouse Y") return frameMovement.y * AxisUnitsPerPixel;
    if (name == "Left Stick X") return padInput.Stick(PadStick::Left).x;
    if (name == "Left Stick Y") return padInput.Stick(PadStick::Left).y;
    if (name == "Right Stick X") return padInput.Stick(PadStick::Right).x;
    if (name == "Right Stick Y") return padInput.Stick(PadStick::Right).y;
    return 0;
}

bool PointerInput::KeyDown(std::string_view name) const {
    return std::ranges::find(keysThisFrame, Lowered(name)) != keysThisFrame.end();
}

void PointerInput::OnFrameBegin() {
    frameMovement = {0, 0};
    keysThisFrame.clear();
    // Take this frame's events out first: handlers may queue more, which wait for the next frame.
    std::vector<InputEvent> ready;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->framesToWait <= 0) {
            ready.push_back(std::move(it->event));
            it = pending.erase(it);
        } else {
            --it->framesToWait;
            ++it;
        }
    }
    for (const InputEvent& event : ready) Dispatch(event);
    const double now = scene.UnscaledTime();
    padInput.Update(now - lastFrameTime);
    lastFrameTime = now;
    RefreshHover();
    keyboardFocus.Update();
}

GameObject* PointerInput::PressedObject() const {
    return press.down && !press.dragging ? press.pressedObject.Get() : nullptr;
}

void PointerInput::RefreshHover() { hovered = Ref<GameObject>(pointerInside ? HitTest(pointerPosition) : nullptr); }

void PointerInput::HandleLeave() {
    pointerInside = false;
    hovered = {};
}

void PointerInput::Dispatch(const InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, PointerDown>)
                HandleDown(e.position);
            else if constexpr (std::is_same_v<T, PointerMove>)
                HandleMove(e.position);
            else if constexpr (std::is_same_v<T, PointerUp>)
                HandleUp(e.position);
            else if constexpr (std::is_same_v<T, Wheel>)
                HandleWheel(e.notches, e.position);
            else if constexpr (std::is_same_v<T, PointerLeave>)
                HandleLeave();
            else if constexpr (std::is_same_v<T, TextTyped>)
                HandleText(e.text);
            else if constexpr (std::is_same_v<T, KeyPressed>) {
                padInput.OtherInputUsed();
                HandleKey(e.name);
            } else if constexpr (std::is_same_v<T, PadPressed>)
                padInput.Press(e.button);
            else if constexpr (std::is_same_v<T, PadStickMoved>)
                padInput.MoveStick(e.stick, e.position);
            else
                HandleListScroll(e.from.Get(), e.notches);
        },
        event);
}

void PointerInput::HandleText(const std::string& text) {
    // Focus is looked up per event, so text follows a focus change made earlier in the same frame.
    // Without a focused field it is dropped.
    if (InputField* field = FocusedField()) field->TypeText(text);
}

void PointerInput::PressKey(const std::string& name) { HandleKey(name); }

void PointerInput::HandleKey(const std::string& name) {
    const std::string lowered = Lowered(name);
    keysThisFrame.push_back(lowered);
    if (lowered == "f11") Application::ToggleFullscreen();
    keyTakenByFocus = keyboardFocus.HandleKey(lowered, FocusedField() != nullptr);
    InputField* field = FocusedField();
    keyTakenByField = field != nullptr;
    if (field) {
        if (lowered == "backspace")
            field->DeleteBackward();
        else if (IsEnterKey(lowered)) {
            field->Submit();
            ClearFocus();
        } else if (lowered == "escape")
            ClearFocus();
    }
    keyPressed.Raise(name);
    keyTakenByField = false;
    keyTakenByFocus = false;
}

// A field leaving the active tree drops its focus itself (InputField::OnDisable).
InputField* PointerInput::FocusedField() const { return static_cast<InputField*>(focused.Get()); }

void PointerInput::Focus(InputField& field) {
    // Focusing the field that already has focus does not end its edit, but OnFocusGained still
    // runs again.
    if (FocusedField() != &field) {
        ClearFocus();
        // Only an InputField is ever stored here, which is what makes the static_cast in
        // FocusedField valid.
        focused = Ref<Component>(&field);
    }
    SceneLifecycle::Guarded(field, "OnFocusGained", [&] { field.OnFocusGained(); });
}

void PointerInput::ClearFocus() {
    InputField* field = FocusedField();
    // Emptied before the hook runs, so a listener that asks for the focused field finds none, and
    // a nested ClearFocus does not end the edit twice.
    focused = {};
    if (field) SceneLifecycle::Guarded(*field, "OnFocusLost", [&] { field->OnFocusLost(); });
}

}  // namespace platform
