#include "cases/StripToRest.h"

#include "cases/AudioManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"

namespace {

// A push of the strongest force comes to rest in under 300 steps; this only bounds a broken layout.
constexpr int MaxStepsToRest = 20000;

}  // namespace

bool RunStripToRest(platform::Physics2D& physics, const std::function<bool()>& moving) {
    if (physics.IsStepping()) return false;
    // Dozens of cells pass the marker within this one frame: one tick each would be a burst of noise.
    AudioManager* audio = AudioManager::instance;
    if (audio) audio->muteTicks = true;
    int steps = 0;
    do {
        physics.FixedStep(platform::Scene::FixedStepSeconds);
    } while (moving() && ++steps < MaxStepsToRest);
    if (audio) audio->muteTicks = false;
    return true;
}
