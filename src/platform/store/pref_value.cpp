/*
 * Converts preference values to their type and to text, and types to their stored names and back.
 */
#include "platform/store/pref_value.h"

#include <charconv>

#include "platform/core/number_text.h"

namespace engine {

PrefType TypeOf(const PrefValue& value) {
  // Relies on PrefType listing its types in the variant's order: index 1, a float, gives Float.
  return static_cast<PrefType>(value.index());
}

std::string_view TypeName(PrefType type) {
  switch (type) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::String:
      return "string";
  }
  return {};
}

std::optional<PrefType> TypeFromName(std::string_view name) {
  for (PrefType type : {PrefType::Int, PrefType::Float, PrefType::String})
    if (TypeName(type) == name) return type;
  return std::nullopt;
}

std::string ValueText(const PrefValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  char buffer[32];
  // An int32_t needs at most 11 characters, as -2147483648 does; no ending zero is written, so
  // result.ptr marks the end.
  auto result = std::holds_alternative<int32_t>(value)
                    ? std::to_chars(buffer, buffer + sizeof buffer, std::get<int32_t>(value))
                    : ToChars(buffer, buffer + sizeof buffer, std::get<float>(value));
  return std::string(buffer, result.ptr);
}

}  // namespace engine
