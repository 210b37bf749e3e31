// Skipping and fast spins: both only step the strip's physics more often than the frames would, so
// the strip follows exactly the path of a full roll and stops over the same cell.
#include "cases/CaseLogic.h"
#include "cases/SpinSpeed.h"
#include "cases/StripLayout.h"
#include "cases/StripToRest.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

bool CaseLogic::StripMoving() const {
    return spinRigidbody && spinRigidbody->Velocity().x < -static_cast<float>(StripLayout::StopSpeed);
}

platform::WaitUntil CaseLogic::StopCheckAfter(double seconds) {
    const platform::Scene* scene = GetScene();
    const double wake = (scene ? scene->Time() : 0) + seconds;
    // The same tolerance as a seconds wait, so an unskipped spin polls on exactly the same frames.
    return platform::WaitUntil{[this, wake] {
        const platform::Scene* now = GetScene();
        return (skipRequested && !StripMoving()) || !now || now->Time() + 5e-7 >= wake;
    }};
}

void CaseLogic::Skip() {
    if (!spinning) {
        if (series.active) skipNext = true;
        return;
    }
    if (skipRequested) return;
    RunStripToRest();
    skipRequested = true;
}

void CaseLogic::SkipAll() {
    if (!series.active) {
        Skip();
        return;
    }
    series.skipAll = true;
    Skip();
}

void CaseLogic::RunStripToRest() {
    platform::Physics2D* physics = platform::Physics2D::Of(*this);
    if (physics && spinRigidbody) ::RunStripToRest(*physics, [this] { return StripMoving(); });
}

void CaseLogic::OnFixedStep() {
    if (!spinning || !fastSpin || skipRequested) return;
    platform::Physics2D* physics = platform::Physics2D::Of(*this);
    if (!physics || physics->IsStepping()) return;
    // The scene's own step follows this hook: these are the extra ones.
    for (int step = 1; step < SpinSpeed::FastStepsPerStep; ++step)
        physics->FixedStep(platform::Scene::FixedStepSeconds);
}
