#pragma once
// Conversions between the engine's GLM values and Bullet's, and the collision groups that keep turning
// bodies out of each other's way and out of ray casts.
#include <cmath>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsLayout.h"

namespace platform {

inline btVector3 ToBullet(glm::vec3 value) { return {value.x, value.y, value.z}; }
inline glm::vec3 ToGlm(const btVector3& value) { return {value.x(), value.y(), value.z()}; }
inline btQuaternion ToBullet(glm::quat value) { return {value.x, value.y, value.z, value.w}; }
inline glm::quat ToGlm(const btQuaternion& value) { return {value.w(), value.x(), value.y(), value.z()}; }
inline btTransform ToBullet(const Pose3D& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

// Rays are cast in the default group; boxes answer only to it, bodies to nothing.
constexpr int RayGroup = 1;
constexpr int BoxGroup = 2;
constexpr int BodyGroup = 4;

inline bool IsFinite(glm::vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

}  // namespace platform
