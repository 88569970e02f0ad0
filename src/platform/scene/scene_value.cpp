/*
 * Reads a JSON document through small views that each hold one untyped pointer to a node, which
 * keeps the JSON library out of the header. J turns that pointer back into a node. The typed
 * getters expect the caller to have tested the kind first. Lookups by name go through find, and
 * member turns a miss into one shared null node.
 */
#include "platform/scene/scene_value.h"

#include <cmath>

#include "platform/scene/json.h"

namespace engine {

namespace {
const Json& J(const void* node) {
  return *static_cast<const Json*>(node);
}
// Lives as long as the program, so the view of a missing member does not point at a temporary.
const Json kNull;
}  // namespace

bool SceneValue::isNull() const {
  return J(node_).is_null();
}
bool SceneValue::isBool() const {
  return J(node_).is_boolean();
}
bool SceneValue::isNumber() const {
  return J(node_).is_number();
}
// A float counts when it is whole: 3.0 does, 2.5 does not. Infinity equals its own floor, so it
// takes the finite test to turn it away.
bool SceneValue::isInteger() const {
  if (J(node_).is_number_integer()) return true;
  if (!J(node_).is_number_float()) return false;
  const double d = J(node_).get<double>();
  return std::isfinite(d) && d == std::floor(d);
}
bool SceneValue::isString() const {
  return J(node_).is_string();
}
bool SceneValue::isArray() const {
  return J(node_).is_array();
}
bool SceneValue::isObject() const {
  return J(node_).is_object();
}

bool SceneValue::boolean() const {
  return J(node_).get<bool>();
}
double SceneValue::number() const {
  return J(node_).get<double>();
}
const std::string& SceneValue::string() const {
  return J(node_).get_ref<const std::string&>();
}

size_t SceneValue::size() const {
  return J(node_).is_array() || J(node_).is_object() ? J(node_).size() : 0;
}

SceneValue SceneValue::operator[](size_t index) const {
  return SceneValue(&J(node_).at(index));
}

std::vector<std::pair<std::string_view, SceneValue>> SceneValue::members() const {
  std::vector<std::pair<std::string_view, SceneValue>> out;
  if (!J(node_).is_object()) return out;
  const Json::object_t& object = J(node_).get_ref<const Json::object_t&>();
  out.reserve(object.size());
  // Bound by reference: the views must point at the document's own keys and nodes, not at copies
  // that end with each turn.
  for (const auto& [key, value] : object) out.emplace_back(key, SceneValue(&value));
  return out;
}

std::string_view SceneValue::keyAt(size_t index) const {
  return (J(node_).get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))
      ->first;
}

// An explicit null and a missing member look the same here; has and find tell them apart.
SceneValue SceneValue::member(std::string_view key) const {
  return find(key).value_or(SceneValue(&kNull));
}

bool SceneValue::has(std::string_view key) const {
  return find(key).has_value();
}

std::optional<SceneValue> SceneValue::find(std::string_view key) const {
  const Json& j = J(node_);
  if (!j.is_object()) return std::nullopt;
  // A walk over the object's few members, without making a string of the key, over the
  // members themselves rather than through the JSON library's iterators.
  for (const auto& [name, value] : j.get_ref<const Json::object_t&>())
    if (name == key) return SceneValue(&value);
  return std::nullopt;
}

std::string SceneValue::Describe() const {
  const Json& j = J(node_);
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return j.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      return "the string " + j.dump();
    case Json::value_t::array:
      return "an array of " + std::to_string(j.size());
    case Json::value_t::object:
      return "an object";
    default:
      return "the number " + j.dump();
  }
}

}  // namespace engine
