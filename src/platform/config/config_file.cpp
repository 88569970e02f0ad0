/*
 * Flattens a JSON object of texts into a list of key and text pairs. Read fetches the file's text
 * and hands it to Parse, which joins section and member names with a dot, so {"a": {"b": "x"}} is
 * stored as a.b. Find and keys then work on that list alone.
 */
#include "platform/config/config_file.h"

#include <nlohmann/json.hpp>

#include "platform/core/data_file.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Parsed JSON that is none of the kinds tested here can only be a number.
std::string Describe(const Json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  if (value.is_string()) return "a text";
  if (value.is_boolean()) return "true or false";
  if (value.is_null()) return "null";
  return "a number";
}

}  // namespace

Result<ConfigFile> ConfigFile::Read(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const Result<std::string> text = ReadDataFile(file.parent_path(), file.filename(), kMaxBytes);
  if (!text) return Fail(name + ": " + text.error());
  return Parse(name, *text);
}

Result<ConfigFile> ConfigFile::Parse(std::string name, std::string_view text) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    // The library's messages open with a bracketed tag; the text after "] " is the part worth
    // showing.
    if (const size_t cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
    return Fail(name + ": malformed JSON: " + what);
  }
  if (!root.is_object()) return Fail(name + ": expected an object, found " + Describe(root));
  ConfigFile config;
  config.name_ = std::move(name);
  for (const auto& [key, value] : root.items()) {
    // With dots refused, a top-level "a.b" cannot collide with member b of section a.
    if (key.empty() || key.find('.') != std::string::npos)
      return Fail(config.name_ + ": \"" + key + "\": a key is a name without dots");
    if (value.is_string()) {
      config.values_.emplace_back(key, value.get<std::string>());
      continue;
    }
    if (!value.is_object())
      return Fail(config.name_ + ": " + key + ": expected a text or a section, found " +
                  Describe(value));
    // Sections go one level deep, since an object in here fails the text check. An empty section
    // adds no keys.
    for (const auto& [inner, text] : value.items()) {
      const std::string full = key + "." + inner;
      if (inner.empty() || inner.find('.') != std::string::npos)
        return Fail(config.name_ + ": \"" + full + "\": a key is a name without dots");
      if (!text.is_string())
        return Fail(config.name_ + ": " + full + ": expected a text, found " + Describe(text));
      config.values_.emplace_back(full, text.get<std::string>());
    }
  }
  return config;
}

// The pointer leads into this object's own list, so it must not outlive the ConfigFile.
const std::string* ConfigFile::Find(std::string_view key) const {
  for (const auto& [k, v] : values_)
    if (k == key) return &v;
  return nullptr;
}

std::vector<std::string> ConfigFile::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

}  // namespace engine
