#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// Scene files keep their members in file order: components attach, and objects are built, in
// the order they are written.
using Json = nlohmann::ordered_json;

}  // namespace engine
