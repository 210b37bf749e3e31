/*
 * Plays a shot as a pose computed afresh each frame from the time since Play. Play stores the rest
 * pose, OnFrame offsets it by KickAt, and Stop puts it back.
 */
#include "minigames/range/ShotAnimation.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

double ShotAnimation::KickAt(double seconds) {
    if (seconds <= 0 || seconds >= LengthSeconds) return 0;
    if (seconds < KickSeconds) return seconds / KickSeconds;
    return std::exp(-(seconds - KickSeconds) / SettleSeconds);
}

void ShotAnimation::Play() {
    if (!GetScene()) return;
    if (!playing && weapon) {
        restPosition = weapon->localPosition;
        restRotation = weapon->localRotation;
    }
    playing = true;
    startTime = GetScene()->Time();
    if (flash) flash->SetActive(true);
}

void ShotAnimation::OnFrame() {
    if (!playing) return;
    const double seconds = GetScene()->Time() - startTime;
    if (flash && seconds >= FlashSeconds) flash->SetActive(false);
    if (seconds >= LengthSeconds) {
        Stop();
        return;
    }
    Pose(KickAt(seconds));
}

// Frames stop arriving once disabled, so the weapon is returned to rest here.
void ShotAnimation::OnDisable() {
    if (playing) Stop();
}

void ShotAnimation::Pose(double strength) {
    if (!weapon) return;
    const auto s = static_cast<float>(strength);
    weapon->localPosition = restPosition + kickOffset * s;
    weapon->localRotation = glm::angleAxis(glm::radians(kickDegrees * s), glm::vec3(0, 0, 1)) * restRotation;
}

void ShotAnimation::Stop() {
    playing = false;
    Pose(0);
    if (flash) flash->SetActive(false);
}
