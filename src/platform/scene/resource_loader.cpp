/*
 * Fills a component from a small JSON record and lists the records of a folder. Read turns a
 * resource path into a file name, checks it, loads the text and hands it to Parse, which looks up
 * each member in the ComponentType and lets that field's reader write into the record. The paths
 * List returns have the form Read takes, without the extension.
 */
#include "platform/scene/resource_loader.h"

#include <algorithm>

#include "platform/core/data_file.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/json.h"
#include "platform/scene/scene_assets.h"
#include "platform/scene/scene_catalog.h"
#include "platform/scene/scene_reader.h"
#include "platform/scene/scene_value.h"

namespace engine {

namespace {

constexpr std::string_view kExtension = ".json";

}  // namespace

std::filesystem::path ResourceLoader::Root() {
  return AssetsDir() / "resources";
}

Status ResourceLoader::Read(const ComponentType& type, std::string_view path, Component& record) {
  const std::string file = "resources/" + std::string(path) + std::string(kExtension);
  const std::string name = std::string(path) + std::string(kExtension);
  // Checked before the file is opened, on the same name that is then read, extension included.
  if (!NamesAFileInside(name))
    return Fail(file + ": resource " + std::string(path) + " is not a path inside " +
                Root().string());
  const Result<std::string> text = ReadDataFile(Root(), name, kMaxFileBytes);
  if (!text) return Fail(file + ": " + text.error());
  return Parse(type, *text, file, record);
}

Status ResourceLoader::Parse(const ComponentType& type, const std::string& text,
                             const std::string& file, Component& record) {
  auto parsed = ParseJson(text, file);
  // Passed on without a prefix, since ParseJson already names the file in its faults.
  if (!parsed) return Fail(parsed.error());
  const Json& doc = *parsed;
  if (!doc.is_object() || doc.size() != 1 || !doc.contains(type.name()) ||
      !doc.at(type.name()).is_object())
    return Fail(file + ": expected {\"" + type.name() + "\": {FIELD: VALUE, ...}}");
  // A record stands outside any scene, so its reader gets assets without caches, no materials and
  // no component types.
  SceneAssets assets = SceneAssets::CheckOnly();
  const std::unordered_map<std::string, std::shared_ptr<Material>> noMaterials;
  ComponentRegistry noTypes;
  SceneReader reader(noTypes, assets, noMaterials);
  for (const auto& [name, value] : doc.at(type.name()).items()) {
    // Set ahead of the lookup, so that both reports below carry the file, type and field.
    reader.SetPlace(file, type.name(), name);
    const ComponentType::Field* field = type.FindField(name);
    if (!field) {
      reader.Report("unknown field");
    } else if (Status s = field->read(record, SceneValue(&value), reader); !s) {
      reader.Report(s.error());
    }
  }
  // Runs before the errors are looked at, so whatever it reports counts too. A bad field does not
  // stop the loop, but the first error is the one returned.
  reader.Finish();
  if (!reader.errors().empty()) return Fail(reader.errors().front());
  if (Status s = type.Check(record); !s) return Fail(file + ": " + s.error());
  return {};
}

std::vector<std::string> ResourceLoader::List(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields an empty range, so the result
  // is an empty list and not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(Root() / folder, error)) {
    // Whatever bears a record's name is one, so what is no regular file is refused by its
    // read, not passed over.
    if (entry.path().extension() != kExtension) continue;
    std::string name = std::string(folder);
    if (!name.empty() && name.back() != '/') name += '/';
    paths.push_back(name + entry.path().stem().string());
  }
  // Directory order is unspecified. The sort compares text, so "Guns/10" comes before "Guns/2".
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine
