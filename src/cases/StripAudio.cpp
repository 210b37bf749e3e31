#include "cases/StripAudio.h"

#include "cases/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// Slower than this (canvas units a second) the strip is being placed, not spun.
constexpr float RestingSpeed = 0.5f;

bool IsMoving(const platform::GameObject& cell) {
    const platform::GameObject* strip = cell.Parent();
    const auto* body = strip ? strip->GetComponent<platform::Rigidbody2D>() : nullptr;
    if (!body) return true;  // a cell without a strip body can only arrive by moving
    const glm::vec2 velocity = body->Velocity();
    return velocity.x * velocity.x + velocity.y * velocity.y > RestingSpeed * RestingSpeed;
}

}  // namespace

void StripAudio::OnTriggerEnter2D(platform::BoxCollider2D& other) {
    const platform::GameObject& cell = other.Object();
    const size_t index = cell.SiblingIndex();
    if (!IsMoving(cell)) {
        // Placed under the marker: remember the cell the marker's middle stands in (cells touch, so
        // two may begin touching the thin trigger at once), and stay silent.
        const platform::Rect marker = Object().WorldRect(), area = cell.WorldRect();
        const float middle = marker.x + marker.width / 2;
        if (middle >= area.x && middle < area.x + area.width) lastCell = index;
        return;
    }
    // Cells the strip carried past within one step never touched the trigger; they passed all the same.
    const size_t passed = lastCell && index > *lastCell ? index - *lastCell : 1;
    lastCell = index;
    if (!AudioManager::instance) {
        platform::Log::Warning(Describe() + ": no AudioManager to tick");
        return;
    }
    for (size_t tick = 0; tick < passed; ++tick) AudioManager::instance->PlaySpinAudio();
}
