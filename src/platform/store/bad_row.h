#pragma once

#include <string>

namespace engine {

// A row of the store file whose value does not fit its type, as a plain SQLite client may
// write one. The game reads its key as absent; support tools list it and delete it.
struct BadRow {
  std::string key;
  std::string type;   // the type column as it is
  std::string value;  // the value column as text: NULL for null, x'00ff' for a blob
  std::string why;    // what is wrong with it, in words: "holds text, not an integer"
};

}  // namespace engine
