#pragma once
// Play without a mouse: one control of the scene has the keyboard focus. Tab and Shift+Tab move it
// through the controls a tap could reach now (so only the topmost screen or panel's, never one
// covered or switched off) in reading order; the arrow keys move it to the nearest such control that
// way; Enter or Space presses it; Page Up/Down and Home/End scroll the list it is in, and an arrow
// at a list's edge scrolls the list on. The focused control shows a ring while keys are in use; the
// mouse hides the ring and a press moves the focus to what it pressed. When the focused control is
// covered (a panel opened over it) the focus goes to the panel's first control, and comes back when
// the panel closes. PointerInput owns it and hands it every key before anyone else hears the key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/widgets/Color.h"

namespace platform {

class GameObject;
class Image;
class PointerInput;
class Scene;

class KeyboardFocus {
public:
    KeyboardFocus(Scene& scene, PointerInput& input) : scene(scene), input(input) {}

    Color ringColor = Color::White();
    float ringWidth = 6;  // canvas units

    // Whether the key (lower case) was the focus's to handle; it then did.
    bool HandleKey(std::string_view key, bool fieldFocused);
    // A press on `pressed` (the object hit): the focus moves to the control it belongs to, unringed.
    void PointerPressed(GameObject* pressed);
    // The mouse moved: the ring goes until the next navigation key.
    void PointerMoved();
    // Once a frame: follows the focused control out from under a panel and back.
    void Update();

    GameObject* Focused() const { return focused.Get(); }
    bool IsRingShown() const { return ringShown; }

private:
    enum class Direction { Up, Down, Left, Right };

    std::vector<GameObject*> Reachable() const;
    bool IsReachable(GameObject& control) const;
    void MoveInOrder(int step);
    void MoveToward(Direction direction);
    void Press();
    void ScrollList(float notches);
    void SetFocus(GameObject* control, bool showRing);
    void ShowRing(bool show);
    bool RestoreEarlierFocus();
    GameObject* NearestTo(glm::vec2 point) const;
    // The first control of what covers `covered`, else the first of all.
    GameObject* FirstOfCover(GameObject& covered) const;

    Scene& scene;
    PointerInput& input;
    Ref<GameObject> focused;
    bool ringShown = false;
    // The ring's Image and what its border was before the ring.
    Ref<Image> ringImage;
    float ringImageWidth = 0;
    Color ringImageColor;
    // Where the focus was before a panel covered it, newest last.
    std::vector<Ref<GameObject>> coveredFocus;
    // Whether keys were steering when the focus was last covered: it comes back ringed.
    bool ringBeforeCover = false;
    // An arrow that met a list's edge: tried again once the list has moved.
    std::optional<Direction> retryDirection;
    int retryFrames = 0;
};

}  // namespace platform
