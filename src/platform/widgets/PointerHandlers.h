#pragma once
// The pointer handler interfaces a component implements to receive pointer events from
// PointerInput, and the event data they get. An event goes to the nearest enabled component,
// on the hit object or one of its ancestors, that implements the handler for it.
#include <glm/vec2.hpp>

namespace platform {

class GameObject;

struct PointerEventData {
    // Screen pixels, origin bottom-left, y up.
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};  // since the previous pointer event
    glm::vec2 pressPosition{0, 0};
    // The same three on the 2160 x 1080 canvas.
    glm::vec2 canvasPosition{0, 0};
    glm::vec2 canvasDelta{0, 0};
    glm::vec2 canvasPressPosition{0, 0};
    // Wheel notches; y > 0 is the wheel turned away from the player (towards a list's start).
    glm::vec2 scrollDelta{0, 0};
    // The object the press hit; nullptr for wheel events or when it has gone.
    GameObject* pressedObject = nullptr;
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Goes to the handler found at the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and a release on the same handler without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Begin and end go to the component found as the drag handler, or to another component of its object.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

// Told of every press that may become its drag, also when a control inside it takes the press
// itself: a list stops gliding when one of its cells is pressed.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
    // True for controls that follow the pointer from the first pixel (a slider's knob); a list view
    // waits for the drag threshold so that a tap on one of its cells stays a tap.
    virtual bool DragsWithoutThreshold() const { return false; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
    // Whether a pad's held stick scrolls it like a list. Not a slider (a held stick would run its
    // value to the end) nor what turns with the stick instead.
    virtual bool ScrollsWithStick() const { return true; }
};

}  // namespace platform
