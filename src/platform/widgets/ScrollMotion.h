#pragma once
// The scroll position of a list along one axis, kept inside [0, limit]: set directly, dragged,
// gliding on after a release with a speed that decays, or animated towards a target. Hitting
// either end stops a glide. Time comes in through Step(), once per frame.
namespace platform {

class ScrollMotion {
public:
    // Share of the speed kept after one second of gliding.
    double decelerationRate = 0.135;
    // Below this speed (units per second) a glide stops.
    static constexpr double StopSpeed = 1;

    double Position() const { return position; }
    double Limit() const { return limit; }
    double Velocity() const { return velocity; }
    bool IsDragging() const { return dragging; }
    bool IsAnimating() const { return animating; }

    // Stops any glide or animation.
    void SetPosition(double value);
    // A new end (the content grew or shrank); the position is pulled inside it.
    void SetLimit(double value);
    void Stop();

    void BeginDrag();
    void DragTo(double value);
    void EndDrag();
    void AnimateTo(double target, double seconds);

    void Step(double seconds);

private:
    double Clamped(double value) const;
    void TrackDragSpeed(double seconds);

    double position = 0;
    double limit = 0;
    double velocity = 0;
    bool dragging = false;
    bool releasedSinceStep = false;
    double positionAtLastStep = 0;
    bool animating = false;
    double animationFrom = 0;
    double animationTo = 0;
    double animationElapsed = 0;
    double animationSeconds = 0;
};

}  // namespace platform
