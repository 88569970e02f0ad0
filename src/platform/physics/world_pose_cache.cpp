/*
 * Keeps an object's world pose beside the local poses it was computed from. Of compares those with
 * the live hierarchy and recomputes only when they differ.
 */
#include "platform/physics/world_pose_cache.h"

#include <cstring>

#include "platform/core/game_object.h"

namespace engine {

namespace {
// Bit for bit, so that a change of sign of a zero or a NaN counts as a change too.
bool Same(const void* a, const void* b, size_t size) {
  return std::memcmp(a, b, size) == 0;
}
}  // namespace

bool WorldPoseCache::Unchanged(const GameObject& object) const {
  size_t i = 0;
  for (const GameObject* o = &object; o; o = o->parent(), ++i) {
    // The hierarchy is deeper than the kept chain, as on the first call, when the chain is empty.
    if (i == chain_.size()) return false;
    const Transform& t = o->transform();
    const Local& kept = chain_[i];
    if (!Same(&kept.position, &t.localPosition, sizeof kept.position) ||
        !Same(&kept.rotation, &t.localRotation, sizeof kept.rotation) ||
        !Same(&kept.scale, &t.localScale, sizeof kept.scale))
      return false;
  }
  // A hierarchy that became shorter is a change too: 2 objects against 3 kept poses gives false.
  return i == chain_.size();
}

const WorldPoseCache::Pose& WorldPoseCache::Of(const GameObject& object) {
  if (Unchanged(object)) return pose_;
  chain_.clear();
  for (const GameObject* o = &object; o; o = o->parent()) {
    const Transform& t = o->transform();
    chain_.push_back({t.localPosition, t.localRotation, t.localScale});
  }
  const Transform& t = object.transform();
  pose_ = {t.position(), t.rotation(), t.lossyScale()};
  return pose_;
}

}  // namespace engine
