#include "ui/Scroll.h"

#include <cmath>
#include <numeric>

#include <nlohmann/json.hpp>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Camera.h"

namespace {

// The rectangle relative to the object's own pivot: it changes with the size, not with the position,
// so the content's own movement does not count as a change of its rectangle.
platform::Rect PivotRect(const platform::GameObject* object) {
    if (!object) return {};
    const platform::Rect placed = object->LocalRect();
    const glm::vec2 pivot = object->rect.pivot;
    return {-pivot.x * placed.width, -pivot.y * placed.height, placed.width, placed.height};
}

float HeightOf(const platform::GameObject* object) { return object ? object->LocalRect().height : 0; }

}  // namespace

float Scroll::Travel() const {
    const float travel = HeightOf(content) - HeightOf(viewport);
    return travel > 0 ? travel : 0;
}

float Scroll::ContentPosition() const { return content ? content->rect.anchoredPosition.y : 0; }

float Scroll::VerticalNormalizedPosition() const {
    const float travel = Travel();
    return travel == 0 ? 0 : 1 - ContentPosition() / travel;
}

void Scroll::SetVerticalNormalizedPosition(float value) {
    const float before = VerticalNormalizedPosition();
    // Written so that a value that is not a number counts as the start.
    if (!(value <= 1)) value = 1;
    if (value < 0) value = 0;
    const float travel = Travel();
    motion.SetLimit(travel);
    motion.SetPosition((1 - value) * travel);
    ApplyPosition();
    if (VerticalNormalizedPosition() != before) onValueChanged.Invoke();
}

void Scroll::OnCreate() {
    if (platform::Scene* scene = GetScene())
        if (platform::GameObject* camera = scene->Find("Main Camera"))
            mainCamera = camera->GetComponent<platform::Camera>();
    platform::GameObject* top = &Object();
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    canvasRect = top;
}

glm::vec2 Scroll::CanvasSize() const {
    const platform::Rect canvas = canvasRect ? canvasRect->LocalRect() : platform::Rect{};
    return {canvas.width, canvas.height};
}

glm::vec2 Scroll::ToCanvas(glm::vec2 screen, glm::vec2 fallback) const {
    if (!mainCamera || mainCamera->pixelWidth <= 0 || mainCamera->pixelHeight <= 0) return fallback;
    const glm::vec2 canvas = CanvasSize();
    return {screen.x / static_cast<float>(mainCamera->pixelWidth) * canvas.x,
            screen.y / static_cast<float>(mainCamera->pixelHeight) * canvas.y};
}

void Scroll::OffsetContent(float step) {
    if (content) {
        const float from = ContentPosition();
        motion.SetLimit(Travel());
        motion.SetPosition(from + step);
        ApplyPosition();
    }
    onValueChanged.Invoke();
}

void Scroll::ApplyPosition() {
    if (!content) return;
    const auto position = static_cast<float>(motion.Position());
    if (content->rect.anchoredPosition.y != position) content->rect.anchoredPosition.y = position;
}

void Scroll::KeepLastOffsets() {
    while (offsets.size() > static_cast<size_t>(offsetsAveraged)) offsets.erase(offsets.begin());
}

void Scroll::UpdateOffsetsDrag() {
    if (dragCoordinates.size() < 2) return;
    offsets.push_back(dragCoordinates.back().y - dragCoordinates[dragCoordinates.size() - 2].y);
    KeepLastOffsets();
}

void Scroll::Press(const platform::PointerEventData& event) {
    velocity = 0;
    dragCoordinates.clear();
    offsets.clear();
    dragCoordinates.push_back(ToCanvas(event.pressPosition, event.canvasPressPosition));
    pressed = true;
}

void Scroll::OnPointerDown(const platform::PointerEventData& event) { Press(event); }

// A control inside the view (a cell's button) takes the pointer down itself; the view still
// has to start the press there, or the first drag step would be measured from an older press.
void Scroll::OnInitializePotentialDrag(const platform::PointerEventData& event) { Press(event); }

void Scroll::OnBeginDrag(const platform::PointerEventData& event) {
    if (!pressed) Press(event);
}

void Scroll::OnDrag(const platform::PointerEventData& event) {
    if (!pressed) return;
    dragCoordinates.push_back(ToCanvas(event.position, event.canvasPosition));
    UpdateOffsetsDrag();
    OffsetContent(offsets.back());
}

void Scroll::Release(const platform::PointerEventData& event) {
    pressed = false;
    dragCoordinates.push_back(ToCanvas(event.position, event.canvasPosition));
    UpdateOffsetsDrag();
    OffsetContent(offsets.empty() ? 0 : offsets.back());
    // Always divided by the number kept, so a short drag releases with a proportionally smaller speed.
    velocity = std::accumulate(offsets.begin(), offsets.end(), 0.0f) / static_cast<float>(offsetsAveraged);
    dragCoordinates.clear();
    offsets.clear();
}

void Scroll::OnPointerUp(const platform::PointerEventData& event) {
    if (pressed) Release(event);
}

// When a control inside the view had the press, the pointer's up went to it: the drag's end
// releases the view instead.
void Scroll::OnEndDrag(const platform::PointerEventData& event) {
    if (pressed) Release(event);
}

void Scroll::OnScroll(const platform::PointerEventData& event) {
    float step = scrollSensitivity * event.scrollDelta.y;
    if (mainCamera && mainCamera->pixelHeight > 0)
        step = scrollSensitivity * (event.scrollDelta.y / static_cast<float>(mainCamera->pixelHeight) * CanvasSize().y);
    offsets.push_back(step);
    KeepLastOffsets();
    OffsetContent(step);
}

void Scroll::OnAfterFrame() {
    if (const platform::Rect now = PivotRect(viewport); now != viewportOld) {
        changesMade = true;
        viewportOld = now;
    }
    if (const platform::Rect now = PivotRect(content); now != contentOld) {
        changesMade = true;
        contentOld = now;
    }
    if (velocity != 0) {
        changesMade = true;
        // Whole units only, so every glide ends (at the default, below about 1.16 units a frame).
        const float kept = std::floor(std::abs(velocity) * (1 - decelration));
        velocity = std::copysign(kept, velocity);
        offset = velocity;
    }
    if (changesMade) {
        OffsetContent(offset);
        changesMade = false;
        offset = 0;
    }
}

void Scroll::OnCloned(const platform::CloneMap& map) {
    viewport = map.Remap(viewport);
    content = map.Remap(content);
}

void Scroll::DescribeState(nlohmann::ordered_json& out) const {
    out["verticalNormalizedPosition"] = VerticalNormalizedPosition();
    out["contentPosition"] = ContentPosition();
    out["travel"] = Travel();
    out["velocity"] = velocity;
}
