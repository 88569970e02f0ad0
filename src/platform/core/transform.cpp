/*
 * Turns poses relative to a parent into world ones and back. No world value is stored: each
 * reading climbs the chain of parents, so a change to an ancestor shows at once and the cost grows
 * with depth. The setters express a world value in the parent's space and store it as the local
 * one.
 */
#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace engine {

namespace {
const Transform* ParentOf(const GameObject* owner) {
  const GameObject* parent = owner->parent();
  // Null means no parent, and then local and world values are the same.
  return parent ? &parent->transform() : nullptr;
}
}  // namespace

glm::mat4 Transform::LocalMatrix() const {
  // A point is scaled first, then rotated, then moved; TransformPoint follows the same order and
  // has to change with it.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
  const Transform* parent = ParentOf(owner_);
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const {
  const Transform* parent = ParentOf(owner_);
  return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* parent = ParentOf(owner_);
  localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  const Transform* parent = ParentOf(owner_);
  return parent ? parent->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* parent = ParentOf(owner_);
  // The world rotation is parent * local, so the parent's inverse goes on the left.
  localRotation = parent ? glm::inverse(parent->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
  const Transform* parent = ParentOf(owner_);
  // Multiplied axis by axis without regard to rotation, so it is exact only when no rotation skews
  // an uneven scale.
  return parent ? parent->lossyScale() * localScale : localScale;
}

void Transform::RotateLocal(const glm::vec3& localAxis, float degrees) {
  // Multiplying on the right turns about the object's own axis; on the left it would be the
  // parent's. The axis must not be zero.
  localRotation = localRotation * glm::angleAxis(glm::radians(degrees), glm::normalize(localAxis));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it was.
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // A direction almost along up would make the cross product vanish. Looking straight up with the
  // default up, z steps in and right becomes (-1, 0, 0).
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
  // Columns are the world images of the local x, y and z axes.
  const glm::vec3 right = glm::normalize(glm::cross(up, dir));
  const glm::vec3 trueUp = glm::cross(dir, right);
  SetRotation(glm::quat_cast(glm::mat3(right, trueUp, dir)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  // Scale, rotate, move, then the same through each parent: the matrices' product without
  // making them (every world position asks this up its chain).
  const glm::vec3 inParent = localPosition + localRotation * (localScale * local);
  const Transform* parent = ParentOf(owner_);
  return parent ? parent->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  // The 1 in w lets translation count. The inverse needs a non-zero scale on every axis up the
  // chain.
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::CopyPose(const Transform& other) {
  // Only local values are copied, so the world poses can differ under different parents.
  localPosition = other.localPosition;
  localRotation = other.localRotation;
  localScale = other.localScale;
}

}  // namespace engine
