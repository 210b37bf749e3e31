#pragma once
// How close the overview's camera stands to the model: wheel notches multiply a goal between limits,
// and the zoom eases towards it frame by frame, settling exactly on it so nothing moves once there.
class ViewZoom {
public:
    static constexpr float MinZoom = 1.0f;
    static constexpr float MaxZoom = 2.6f;
    static constexpr float NotchFactor = 1.15f;  // one wheel notch away from the player zooms in this much
    // The share of the way to the goal left after one second.
    static constexpr float LeftAfterSecond = 0.0005f;

    float Zoom() const { return zoom; }
    float Goal() const { return goal; }
    bool Moving() const { return zoom != goal; }

    void Notches(float notches);
    void Reset() { goal = MinZoom; }
    // Moves the zoom on by `seconds`; returns whether it changed.
    bool Advance(double seconds);

private:
    float zoom = MinZoom;
    float goal = MinZoom;
};
