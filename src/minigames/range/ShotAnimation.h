#pragma once
// How a shot feels on screen: the weapon kicks back and its muzzle jumps up, then settles back to
// where it rested, and the muzzle flash shows for the first few hundredths of a second. Play again
// while it runs and the kick starts over from the weapon's rest, never drifting.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class ShotAnimation : public platform::ComponentOf<ShotAnimation> {
public:
    static constexpr double KickSeconds = 0.025;   // to the top of the kick
    static constexpr double SettleSeconds = 0.06;  // the kick's fall to 1/e afterwards
    static constexpr double LengthSeconds = 0.22;  // then the weapon is back at rest
    static constexpr double FlashSeconds = 0.05;

    platform::GameObject* weapon = nullptr;   // what kicks
    platform::GameObject* flash = nullptr;    // shown only at the start of a shot
    glm::vec3 kickOffset{-0.06f, 0.015f, 0};  // the weapon's move at the top of the kick: back along the stock
    float kickDegrees = 9;                    // the muzzle's rise there, about the view's depth axis

    void Play();
    bool IsPlaying() const { return playing; }
    // How far into its kick the weapon is, 0 at rest to 1 at the top, `seconds` into a shot.
    static double KickAt(double seconds);

    void OnFrame() override;
    void OnDisable() override;

private:
    void Pose(double strength);
    void Stop();

    bool playing = false;
    double startTime = 0;
    glm::vec3 restPosition{0, 0, 0};
    glm::quat restRotation{1, 0, 0, 0};
};
