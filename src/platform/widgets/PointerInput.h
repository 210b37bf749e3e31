#pragma once
// The scene's pointer and keyboard input. Real or synthetic input is queued and dispatched at the
// start of a frame (after first-frame hooks, before per-frame hooks): presses, drags, clicks and
// wheel steps go to the pointer handlers of the widget hit; text and Backspace/Enter go to the
// focused input field; every key press raises keyPressed; F11 asks the application for full screen
// or back; a game controller's buttons and sticks go to its PadInput. It also keeps what the pointer hovers, looked up
// again every frame, so a control knows it is under the pointer even when a panel opened or closed beneath a still
// mouse. Screen pixels have their origin bottom-left, y up; the canvas is fitted into the screen with one uniform
// scale, centred.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/PadButton.h"
#include "platform/widgets/PadInput.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {

class Component;
class GameObject;
class InputField;
class Scene;

// The answer of the runner helpers: whether the input was queued, and if not, why.
struct InputResult {
    bool ok = false;
    std::string reason;
    GameObject* hit = nullptr;  // what the pointer would hit at the target point
    explicit operator bool() const { return ok; }
};

class PointerInput : public SceneSystem {
public:
    static constexpr float DragThresholdPixels = 10;
    // "Mouse X" / "Mouse Y" report this many units per pixel moved, as desktop mice usually do.
    static constexpr float AxisUnitsPerPixel = 0.1f;
    // DragObject spreads its movement over this many frames.
    static constexpr int DragFrames = 6;

    explicit PointerInput(Scene& scene);

    void SetScreenSize(glm::vec2 pixels);
    glm::vec2 ScreenSize() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;

    // Queued for the next frame, dispatched in the order queued.
    void QueuePointerDown(glm::vec2 screen);
    void QueuePointerMove(glm::vec2 screen);
    void QueuePointerUp(glm::vec2 screen);
    void QueueWheel(glm::vec2 notches, glm::vec2 screen);
    // The pointer left the window: nothing is hovered until it comes back.
    void QueuePointerLeave();
    void QueueText(std::string utf8);
    // SDL-style names: "Escape", "Backspace", "Return", "F11", "A"; compared ignoring ASCII case.
    void QueueKey(std::string name);
    // A game controller: a button pressed, a stick moved to `position` (x right, y up, each from -1
    // to 1; it stays there until moved again).
    void QueuePadButton(PadButton button);
    void QueuePadStick(PadStick stick, glm::vec2 position);
    // Wheel notches for the scroll handler nearest `from` (it or an ancestor) without moving the
    // pointer: how the keys and the pad scroll a list, leaving the ring and the pad's hints up.
    void QueueScroll(GameObject& from, float notches);
    // Handles the key now, as if pressed, without ending the pad's use: what a pad's button that
    // stands for a key (the game's mapping) sends while the pad's press is dispatched.
    void PressKey(const std::string& name);
    bool HasPendingInput() const { return !pending.empty(); }

    glm::vec2 PointerPosition() const { return pointerPosition; }
    // Where the player last acted, in screen pixels: the pointer, or the centre of the control the
    // keys pressed since (a panel that opens beside the press then opens beside that control).
    glm::vec2 ActionPosition() const { return keyPressPosition.value_or(pointerPosition); }
    void PressedWithKeysAt(glm::vec2 screen) { keyPressPosition = screen; }
    bool IsPointerDown() const { return press.down; }
    // How many presses began so far: a tap's press and release can both fall within one frame.
    uint64_t PressCount() const { return pressCount; }
    // What the held press hit, while it is held and has not become a drag; nullptr otherwise.
    GameObject* PressedObject() const;
    // The top-most object taking pointer input under the pointer; nullptr while the pointer is
    // outside the window or before it first moved.
    GameObject* HoveredObject() const { return hovered.Get(); }
    // "Mouse X", "Mouse Y": pointer movement this frame in AxisUnitsPerPixel; "Left Stick X",
    // "Left Stick Y", "Right Stick X", "Right Stick Y": where the pad's stick points past its dead
    // zone (-1 to 1, y up); 0 for other names.
    float Axis(std::string_view name) const;
    bool KeyDown(std::string_view name) const;
    Event<std::string> keyPressed;
    // While keyPressed is raised: whether the focused input field took that key (Enter ending its
    // edit, Backspace), so a panel's own key handling leaves it alone.
    bool KeyTakenByField() const { return keyTakenByField; }
    // While keyPressed is raised: whether the field or the keyboard focus (Tab, an arrow, Enter on
    // the focused control) took that key, so a screen's own key for it stays quiet.
    bool KeyTaken() const { return keyTakenByField || keyTakenByFocus; }
    KeyboardFocus& Keyboard() { return keyboardFocus; }
    PadInput& Pad() { return padInput; }
    const PadInput& Pad() const { return padInput; }
    // Return, Enter or Keypad Enter, in any case.
    static bool IsEnterKey(std::string_view name);

