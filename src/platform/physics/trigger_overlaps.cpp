/*
 * Finds collider pairs that have begun to overlap by comparing the contacts of one step with the
 * pairs kept from the last. Update gathers the present pairs, returns those not kept before and
 * keeps the present set for its next call.
 */
#include "platform/physics/trigger_overlaps.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/physics_body.h"

namespace engine {

namespace {
// Pairs keep the order Bullet found them in, so that reports come in a reproducible order.
bool Contains(const std::vector<TriggerOverlaps::Pair>& pairs, const TriggerOverlaps::Pair& p) {
  return std::any_of(pairs.begin(), pairs.end(), [&](const TriggerOverlaps::Pair& q) {
    // (a, b) and (b, a) are one overlap, whichever way round the bodies come.
    return q == p || (q.first == p.second && q.second == p.first);
  });
}
}  // namespace

std::vector<TriggerOverlaps::Pair> TriggerOverlaps::Update(btDispatcher& dispatcher) {
  current_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    // When both objects respond to contact, the pair is an ordinary collision with no trigger in
    // it.
    if (a.hasContactResponse() && b.hasContactResponse()) continue;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      // Bullet also keeps points that are close but still apart; only a negative distance is
      // penetration.
      if (point.getDistance() >= 0) continue;
      Collider* first = PhysicsBody::ColliderAt(a, point.m_index0);
      Collider* second = PhysicsBody::ColliderAt(b, point.m_index1);
      if (!first || !second) continue;
      const Pair pair{first, second};
      if (!Contains(current_, pair)) current_.push_back(pair);
    }
  }
  std::vector<Pair> entries;
  for (const Pair& pair : current_)
    if (!Contains(overlapping_, pair)) entries.push_back(pair);
  // The old pairs land in current_, which the next call clears.
  overlapping_.swap(current_);
  return entries;
}

void TriggerOverlaps::Forget(const Collider& collider) {
  std::erase_if(overlapping_,
                [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

}  // namespace engine
