#pragma once
// Small shaping functions the painters share: smooth steps, fractions, and two ways of reading a
// palette as a gradient (in its own order, or from darkest to lightest).
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Rgba.h"

namespace art {

inline float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

inline float Fract(float x) { return x - std::floor(x); }

inline int FloorInt(float x) { return static_cast<int>(std::floor(x)); }

// The palette read as a gradient in its own order, t from 0 (first entry) to 1 (last).
Rgba Stops(const Palette& palette, float t);

// The palette's entries ordered dark to light, read at t from 0 (darkest) to 1 (lightest).
class ColourRamp {
public:
    explicit ColourRamp(const Palette& palette);
    Rgba At(float t) const;

private:
    std::vector<Rgba> stops;
};

}  // namespace art
