#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace engine {

class Component;
class ComponentType;

// Records kept as data files, found by resource path: "ScriptableObj/Guns/3" is the file
// resources/ScriptableObj/Guns/3.json in the assets folder. A file is an object with one
// member, the record's type name, holding the record's fields as a scene file writes a
// component's: {"GunSelection_Gun": {"name": "Classic", "cost": 0}}.
class ResourceLoader {
 public:
  // A record is a few fields: a file this large is no record.
  static constexpr size_t kMaxFileBytes = size_t{64} << 10;

  // AssetsDir()/resources.
  static std::filesystem::path Root();

  // Fills `record` from resource `path` through the fields `type` lists. A fault names the
  // file and the field; `record` may then hold some of the fields. The file must be a regular
  // file below Root(), links resolved, of at most kMaxFileBytes.
  static Status Read(const ComponentType& type, std::string_view path, Component& record);

  // The same from the text of a record file; `file` names it in faults.
  static Status Parse(const ComponentType& type, const std::string& text, const std::string& file,
                      Component& record);

  // The resource paths of the files directly in `folder`, sorted by name.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
