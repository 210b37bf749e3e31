#include "platform/widgets/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Slider.h"

namespace platform {

namespace {

// A list moves on by this many wheel notches for Page Up and Page Down, and far enough for Home/End.
constexpr float PageNotches = 4;
constexpr float EndNotches = 10000;
// An arrow that met a list's edge tries again this many frames after the list was asked to move.
constexpr int RetryFrames = 2;

// A tappable object that is not a widget (an inventory cell) answers its own clicks.
IPointerClickHandler* ClickHandlerOf(const GameObject& object) {
    for (IPointerClickHandler* handler : object.GetComponents<IPointerClickHandler>())
        if (const auto* component = dynamic_cast<const Component*>(handler); component && component->IsEnabled())
            return handler;
    return nullptr;
}

bool IsControl(const GameObject& object) {
    if (const Button* button = object.GetComponent<Button>()) return button->IsInteractable();
    if (const InputField* field = object.GetComponent<InputField>()) return field->IsInteractable();
    if (const Slider* slider = object.GetComponent<Slider>()) return slider->IsInteractable();
    return ClickHandlerOf(object) != nullptr;
}

void CollectControls(GameObject& object, std::vector<GameObject*>& found) {
    if (!object.IsActiveSelf()) return;
    if (IsControl(object)) found.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectControls(*object.Child(i), found);
}

// Top to bottom in rows, each row left to right: a control starts a new row when its middle is
// below the row's first control by more than half that control's height.
void SortInReadingOrder(std::vector<GameObject*>& controls) {
    std::ranges::stable_sort(controls, [](const GameObject* a, const GameObject* b) {
        return a->WorldRect().Center().y > b->WorldRect().Center().y;
    });
    size_t rowStart = 0;
    for (size_t i = 1; i <= controls.size(); ++i) {
        const bool rowEnds =
            i == controls.size() || controls[rowStart]->WorldRect().Center().y - controls[i]->WorldRect().Center().y >
                                        controls[rowStart]->WorldRect().height * 0.5f;
        if (!rowEnds) continue;
        std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         controls.begin() + static_cast<std::ptrdiff_t>(i),
                         [](const GameObject* a, const GameObject* b) {
                             return a->WorldRect().Center().x < b->WorldRect().Center().x;
                         });
        rowStart = i;
    }
}

IScrollHandler* ListAround(GameObject& control) {
    for (GameObject* at = control.Parent(); at; at = at->Parent())
        if (auto* list = at->GetComponent<IScrollHandler>()) return list;
    return nullptr;
}

}  // namespace

bool KeyboardFocus::IsReachable(GameObject& control) const {
    return control.IsActiveInHierarchy() && IsControl(control) && input.IsTappable(control);
}

std::vector<GameObject*> KeyboardFocus::Reachable() const {
    std::vector<GameObject*> controls;
    CollectControls(scene.Root(), controls);
    std::erase_if(controls, [this](GameObject* control) { return !input.IsTappable(*control); });
    SortInReadingOrder(controls);
    return controls;
}

bool KeyboardFocus::HandleKey(std::string_view key, bool fieldFocused) {
    const bool isTab = key == "tab", isBackTab = key == "shift+tab";
    if (isTab || isBackTab) {
        if (fieldFocused) input.ClearFocus();
        MoveInOrder(isTab ? 1 : -1);
        return true;
    }
    if (fieldFocused) return false;
    if (key == "up" || key == "down" || key == "left" || key == "right") {
        const Direction direction = key == "up"     ? Direction::Up
                                    : key == "down" ? Direction::Down
                                    : key == "left" ? Direction::Left
                                                    : Direction::Right;
        MoveToward(direction);
        return true;
    }
    // The rest act on a focused control the player is steering with keys; otherwise the screen's
    // own keys (Space to open a case, Enter to buy) keep them.
    GameObject* control = focused.Get();
    if (!ringShown || !control || !IsReachable(*control)) return false;
    if (key == "return" || key == "enter" || key == "keypad enter" || key == "space") {
        Press();
        return true;
    }
    if (key == "pageup" || key == "page up" || key == "pagedown" || key == "page down") {
        ScrollList(key.starts_with("pageup") || key == "page up" ? PageNotches : -PageNotches);
        return true;
    }
    if (key == "home" || key == "end") {
        ScrollList(key == "home" ? EndNotches : -EndNotches);
        return true;
    }
    return false;
}

