#include "platform/automation/script_file.h"

#include <fstream>
#include <system_error>

#include "platform/automation/script_runner.h"

namespace engine {

Result<std::string> ReadScriptFile(const std::filesystem::path& file) {
  const std::string name = "script " + file.string();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) return Fail(name + ": " + error.message());
  if (!std::filesystem::is_regular_file(status)) return Fail(name + ": not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(name + ": cannot be read");
  // One byte past the limit tells a file that is too big from one that just fits, even one
  // that grows while it is read.
  std::string text(ScriptRunner::kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return Fail(name + ": cannot be read");
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > ScriptRunner::kMaxBytes)
    return Fail(name + ": larger than " + std::to_string(ScriptRunner::kMaxBytes) + " bytes");
  return text;
}

}  // namespace engine
