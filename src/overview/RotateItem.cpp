#include "overview/RotateItem.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/PointerInput.h"

void RotateItem::OnCreate() {
    if (auto* viewport = Object().GetComponent<platform::Viewport3D>()) cameraAtRest = viewport->cameraPosition;
    rb = referens ? referens->GetComponent<platform::Rigidbody3D>() : nullptr;
    if (!rb) {
        platform::Log::Warning(Describe() + ": the reference object has no Rigidbody3D; the model will not turn");
        return;
    }
    rb->SetInertiaTensor(ReferenceInertia);
    rb->SetAngularDrag(ReferenceAngularDrag);
}

void RotateItem::OnEnable() {
    zoom = ViewZoom();
    ApplyZoom();
    StartPose(true);
}

void RotateItem::StartPose(bool spin) {
    lastStep = -1;
    if (!rb) return;
    rb->SetAngularVelocity({0, 0, 0});
    rb->SetRotation(glm::quat(glm::vec3(0, glm::radians(StartYawDegrees), 0)));
    if (spin) rb->AddTorque(StartTorque);
}

void RotateItem::ApplyZoom() {
    if (auto* viewport = Object().GetComponent<platform::Viewport3D>())
        viewport->cameraPosition = viewport->cameraTarget + (cameraAtRest - viewport->cameraTarget) / zoom.Zoom();
}

void RotateItem::OnAfterFrame() {
    platform::Scene* scene = GetScene();
    if (!scene) return;
    if (zoom.Advance(scene->DeltaTime())) ApplyZoom();
    if (!referens || !target) return;
    const int64_t step = scene->FixedStepCount();
    if (lastStep < 0) {
        stepFrom = stepTo = referens->localRotation;
    } else if (step != lastStep) {
        stepFrom = step == lastStep + 1 ? stepTo : referens->localRotation;
        stepTo = referens->localRotation;
    }
    lastStep = step;
    target->localRotation = glm::slerp(stepFrom, stepTo, static_cast<float>(scene->FixedStepProgress()));
}

void RotateItem::OnDrag(const platform::PointerEventData&) {
    platform::Scene* scene = GetScene();
    auto* input = scene ? scene->GetSystem<platform::PointerInput>() : nullptr;
    if (!input) return;
    Turn(input->Axis("Mouse X"), input->Axis("Mouse Y"));
}

void RotateItem::OnFrame() {
    platform::Scene* scene = GetScene();
    auto* input = scene ? scene->GetSystem<platform::PointerInput>() : nullptr;
    if (!input) return;
    const float units = static_cast<float>(scene->DeltaTime()) * StickUnitsPerSecond;
    const float dx = input->Axis("Right Stick X"), dy = input->Axis("Right Stick Y");
    if (dx != 0 || dy != 0) Turn(dx * units, dy * units);
}

// Sideways turns the model about the vertical axis, up and down about the horizontal one.
void RotateItem::Turn(float dx, float dy) {
    if (rb) rb->AddTorque({dy * rotationSpeed, -dx * rotationSpeed, 0});
}

void RotateItem::OnScroll(const platform::PointerEventData& event) { zoom.Notches(event.scrollDelta.y); }

void RotateItem::OnPointerClick(const platform::PointerEventData&) {
    platform::Scene* scene = GetScene();
    if (!scene) return;
    const double now = scene->UnscaledTime();
    if (now - lastClick > DoubleClickSeconds) {
        lastClick = now;
        return;
    }
    lastClick = -1e9;
    zoom.Reset();
    StartPose(false);
}

void RotateItem::OnCloned(const platform::CloneMap& map) {
    referens = map.Remap(referens);
    target = map.Remap(target);
    rb = map.Remap(rb.Get());
}
