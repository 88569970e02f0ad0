#pragma once

namespace engine {

// A pointer into the physics world that a component holds while it takes part in the
// simulation. A copy of the component (copy-creation from a template) starts outside the world,
// so the pointer is never copied.
template <class T>
class WorldLink {
 public:
  WorldLink() = default;
  WorldLink(const WorldLink&) {}
  WorldLink& operator=(const WorldLink&) { return *this; }

  T* get() const { return target_; }
  void Set(T* target) { target_ = target; }

 private:
  T* target_ = nullptr;
};

}  // namespace engine
