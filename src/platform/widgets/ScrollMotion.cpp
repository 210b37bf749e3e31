#include "platform/widgets/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace platform {

double ScrollMotion::Clamped(double value) const {
    if (std::isnan(value)) return position;
    return std::clamp(value, 0.0, limit);
}

void ScrollMotion::SetPosition(double value) {
    Stop();
    position = Clamped(value);
    positionAtLastStep = position;
}

void ScrollMotion::SetLimit(double value) {
    limit = value > 0 ? value : 0;
    const double before = position;
    position = Clamped(position);
    if (position != before) velocity = 0;
}

void ScrollMotion::Stop() {
    velocity = 0;
    animating = false;
}

void ScrollMotion::BeginDrag() {
    Stop();
    dragging = true;
    positionAtLastStep = position;
}

void ScrollMotion::DragTo(double value) {
    if (dragging) position = Clamped(value);
}

void ScrollMotion::EndDrag() {
    if (!dragging) return;
    dragging = false;
    releasedSinceStep = true;
}

void ScrollMotion::AnimateTo(double target, double seconds) {
    Stop();
    dragging = false;
    if (!(seconds > 0)) {
        SetPosition(target);
        return;
    }
    animating = true;
    animationFrom = position;
    animationTo = target;
    animationElapsed = 0;
    animationSeconds = seconds;
}

void ScrollMotion::Step(double seconds) {
    if (!(seconds > 0)) return;
    if (dragging || releasedSinceStep) {
        // The release may come in the same frame as the last move: that move still counts.
        TrackDragSpeed(seconds);
        releasedSinceStep = false;
    } else if (animating) {
        animationElapsed += seconds;
        // Frame times summed in floating point fall a hair short of the total; that counts as done.
        constexpr double tolerance = 1e-9;
        const double t = animationElapsed + tolerance >= animationSeconds ? 1.0 : animationElapsed / animationSeconds;
        const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
        // The target is clamped each step: the list may have shrunk meanwhile.
        position = Clamped(animationFrom + (Clamped(animationTo) - animationFrom) * eased);
        animating = t < 1;
    } else if (velocity != 0) {
        const double next = position + velocity * seconds;
        position = Clamped(next);
        velocity *= std::pow(decelerationRate, seconds);
        if (position != next || std::abs(velocity) < StopSpeed) velocity = 0;
    }
    positionAtLastStep = position;
}

void ScrollMotion::TrackDragSpeed(double seconds) {
    // Smoothed over the last few frames, so one jittery frame does not decide the glide.
    const double frameSpeed = (position - positionAtLastStep) / seconds;
    const double weight = std::min(1.0, seconds * 10);
    velocity += (frameSpeed - velocity) * weight;
}

}  // namespace platform
