// PointerInput: the headless runner's tap, drag and type, checked against what a player could reach.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"

namespace platform {

namespace {

// The casts drop the fraction, so 99.7 prints as 99.
std::string PointText(glm::vec2 point) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "(" + std::string at -O3.
    std::string text = "(";
    text += std::to_string(static_cast<int>(point.x));
    text += ", ";
    text += std::to_string(static_cast<int>(point.y));
    text += ")";
    return text;
}

// Walks up the parent chain from `node`, which counts as inside itself. A null `node` gives false.
bool IsInside(const GameObject* node, const GameObject& ancestor) {
    for (; node; node = node->Parent())
        if (node == &ancestor) return true;
    return false;
}

// The outermost object that is switched off, so the message names what to open first.
const GameObject* OutermostInactive(const GameObject& target) {
    const GameObject* result = nullptr;
    // Each switched-off object found higher up overwrites the last, so the one nearest the root
    // wins. The result stays null if the whole chain is on.
    for (const GameObject* node = &target; node; node = node->Parent())
        if (!node->IsActiveSelf()) result = node;
    return result;
}

InputResult Refuse(std::string reason, GameObject* hit = nullptr) { return {false, std::move(reason), hit}; }

}  // namespace

InputResult PointerInput::CheckTarget(GameObject& target) const {
    const std::string path = target.Path();
    if (target.GetScene() != &scene) return Refuse(path + " is not in this scene");
    if (!target.IsActiveInHierarchy()) {
        const GameObject* off = OutermostInactive(target);
        return Refuse(path + " is inactive" + (off && off != &target ? " (" + off->Path() + " is switched off)" : ""));
    }
    const glm::vec2 centre = target.WorldRect().Center();
    const glm::vec2 screen = CanvasToScreen(centre);
    if (screen.x < 0 || screen.y < 0 || screen.x > ScreenSize().x || screen.y > ScreenSize().y)
        return Refuse(path + " has its centre off screen at " + PointText(centre));
    GameObject* hit = HitTestCanvas(centre);
    if (!hit) return Refuse("nothing takes pointer input at the centre of " + path + " " + PointText(centre));
    if (hit != &target && IsInside(&target, *hit))
        return Refuse(
            path + " takes no pointer input at its centre " + PointText(centre) + "; it would land on " + hit->Path(),
            hit);
    if (!IsInside(hit, target)) return Refuse(path + " is covered by " + hit->Path() + " at " + PointText(centre), hit);
    return {true, "", hit};
}

InputResult PointerInput::TapObject(GameObject& target) {
    InputResult result = CheckTarget(target);
    if (!result) return result;
    const glm::vec2 screen = CanvasToScreen(target.WorldRect().Center());
    Queue(PointerDown{screen});
    Queue(PointerUp{screen});
    return result;
}

InputResult PointerInput::DragObject(GameObject& target, float dx, float dy) {
    InputResult result = CheckTarget(target);
    if (!result) return result;
    const glm::vec2 centre = target.WorldRect().Center();
    const glm::vec2 start = CanvasToScreen(centre);
    // Converting both ends and subtracting turns the canvas distance into a screen distance.
    const glm::vec2 offset = CanvasToScreen(centre + glm::vec2(dx, dy)) - start;
    Queue(PointerDown{start});
    // Starts at 1 because the press already covers the start point. The last step has fraction 1,
    // so the final move lands exactly where the release follows.
    for (int step = 1; step <= DragFrames; ++step)
        Queue(PointerMove{start + offset * (static_cast<float>(step) / DragFrames)}, step);
    Queue(PointerUp{start + offset}, DragFrames);
    return result;
}

InputResult PointerInput::TypeInto(GameObject& target, std::string_view text) {
    // The field must be on the target itself; children are not searched.
    auto* field = target.GetComponent<InputField>();
    if (!field) return Refuse(target.Path() + " has no input field");
    InputResult result = CheckTarget(target);
    if (!result) return result;
    // Asked after the reach check, so this refusal can also report what was hit.
    if (!field->IsInteractable()) return Refuse(target.Path() + " is not interactable", result.hit);
    const glm::vec2 screen = CanvasToScreen(target.WorldRect().Center());
    // The tap is queued ahead of the text, and the text is copied into a string of its own, so the
    // caller's view need not outlive this call.
    Queue(PointerDown{screen});
    Queue(PointerUp{screen});
    Queue(TextTyped{std::string(text)});
    return result;
}

InputResult PointerInput::WheelOver(GameObject& target, float notches) {
    InputResult result = CheckTarget(target);
    if (!result) return result;
    Queue(Wheel{{0, notches}, CanvasToScreen(target.WorldRect().Center())});
    return result;
}

InputResult PointerInput::HoverOver(GameObject& target) {
    InputResult result = CheckTarget(target);
    if (!result) return result;
    // Only a move is queued, with no press.
    Queue(PointerMove{CanvasToScreen(target.WorldRect().Center())});
    return result;
}

}  // namespace platform
