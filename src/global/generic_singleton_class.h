#pragma once

#include <string>

#include "platform/core/engine.h"

// A scene singleton over a concrete component type T, with one stored reference per T.
// T declares `static constexpr const char* kObjectName`, the name of the object made for it
// when none exists, and calls GenericSingletonClass<T>::OnCreate first in its own OnCreate.
template <class T>
class GenericSingletonClass : public engine::Behaviour<T> {
 public:
  // Never empty: the stored one, else the first active T in the loaded scenes, else a new
  // object named after T carrying a new T.
  static T& Instance() {
    if (T* stored = instance_.get()) return *stored;
    engine::Engine& engine = *engine::Engine::Current();
    if (T* found = engine.FindFirstActive<T>()) {
      instance_ = found;
      return *found;
    }
    T& made = engine.CreateObject(T::kObjectName).template AddComponent<T>();
    instance_ = &made;
    return made;
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (T* stored = instance_.get(); stored && stored != self) {
      this->engine().Destroy(this->gameObject());
      return;
    }
    instance_ = self;
  }

 private:
  static inline engine::Ref<T> instance_;
};
