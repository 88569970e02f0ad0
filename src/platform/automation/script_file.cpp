/*
 * Reads a script's text through ReadRegularFile, capped at the runner's own size limit, and puts
 * the path before any error.
 */
#include "platform/automation/script_file.h"

#include "platform/automation/script_runner.h"
#include "platform/core/data_file.h"

namespace engine {

Result<std::string> ReadScriptFile(const std::filesystem::path& file) {
  Result<std::string> text = ReadRegularFile(file, ScriptRunner::kMaxBytes);
  if (!text) return Fail("script " + file.string() + ": " + text.error());
  return text;
}

}  // namespace engine
