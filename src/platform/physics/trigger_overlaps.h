#pragma once

#include <utility>
#include <vector>

class btDispatcher;

namespace engine {

class Collider;

// Which collider pairs with a trigger among them overlap, step after step, so that each
// beginning of an overlap is told once.
class TriggerOverlaps {
 public:
  using Pair = std::pair<Collider*, Collider*>;

  // Reads the contacts of the step just taken; returns the pairs that did not overlap before.
  std::vector<Pair> Update(btDispatcher& dispatcher);
  // A collider that leaves the simulation leaves its overlaps; back, it enters afresh.
  void Forget(const Collider& collider);

 private:
  std::vector<Pair> overlapping_;
  std::vector<Pair> current_;
};

}  // namespace engine