void KeyboardFocus::MoveInOrder(int step) {
    const std::vector<GameObject*> controls = Reachable();
    if (controls.empty()) return;
    const auto at = std::ranges::find(controls, focused.Get());
    size_t next = 0;
    if (at != controls.end()) {
        const auto index = static_cast<std::ptrdiff_t>(at - controls.begin());
        const auto count = static_cast<std::ptrdiff_t>(controls.size());
        next = static_cast<size_t>(((index + step) % count + count) % count);
    } else if (step < 0) {
        next = controls.size() - 1;
    }
    SetFocus(controls[next], true);
}

void KeyboardFocus::MoveToward(Direction direction) {
    GameObject* from = focused.Get();
    if (!from || !IsReachable(*from)) {
        MoveInOrder(1);
        return;
    }
    // A focused slider takes Left and Right for its value, a twentieth of its range a press.
    if (auto* slider = from->GetComponent<Slider>();
        slider && (direction == Direction::Left || direction == Direction::Right)) {
        const float step = (slider->MaxValue() - slider->MinValue()) / 20;
        slider->SetValue(slider->Value() + (direction == Direction::Right ? step : -step));
        ShowRing(true);
        return;
    }
    const glm::vec2 start = from->WorldRect().Center();
    const glm::vec2 way = direction == Direction::Up     ? glm::vec2{0, 1}
                          : direction == Direction::Down ? glm::vec2{0, -1}
                          : direction == Direction::Left ? glm::vec2{-1, 0}
                                                         : glm::vec2{1, 0};
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* control : Reachable()) {
        if (control == from) continue;
        const glm::vec2 offset = control->WorldRect().Center() - start;
        const float along = offset.x * way.x + offset.y * way.y;
        const float across = std::abs(offset.x * way.y - offset.y * way.x);
        // Only what lies that way: within about 60 degrees of the arrow.
        if (along <= 1 || across > 2 * along) continue;
        // Straight ahead wins over nearer but far to the side.
        const float score = along + 2 * across;
        if (score < bestScore) bestScore = score, best = control;
    }
    if (best) {
        SetFocus(best, true);
        return;
    }
    // At a list's edge the list moves on, and the arrow is tried again once it has.
    if (ListAround(*from) && (direction == Direction::Up || direction == Direction::Down)) {
        ScrollList(direction == Direction::Up ? 1 : -1);
        retryDirection = direction;
        retryFrames = RetryFrames;
    }
    ShowRing(true);
}

void KeyboardFocus::Press() {
    GameObject& control = *focused.Get();
    input.PressedWithKeysAt(input.CanvasToScreen(control.WorldRect().Center()));
    if (auto* field = control.GetComponent<InputField>()) {
        input.Focus(*field);
    } else if (auto* button = control.GetComponent<Button>()) {
        button->OnPointerClick(PointerEventData{});
    } else if (auto* clicked = ClickHandlerOf(control)) {
        clicked->OnPointerClick(PointerEventData{});
    }
}

void KeyboardFocus::ScrollList(float notches) {
    GameObject* control = focused.Get();
    // Not a wheel under the pointer: moving the pointer there would take the ring away.
    if (control) input.QueueScroll(*control, notches);
}

void KeyboardFocus::PointerPressed(GameObject* pressed) {
    for (GameObject* at = pressed; at; at = at->Parent()) {
        if (!IsControl(*at)) continue;
        SetFocus(at, false);
        return;
    }
}

