#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A read-only view of one value in a scene file. Cheap to copy; valid while the document that
// holds it lives.
class SceneValue {
 public:
  explicit SceneValue(const void* node) : node_(node) {}

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isInteger() const;  // a number without a fractional part
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  bool boolean() const;
  double number() const;
  const std::string& string() const;

  // Elements of an array, members of an object (in file order).
  size_t size() const;
  SceneValue operator[](size_t index) const;
  std::vector<std::pair<std::string_view, SceneValue>> members() const;
  // The name of member `index` of an object (index < size()), without making the list above.
  std::string_view keyAt(size_t index) const;
  // The member named `key` of an object, or a null value.
  SceneValue member(std::string_view key) const;
  bool has(std::string_view key) const;
  // The member named `key` of an object, if it has one (which may be null).
  std::optional<SceneValue> find(std::string_view key) const;

  // What the value is, for errors: "a number", "the string \"x\"", "an array of 2".
  std::string Describe() const;

 private:
  const void* node_;
};

}  // namespace engine
