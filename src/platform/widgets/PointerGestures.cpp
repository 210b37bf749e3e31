// PointerInput: hit testing and turning presses, moves, releases and wheel steps into handler calls.
#include <optional>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLifecycle.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/RectMask.h"

namespace platform {

namespace {

// Skips disabled components, so the search can go on to another one or to a parent. It returns the
// Component rather than the Handler so that callers can keep it in a Ref and test later whether it
// is still active.
template <class Handler>
Component* HandlerOn(const GameObject& object) {
    for (const auto& component : object.Components())
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return component.get();
    return nullptr;
}

// The nearest component implementing Handler on `object` or its ancestors.
template <class Handler>
Component* NearestHandler(const GameObject* object) {
    // Each handler type is searched for separately, so one press can give its click to a cell's
    // button and its drag to the list around it.
    for (; object; object = object->Parent())
        if (Component* found = HandlerOn<Handler>(*object)) return found;
    return nullptr;
}

// Begin and end of a drag go to the drag handler itself, or failing that to its object.
template <class Handler>
Component* BesideDragHandler(Component* dragTarget) {
    // A null target passes straight through, and Deliver ignores it.
    if (!dragTarget || dynamic_cast<Handler*>(dragTarget)) return dragTarget;
    return HandlerOn<Handler>(dragTarget->Object());
}

// Calls `call` on the Handler side of `target`, guarded like every hook.
template <class Handler, class Call>
void Deliver(Component* target, const char* name, Call call) {
    if (!target || !target->IsActiveAndEnabled()) return;
    if (auto* handler = dynamic_cast<Handler*>(target)) SceneLifecycle::Guarded(*target, name, [&] { call(*handler); });
}

bool TakesPointer(const GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            if (graphic->raycastTarget && graphic->IsActiveAndEnabled()) return true;
    return false;
}

// Later siblings and deeper children are drawn later, so they are looked at first.
GameObject* HitBelow(GameObject& node, glm::vec2 point) {
    // Returning here drops the whole subtree, not just this node. The same goes for the group and
    // mask tests below.
    if (!node.IsActiveSelf()) return nullptr;
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->blocksRaycasts)
        return nullptr;
    // The rectangle is worked out at most once per node, and not at all when neither the mask nor
    // the graphic test needs it.
    std::optional<bool> inside;
    auto isInside = [&] {
        if (!inside) inside = node.WorldRect().Contains(point);
        return *inside;
    };
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->IsEnabled() && !isInside()) return nullptr;
    // Children are searched even when the point is outside this node, since without a mask they
    // may reach beyond its rectangle. The decrement inside the condition lets the unsigned index
    // stop at 0 without wrapping.
    for (size_t index = node.ChildCount(); index-- > 0;)
        if (GameObject* hit = HitBelow(*node.Child(index), point)) return hit;
    // The root has no parent and is never a hit itself.
    if (node.Parent() && TakesPointer(node) && isInside()) return &node;
    return nullptr;
}

}  // namespace

GameObject* PointerInput::HitTest(glm::vec2 screen) const { return HitTestCanvas(ScreenToCanvas(screen)); }

GameObject* PointerInput::HitTestCanvas(glm::vec2 canvas) const { return HitBelow(scene.Root(), canvas); }

// Reads the current press, so it must be called after `press` has been updated for the step being
// reported. The canvas delta is the difference of two converted points, which cancels the margin
// and leaves only the scale.
PointerEventData PointerInput::MakeEvent(glm::vec2 position, glm::vec2 delta) const {
    PointerEventData event;
    event.position = position;
    event.delta = delta;
    event.pressPosition = press.position;
    event.canvasPosition = ScreenToCanvas(position);
    event.canvasDelta = event.canvasPosition - ScreenToCanvas(position - delta);
    event.canvasPressPosition = ScreenToCanvas(press.position);
    event.pressedObject = press.pressedObject.Get();
    event.dragging = press.dragging;
    return event;
}

// A press inside the focused field keeps its focus, so its edit does not end and start again on
// each click.
void PointerInput::DropFocusUnlessOn(GameObject* hit) {
    InputField* field = FocusedField();
    if (field && (!hit || hit->GetComponentInParent<InputField>() != field)) ClearFocus();
}

void PointerInput::HandleDown(glm::vec2 position) {
    if (press.down) HandleUp(pointerPosition);  // a lost release: finish that gesture first
    pointerPosition = position;
    keyPressPosition.reset();
    pointerInside = true;
    padInput.OtherInputUsed();
    ++pressCount;
    GameObject* hit = HitTest(position);
    DropFocusUnlessOn(hit);
    keyboardFocus.PointerPressed(hit);
    press = Press{};
    press.down = true;
    press.position = position;
    press.pressedObject = Ref<GameObject>(hit);
    Component* downTarget = NearestHandler<IPointerDownHandler>(hit);
    // The release goes back to what was pressed, even if the pointer has left it by then.
    press.upTarget = Ref<Component>(NearestHandler<IPointerUpHandler>(hit));
    press.clickTarget = Ref<Component>(NearestHandler<IPointerClickHandler>(hit));
    press.dragTarget = Ref<Component>(NearestHandler<IDragHandler>(hit));
    const PointerEventData event = MakeEvent(position, {0, 0});
    Deliver<IPointerDownHandler>(downTarget, "OnPointerDown", [&](auto& h) { h.OnPointerDown(event); });
    Deliver<IInitializePotentialDragHandler>(BesideDragHandler<IInitializePotentialDragHandler>(press.dragTarget.Get()),
                                             "OnInitializePotentialDrag",
                                             [&](auto& h) { h.OnInitializePotentialDrag(event); });
}

