#pragma once

#include <filesystem>
#include <string>

#include "platform/core/result.h"

namespace engine {

// The text of a script file: a regular file (a link to one will do) of at most
// ScriptRunner::kMaxBytes. A device, a pipe or a folder is refused before it is opened, so
// reading never waits on a writer nor goes on without end.
Result<std::string> ReadScriptFile(const std::filesystem::path& file);

}  // namespace engine
