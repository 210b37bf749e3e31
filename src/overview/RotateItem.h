#pragma once
// Turns the overview's model under the player's finger. Drags and the start-up spin become torques on
// the rigid body of an invisible reference object, and the visible model copies the reference's
// rotation, so the physics engine supplies momentum and slowing down. Sets the reference body's
// inertia and drag when created; raises nothing. The wheel zooms the stage's camera in and out
// between limits, the pad's right stick turns the model as a drag that way would, and a double click puts the pose,
// spin and zoom back as a fresh showing has them (without the start-up spin).
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "overview/ViewZoom.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {
class GameObject;
class Rigidbody3D;
class Viewport3D;
}  // namespace platform

class RotateItem : public platform::ComponentOf<RotateItem>,
                   public platform::IDragHandler,
                   public platform::IScrollHandler,
                   public platform::IPointerClickHandler {
public:
    platform::GameObject* referens = nullptr;  // carries the Rigidbody3D
    platform::GameObject* target = nullptr;    // the visible model holder
    float rotationSpeed = 3;                   // torque per unit of "Mouse X" / "Mouse Y"
    // The right stick at full tilt turns the model as a drag of this many "Mouse X" units a second
    // (600 pixels a second).
    static constexpr float StickUnitsPerSecond = 60;

    static constexpr float StartYawDegrees = 30;
    static inline const glm::vec3 StartTorque{0, -175, 0};
    // A unit tensor lets a torque turn the model equally about every axis, whatever its colliders.
    static inline const glm::vec3 ReferenceInertia{1, 1, 1};
    // Chosen so the start-up spin carries the model once around and it comes to rest facing the
    // player as it started. Over the 0.02 s steps, a spin w0 that keeps 1 / (1 + h k) of itself per
    // step turns the model by w0 (1 + h k) / k in all; solved for a whole turn.
    static constexpr float StepSeconds = 0.02f;
    static constexpr float StartSpin = 175 * StepSeconds;  // rad/s, for the unit inertia
    static constexpr float ReferenceAngularDrag = StartSpin / (6.28318531f - StartSpin * StepSeconds);
    // Two clicks closer together than this are a double click.
    static constexpr double DoubleClickSeconds = 0.4;

    // The reference's rigid body, or nullptr when the scene gave none.
    platform::Rigidbody3D* Body() const { return rb.Get(); }
    const ViewZoom& Zoom() const { return zoom; }

    void OnCreate() override;
    // Every showing of the overview starts from the same pose with the same spin.
    void OnEnable() override;
    // The model shows the reference's turn between its last two physics steps, by how far the time
    // is into the next step: the 50 Hz simulation then looks smooth at any frame rate. The camera
    // moves only while the zoom is on its way.
    void OnAfterFrame() override;
    // The pad's right stick, while it is tilted.
    void OnFrame() override;
    void OnDrag(const platform::PointerEventData& event) override;
    void OnScroll(const platform::PointerEventData& event) override;
    // The stick turns the model; it does not zoom.
    bool ScrollsWithStick() const override { return false; }
    void OnPointerClick(const platform::PointerEventData& event) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    // The pose a showing starts from; with the start-up spin or at rest.
    void StartPose(bool spin);
    void Turn(float dx, float dy);
    void ApplyZoom();

    platform::Ref<platform::Rigidbody3D> rb;
    ViewZoom zoom;
    glm::vec3 cameraAtRest{0, 0, 1};  // the stage camera's place at the smallest zoom
    double lastClick = -1e9;
    glm::quat stepFrom{1, 0, 0, 0};
    glm::quat stepTo{1, 0, 0, 0};
    int64_t lastStep = -1;  // the scene's step count stepTo was taken at; -1 until the first frame
};