void PointerInput::HandleMove(glm::vec2 position) {
    const glm::vec2 delta = position - pointerPosition;
    pointerPosition = position;
    keyPressPosition.reset();
    pointerInside = true;
    frameMovement += delta;
    if (delta != glm::vec2{0, 0}) {
        keyboardFocus.PointerMoved();
        padInput.OtherInputUsed();
    }
    if (!press.down) return;
    if (!press.dragging) {
        auto* dragHandler = dynamic_cast<IDragHandler*>(press.dragTarget.Get());
        if (!dragHandler) return;
        const bool farEnough = glm::length(position - press.position) > DragThresholdPixels;
        if (!farEnough && !dragHandler->DragsWithoutThreshold()) return;
        BeginDrag(position);
    }
    const PointerEventData event = MakeEvent(position, delta);
    Deliver<IDragHandler>(press.dragTarget.Get(), "OnDrag", [&](auto& h) { h.OnDrag(event); });
}

void PointerInput::BeginDrag(glm::vec2 position) {
    // Set before any event is made, so the handlers called here already see dragging as true.
    // HandleMove has checked that the drag target exists.
    press.dragging = true;
    // Once a drag has begun the gesture can no longer click, even if the pointer comes back to
    // where it was pressed.
    press.clickTarget = {};
    Component* dragTarget = press.dragTarget.Get();
    // A control pressed under the dragged one (a cell's button in a list) is let go now.
    Component* upTarget = press.upTarget.Get();
    // When both are on one object, as with a control that is pressed and dragged itself, its
    // OnPointerUp waits for the real release. Otherwise clearing upTarget keeps HandleUp from
    // sending a second one.
    if (upTarget && &upTarget->Object() != &dragTarget->Object()) {
        const PointerEventData event = MakeEvent(position, {0, 0});
        Deliver<IPointerUpHandler>(upTarget, "OnPointerUp", [&](auto& h) { h.OnPointerUp(event); });
        press.upTarget = {};
    }
    const PointerEventData event = MakeEvent(position, {0, 0});
    Deliver<IBeginDragHandler>(BesideDragHandler<IBeginDragHandler>(dragTarget), "OnBeginDrag",
                               [&](auto& h) { h.OnBeginDrag(event); });
}

void PointerInput::HandleUp(glm::vec2 position) {
    // The move to the release point comes first, so it can still start or continue a drag. A
    // release 15 pixels from the press with no moves between begins a drag, drags once and ends
    // it, and makes no click.
    if (position != pointerPosition) HandleMove(position);
    if (!press.down) return;
    const PointerEventData event = MakeEvent(position, {0, 0});
    // OnPointerUp comes before OnEndDrag or OnPointerClick, so a control is let go before it acts
    // on the click.
    Deliver<IPointerUpHandler>(press.upTarget.Get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(event); });
    if (press.dragging) {
        Deliver<IEndDragHandler>(BesideDragHandler<IEndDragHandler>(press.dragTarget.Get()), "OnEndDrag",
                                 [&](auto& h) { h.OnEndDrag(event); });
    } else if (Component* clickTarget = press.clickTarget.Get()) {
        // A click needs the release over the same control that was pressed.
        if (NearestHandler<IPointerClickHandler>(HitTest(position)) == clickTarget)
            Deliver<IPointerClickHandler>(clickTarget, "OnPointerClick", [&](auto& h) { h.OnPointerClick(event); });
    }
    press = Press{};
}

void PointerInput::HandleWheel(glm::vec2 notches, glm::vec2 position) {
    if (position != pointerPosition) HandleMove(position);
    pointerInside = true;
    padInput.OtherInputUsed();
    PointerEventData event = MakeEvent(position, {0, 0});
    event.scrollDelta = notches;
    event.pressedObject = nullptr;
    Component* target = NearestHandler<IScrollHandler>(HitTest(position));
    Deliver<IScrollHandler>(target, "OnScroll", [&](auto& h) { h.OnScroll(event); });
}

void PointerInput::HandleListScroll(GameObject* from, float notches) {
    if (!from || !from->IsActiveInHierarchy()) return;
    PointerEventData event = MakeEvent(pointerPosition, {0, 0});
    event.scrollDelta = {0, notches};
    event.pressedObject = nullptr;
    Deliver<IScrollHandler>(NearestHandler<IScrollHandler>(from), "OnScroll", [&](auto& h) { h.OnScroll(event); });
}

}  // namespace platform
