#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/result.h"

namespace engine {

// A configuration file of the game's data: a JSON object whose members are texts, or sections
// (objects) of texts. Keys read "name" at the top and "section.name" inside a section.
class ConfigFile {
 public:
  // A few addresses and identifiers: a file this large is no configuration.
  static constexpr size_t kMaxBytes = size_t{64} << 10;

  // A file that cannot be read, is not JSON or holds anything but texts and sections of texts
  // is an error naming the file (and the key where it matters). It must be a regular file of
  // at most kMaxBytes in the folder it is named in, links resolved.
  static Result<ConfigFile> Read(const std::filesystem::path& file);
  // The same from text, `name` standing for the file in errors.
  static Result<ConfigFile> Parse(std::string name, std::string_view text);

  // The file's name, to begin error lines with.
  const std::string& name() const { return name_; }
  // The text under `key`, or null.
  const std::string* Find(std::string_view key) const;
  // Every key in file order.
  std::vector<std::string> keys() const;

 private:
  std::string name_;
  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace engine
