#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/result.h"

namespace engine {

// Scene files keep their members in file order: components attach, and objects are built, in
// the order they are written.
using Json = nlohmann::ordered_json;

// Parses the text of `file`; a fault names the file, the line and the column. Nesting deeper
// than any scene needs is refused, so no file can make the reader recurse without bound.
Result<Json> ParseJson(const std::string& text, const std::string& file);

}  // namespace engine
