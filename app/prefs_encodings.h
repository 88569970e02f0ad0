#pragma once

#include <string>

#include "platform/core/result.h"

namespace app {

// The store's encodings in words a person can read and type: bool and int arrays as the
// game's Base64 blocks, date-times in the game's one text form. `kind` is "bools", "ints" or
// "datetime".
bool IsEncodedKind(const std::string& kind);

// "true,false,true", "1,-1" or "2026-12-23 08:00:00" to the text the game stores.
engine::Result<std::string> EncodeForStore(const std::string& kind, const std::string& text);

// What the game stores under `key` to "true false true", "1 -1" or "2026-12-23 08:00:00"; a
// fault is the diagnostic the game itself writes for that value.
engine::Result<std::string> DecodeFromStore(const std::string& kind, const std::string& key,
                                            const std::string& stored);

}  // namespace app
