#pragma once
// The game's vertical scroll view: its content follows the finger, glides on after release with the
// speed of the last few steps (slowed by a fixed share each frame), steps with the wheel and can be
// placed by a normalized position. The content never leaves the range where it covers the viewport;
// every movement raises onValueChanged. Works in root-canvas units, converted from screen pixels
// through the "Main Camera"'s pixel size.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/widgets/ListenerList.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/ScrollMotion.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

class Scroll : public platform::ComponentOf<Scroll>,
               public platform::IPointerDownHandler,
               public platform::IInitializePotentialDragHandler,
               public platform::IBeginDragHandler,
               public platform::IDragHandler,
               public platform::IPointerUpHandler,
               public platform::IEndDragHandler,
               public platform::IScrollHandler {
public:
    using OnValueChanged = platform::ListenerList<>;

    platform::GameObject* viewport = nullptr;
    // Only its vertical anchored position is changed: 0 shows the list's start, larger lifts it.
    platform::GameObject* content = nullptr;
    float decelration = 0.135f;   // share of the glide speed lost every frame
    float scrollSensitivity = 0;  // canvas units per wheel notch on a screen as tall as the canvas
    OnValueChanged onValueChanged;

    // 1 with the start in view, 0 with the end in view; 0 when the content fits the viewport.
    float VerticalNormalizedPosition() const;
    // Clamped to 0..1; raises onValueChanged only when the position changed.
    void SetVerticalNormalizedPosition(float value);
    // How far the content can move: its height less the viewport's, never below 0.
    float Travel() const;
    float ContentPosition() const;
    float Velocity() const { return velocity; }

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnInitializePotentialDrag(const platform::PointerEventData& event) override;
    void OnBeginDrag(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void OnEndDrag(const platform::PointerEventData& event) override;
    void OnScroll(const platform::PointerEventData& event) override;
    void OnCloned(const platform::CloneMap& map) override;
    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    glm::vec2 ToCanvas(glm::vec2 screen, glm::vec2 fallback) const;
    glm::vec2 CanvasSize() const;
    void Press(const platform::PointerEventData& event);
    void Release(const platform::PointerEventData& event);
    void OffsetContent(float step);
    void UpdateOffsetsDrag();
    void KeepLastOffsets();
    void ApplyPosition();

    platform::Camera* mainCamera = nullptr;
    platform::GameObject* canvasRect = nullptr;
    platform::Rect viewportOld;
    platform::Rect contentOld;
    std::vector<glm::vec2> dragCoordinates;
    std::vector<float> offsets;
    int offsetsAveraged = 4;
    float offset = 0;
    float velocity = 0;
    bool changesMade = false;
    // A press this view has taken and not yet released: the release may come as the pointer's
    // up or, when a control inside took the up, as the end of the drag.
    bool pressed = false;
    platform::ScrollMotion motion;
};
