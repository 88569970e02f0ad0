#pragma once

#include <memory>

namespace engine {

// Something whose end can be observed by Ref<T>. Copies get a lifetime of their own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) : token_(std::make_shared<char>()) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;

  std::weak_ptr<const void> Watch() const { return token_; }
  bool Alive() const { return token_ != nullptr; }

 protected:
  // Called when the thing is gone for good; every Ref to it reads as empty from then on.
  void EndLifetime() { token_.reset(); }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

// A non-owning reference to an object or component that reads as empty once its target has
// been destroyed, as scene references do.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = target->Watch();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