    // The top-most active graphic taking pointer input at the point; nullptr when none.
    GameObject* HitTest(glm::vec2 screen) const;
    GameObject* HitTestCanvas(glm::vec2 canvas) const;

    InputField* FocusedField() const;
    void Focus(InputField& field);
    // Ends the focused field's edit (onEndEdit) and leaves no field focused.
    void ClearFocus();

    // Runner helpers. Each checks the target now (active, and the first thing hit at its centre is
    // it or inside it), then queues real pointer input: a tap dispatches on the next frame, a drag
    // over DragFrames frames (the pointer goes up with the last move, so a list glides on), a typing
    // is a tap that focuses the field and selects its text, then the text, on the next frame.
    InputResult TapObject(GameObject& target);
    // dx, dy in canvas units.
    InputResult DragObject(GameObject& target, float dx, float dy);
    InputResult TypeInto(GameObject& target, std::string_view text);
    // Wheel notches over the object's centre (positive: turned away from the player).
    InputResult WheelOver(GameObject& target, float notches);
    // The pointer moved over the object's centre without a press.
    InputResult HoverOver(GameObject& target);
    // Whether a tap on the object's centre would reach it now (TapObject's check).
    bool IsTappable(GameObject& target) const { return CheckTarget(target).ok; }

    void OnFrameBegin() override;

private:
    struct PointerDown {
        glm::vec2 position;
    };
    struct PointerMove {
        glm::vec2 position;
    };
    struct PointerUp {
        glm::vec2 position;
    };
    struct Wheel {
        glm::vec2 notches;
        glm::vec2 position;
    };
    struct PointerLeave {};
    struct TextTyped {
        std::string text;
    };
    struct KeyPressed {
        std::string name;
    };
    struct PadPressed {
        PadButton button;
    };
    struct PadStickMoved {
        PadStick stick;
        glm::vec2 position;
    };
    struct ListScroll {
        Ref<GameObject> from;
        float notches = 0;
    };
    using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, PointerLeave, TextTyped, KeyPressed,
                                    PadPressed, PadStickMoved, ListScroll>;
    struct Pending {
        int framesToWait = 0;
        InputEvent event;
    };
    struct Press {
        bool down = false;
        bool dragging = false;
        glm::vec2 position{0, 0};
        Ref<GameObject> pressedObject;
        Ref<Component> upTarget;
        Ref<Component> clickTarget;
        Ref<Component> dragTarget;
    };

    void Queue(InputEvent event, int framesToWait = 0);
    void Dispatch(const InputEvent& event);
    void HandleDown(glm::vec2 position);
    void HandleMove(glm::vec2 position);
    void HandleUp(glm::vec2 position);
    void HandleWheel(glm::vec2 notches, glm::vec2 position);
    void HandleListScroll(GameObject* from, float notches);
    void HandleLeave();
    void RefreshHover();
    void HandleText(const std::string& text);
    void HandleKey(const std::string& name);
    void BeginDrag(glm::vec2 position);
    PointerEventData MakeEvent(glm::vec2 position, glm::vec2 delta) const;
    void DropFocusUnlessOn(GameObject* hit);
    InputResult CheckTarget(GameObject& target) const;

    Scene& scene;
    bool keyTakenByField = false;
    bool keyTakenByFocus = false;
    KeyboardFocus keyboardFocus{scene, *this};
    PadInput padInput{*this};
    double lastFrameTime = 0;  // the scene's unscaled time at the last frame's start
    glm::vec2 pointerPosition{0, 0};
    std::optional<glm::vec2> keyPressPosition;
    glm::vec2 frameMovement{0, 0};
    std::vector<std::string> keysThisFrame;
    std::deque<Pending> pending;
    Press press;
    Ref<Component> focused;
    bool pointerInside = false;
    uint64_t pressCount = 0;
    Ref<GameObject> hovered;
};

}  // namespace platform
