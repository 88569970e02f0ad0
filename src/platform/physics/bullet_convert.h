/*
 * Converts vectors, rotations and poses between glm and Bullet.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline btVector3 ToBullet(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// Bullet's constructor takes w last and glm's takes it first, so the order changes here and again
// in ToGlm.
inline btQuaternion ToBullet(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
// The pose moved by `offset` along its own axes.
inline btTransform Shifted(const btTransform& pose, const btVector3& offset) {
  // Applying the pose to the offset rotates it and adds the origin; the rotation stays as it was.
  return btTransform(pose.getBasis(), pose(offset));
}

}  // namespace engine
