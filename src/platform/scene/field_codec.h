#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/result.h"
#include "platform/core/tracked.h"
#include "platform/scene/scene_reader.h"
#include "platform/scene/scene_value.h"

namespace engine {

// How a field of type V is read from a scene file. Each supported type has a specialisation with
// `static Status Read(const SceneValue&, V& out, SceneReader&)`; `kLater` marks the types whose
// value is only known once the tree is built (references and control bindings).
template <class V>
struct FieldCodec;

template <class V>
struct ResolvesLater : std::false_type {};

#define RIMSHOT_SCENE_CODEC(Type)                                         \
  template <>                                                             \
  struct FieldCodec<Type> {                                               \
    static Status Read(const SceneValue& value, Type& out, SceneReader&); \
  }

RIMSHOT_SCENE_CODEC(bool);
RIMSHOT_SCENE_CODEC(int);
RIMSHOT_SCENE_CODEC(float);
RIMSHOT_SCENE_CODEC(std::string);
RIMSHOT_SCENE_CODEC(glm::vec2);
RIMSHOT_SCENE_CODEC(glm::vec3);
// Colours: [r, g, b], [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
RIMSHOT_SCENE_CODEC(glm::vec4);

// A number as a scene file would write it: 0.25, 12, -3.5.
std::string NumberText(double value);

// The error of element `index` of an array. Appended piece by piece: GCC 12 at -O3 misreads
// `"[" + std::to_string(i)` as an overlapping copy (-Wrestrict).
inline Error AtIndex(size_t index, const std::string& error) {
  std::string text = "[";
  text += std::to_string(index);
  text += "]: ";
  text += error;
  return Fail(std::move(text));
}

// An enumeration written by name.
template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;
// `names`: pairs of a name and its value, an EnumNames or a braced list.
template <class Names, class E>
Status ReadByName(const SceneValue& value, const Names& names, E& out) {
  if (value.isString()) {
    for (const auto& [name, e] : names) {
      if (value.string() == name) {
        out = e;
        return {};
      }
    }
  }
  std::string known;
  for (const auto& [name, e] : names) known += (known.empty() ? "" : ", ") + std::string(name);
  return Fail("expected one of " + known + ", found " + value.Describe());
}

// A reference to an object of the scene, by path.
template <>
struct FieldCodec<Ref<GameObject>> {
  static Status Read(const SceneValue& value, Ref<GameObject>& out, SceneReader& reader) {
    if (!value.isString()) return Fail("expected an object path, found " + value.Describe());
    reader.ResolveLater(value.string(), [&out](GameObject& object) -> Status {
      out = object;
      return {};
    });
    return {};
  }
};
template <>
struct ResolvesLater<Ref<GameObject>> : std::true_type {};

// A reference to a component, by the path of the object that carries it.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Ref<T>> {
  static Status Read(const SceneValue& value, Ref<T>& out, SceneReader& reader) {
    if (!value.isString()) return Fail("expected an object path, found " + value.Describe());
    reader.ResolveLater(value.string(), [&out](GameObject& object) -> Status {
      T* found = object.GetComponent<T>();
      if (!found) return Fail(object.Path() + " has no component of the field's type");
      out = found;
      return {};
    });
    return {};
  }
};
template <class T>
struct ResolvesLater<Ref<T>> : std::true_type {};

template <class V>
struct FieldCodec<std::vector<V>> {
  static Status Read(const SceneValue& value, std::vector<V>& out, SceneReader& reader) {
    if (!value.isArray()) return Fail("expected an array, found " + value.Describe());
    // Sized first: elements resolved later keep their address.
    out.assign(value.size(), V{});
    for (size_t i = 0; i < value.size(); ++i) {
      if (Status s = FieldCodec<V>::Read(value[i], out[i], reader); !s)
        return AtIndex(i, s.error());
    }
    return {};
  }
};
template <class V>
struct ResolvesLater<std::vector<V>> : ResolvesLater<V> {};
// Flags are packed, so they are read one by one into a plain bool.
template <>
struct FieldCodec<std::vector<bool>> {
  static Status Read(const SceneValue& value, std::vector<bool>& out, SceneReader& reader) {
    if (!value.isArray()) return Fail("expected an array, found " + value.Describe());
    out.assign(value.size(), false);
    for (size_t i = 0; i < value.size(); ++i) {
      bool flag = false;
      if (Status s = FieldCodec<bool>::Read(value[i], flag, reader); !s)
        return AtIndex(i, s.error());
      out[i] = flag;
    }
    return {};
  }
};

// null clears the value.
template <class V>
struct FieldCodec<std::optional<V>> {
  static Status Read(const SceneValue& value, std::optional<V>& out, SceneReader& reader) {
    if (value.isNull()) {
      out.reset();
      return {};
    }
    out.emplace();
    return FieldCodec<V>::Read(value, *out, reader);
  }
};

}  // namespace engine
