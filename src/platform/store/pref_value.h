#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// What one preference key holds: a 32-bit signed integer, a 32-bit float or a string.
using PrefValue = std::variant<int32_t, float, std::string>;

enum class PrefType { Int, Float, String };

PrefType TypeOf(const PrefValue& value);

// The names the store file's type column uses: "int", "float", "string".
std::string_view TypeName(PrefType type);
std::optional<PrefType> TypeFromName(std::string_view name);

// The value as text for listings: integers in decimal, floats in the shortest form that reads
// back to the same float, strings as they are.
std::string ValueText(const PrefValue& value);

}  // namespace engine
