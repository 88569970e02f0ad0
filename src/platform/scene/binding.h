#pragma once

#include <functional>

#include "platform/scene/field_codec.h"

namespace engine {

// A control bound to an operation by name:
//   {"target": "HUD", "component": "HUDListner", "call": "OnPress_Restart"}
// with "arg" (an int, float, string or object path) where the operation takes one. A list of
// bindings calls each in turn. A slider's change handler passes the slider's value, so its
// operations take a float and the binding gives no "arg".
template <>
struct FieldCodec<std::function<void()>> {
  static Status Read(const SceneValue& value, std::function<void()>& out, SceneReader& reader);
};
template <>
struct ResolvesLater<std::function<void()>> : std::true_type {};

template <>
struct FieldCodec<std::function<void(float)>> {
  static Status Read(const SceneValue& value, std::function<void(float)>& out, SceneReader& reader);
};
template <>
struct ResolvesLater<std::function<void(float)>> : std::true_type {};

}  // namespace engine
