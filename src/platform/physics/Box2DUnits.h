#pragma once
// Conversions between canvas units and Box2D's metres (see Physics2D::UnitsPerMetre). Forces convert
// like lengths: units·kg/s² to newtons.
#include <cmath>

#include <box2d/b2_math.h>
#include <glm/vec2.hpp>

#include "platform/physics/Physics2D.h"

namespace platform {

inline b2Vec2 ToMetres(glm::vec2 units) {
    return {units.x / Physics2D::UnitsPerMetre, units.y / Physics2D::UnitsPerMetre};
}

inline glm::vec2 ToUnits(b2Vec2 metres) {
    return {metres.x * Physics2D::UnitsPerMetre, metres.y * Physics2D::UnitsPerMetre};
}

inline bool IsFinite(glm::vec2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

}  // namespace platform