void KeyboardFocus::PointerMoved() {
    ShowRing(false);
    ringBeforeCover = false;
}

void KeyboardFocus::Update() {
    if (retryDirection && --retryFrames <= 0) {
        const Direction direction = *retryDirection;
        retryDirection.reset();
        MoveToward(direction);
    }
    GameObject* control = focused.Get();
    if (control && IsReachable(*control)) return;
    // Also with no focus at all: a cover with nothing to press (a spin running) took it.
    if (RestoreEarlierFocus() || !control) return;
    // Used up or switched off where it stands (a reward taken and hidden, a bought-out offer): the keys go on
    // from its nearest neighbour, not from the top of the screen.
    const GameObject* holder = control->Parent();
    if (holder && holder->IsActiveInHierarchy() && (!control->IsActiveSelf() || !IsControl(*control))) {
        SetFocus(NearestTo(control->WorldRect().Center()), ringShown);
        return;
    }
    // Covered (or its page left): remember it, and focus the first control of what is in front now.
    coveredFocus.emplace_back(control);
    ringBeforeCover = ringShown;
    SetFocus(FirstOfCover(*control), ringShown);
}

GameObject* KeyboardFocus::FirstOfCover(GameObject& covered) const {
    const std::vector<GameObject*> controls = Reachable();
    if (controls.empty()) return nullptr;
    // A panel that leaves the bars above it uncovered: its own first control, not the top bar's.
    GameObject* cover = covered.IsActiveInHierarchy() ? input.HitTestCanvas(covered.WorldRect().Center()) : nullptr;
    // The cover is the branch that holds what was hit, up to where it meets the covered control's.
    const auto holds = [](const GameObject* ancestor, const GameObject* object) {
        for (; object; object = object->Parent())
            if (object == ancestor) return true;
        return false;
    };
    while (cover && cover->Parent() && !holds(cover->Parent(), &covered)) cover = cover->Parent();
    if (cover && holds(cover, &covered)) cover = nullptr;
    if (cover)
        for (GameObject* control : controls)
            if (holds(cover, control)) return control;
    return controls.front();
}

bool KeyboardFocus::RestoreEarlierFocus() {
    // The newest earlier focus back in reach wins; what was remembered after it (a control of the
    // closed panel, one used up since) is forgotten.
    for (size_t i = coveredFocus.size(); i-- > 0;) {
        GameObject* earlier = coveredFocus[i].Get();
        if (!earlier || !IsReachable(*earlier)) continue;
        coveredFocus.resize(i);
        SetFocus(earlier, ringShown || ringBeforeCover);
        return true;
    }
    return false;
}

GameObject* KeyboardFocus::NearestTo(glm::vec2 point) const {
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (GameObject* control : Reachable()) {
        const glm::vec2 offset = control->WorldRect().Center() - point;
        const float distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < nearestDistance) nearestDistance = distance, nearest = control;
    }
    return nearest;
}

void KeyboardFocus::SetFocus(GameObject* control, bool showRing) {
    if (focused.Get() != control) {
        ShowRing(false);
        focused = Ref<GameObject>(control);
    }
    ShowRing(showRing && control);
}

void KeyboardFocus::ShowRing(bool show) {
    GameObject* control = focused.Get();
    Image* wanted = show && control ? control->GetComponent<Image>() : nullptr;
    if (ringImage.Get() != wanted) {
        if (Image* old = ringImage.Get()) {
            old->borderWidth = ringImageWidth;
            old->borderColor = ringImageColor;
        }
        ringImage = Ref<Image>(wanted);
        if (wanted) {
            ringImageWidth = wanted->borderWidth;
            ringImageColor = wanted->borderColor;
        }
    }
    if (wanted) {
        wanted->borderWidth = std::max(ringWidth, ringImageWidth);
        wanted->borderColor = ringColor;
    }
    ringShown = show && control;
}

}  // namespace platform
