#pragma once
// The closed form of a strip pushed once and let go under linear drag, shared by every strip of the
// game: a push F over one step of h seconds gives mass m the speed |F|·h/m, and drag k (keeping
// 1/(1 + h·k) of the speed per step) lets it travel exactly that speed / k. The stop check catches
// the strip below stopSpeed and stops it dead, so it falls short of the full travel by less than
// stopSpeed / k. Layouts are derived from these figures, not tuned by hand.
struct StripPhysics {
    double stepSeconds = 0.02;  // the scene's fixed physics step
    float mass = 1;
    float linearDrag = 1;
    double stopSpeed = 0.5;  // units/s: slower than this counts as stopped

    constexpr double TravelPerForceUnit() const { return stepSeconds / (static_cast<double>(mass) * linearDrag); }
    constexpr double Travel(int force) const {
        return (force < 0 ? -static_cast<double>(force) : static_cast<double>(force)) * TravelPerForceUnit();
    }
    constexpr double MaxShortfall() const { return stopSpeed / linearDrag; }
    // The distance covered in the first step, the fastest one: Box2D caps a body at 2 m per step.
    constexpr double FirstStepTravel(int force) const {
        return Travel(force) * linearDrag * stepSeconds / (1 + stepSeconds * linearDrag);
    }
    // Where a point of the strip under the marker can end up after a push of `force`, measured along
    // the strip from where the marker stood at the start: [Travel - MaxShortfall, Travel].
    constexpr double NearestStop(double markerAtStart, int force) const {
        return markerAtStart + Travel(force) - MaxShortfall();
    }
    constexpr double FarthestStop(double markerAtStart, int force) const { return markerAtStart + Travel(force); }

    // Box2D caps a body at 2 m (1000 units at 500 units per metre) per step; keep a tenth clear of it.
    static constexpr double StepTravelLimit = 1000 * 0.9;

    static constexpr double FloorOf(double value) {
        const auto truncated = static_cast<double>(static_cast<long long>(value));
        return truncated > value ? truncated - 1 : truncated;
    }
};
