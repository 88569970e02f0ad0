#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/core/component.h"

namespace engine {

// dynamic_cast<T*> of a component, remembered per dynamic type. The library's cast compares
// type names character by character up the hierarchy, and the names of Behaviour<...> bases
// share a long prefix, so the searches of every frame spent most of their time in strcmp. A
// component's dynamic type alone decides whether and where its T part lies, so each thread keeps
// that answer in a small table keyed by the type's identity and casts only on a miss.
template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool castable = false;
  };
  constexpr std::size_t kSlots = 64;
  // Made on a thread's first cast to T: a table in each thread's own static storage is zeroed,
  // and so kept in memory, in every thread there is (the rasteriser's too), ~150 KB a thread.
  thread_local std::unique_ptr<Entry[]> table;
  if (!table) table = std::make_unique<Entry[]>(kSlots);
  const std::type_info* type = &typeid(*component);
  Entry& entry = table[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
  if (entry.type != type) {
    T* cast = dynamic_cast<T*>(component);
    entry.type = type;
    entry.castable = cast != nullptr;
    entry.offset =
        cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0;
  }
  if (!entry.castable) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry.offset);
}

template <class T>
T* ComponentCast(const Component* component) {
  static_assert(std::is_const_v<T>, "a const component casts to a const type");
  return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace engine
