#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/result.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class SceneAssets;
struct Material;

// What a field reader needs while a scene is built: the component types, the assets, the
// file's named materials, and a way to reach objects that may not exist yet. References are
// resolved once the whole tree stands, so a field can name any object of the scene.
class SceneReader {
 public:
  using Use = std::function<Status(GameObject&)>;

  SceneReader(const ComponentRegistry& registry, SceneAssets& assets,
              const std::unordered_map<std::string, std::shared_ptr<Material>>& materials)
      : registry_(registry), assets_(assets), materials_(materials) {}

  const ComponentRegistry& registry() const { return registry_; }
  SceneAssets& assets() { return assets_; }
  std::shared_ptr<Material> NamedMaterial(std::string_view name) const;

  // Calls `use` with the object at `path` once the tree is built. A path is absolute from a
  // root of the scene ("HUD/CompletePanel"), or relative to the object being read when it is
  // "." (the object itself) or starts with "./" or "../".
  void ResolveLater(std::string path, Use use);
  // Runs after every reference is resolved (setters that take resolved values).
  void AfterReferences(std::function<void()> step);

  // --- for the builder
  // Where errors are reported from: "file: object path: component.field" (the component and
  // field each may be empty). It keeps a copy of the object path; the file, component and field
  // are set for every field of a build, so it only looks at them, and they must outlive the
  // build (they are the document's, its keys or the registry's names).
  void SetPlace(std::string_view file, std::string_view objectPath, std::string_view component,
                std::string_view field = {});
  // The same file and object, another component or field.
  void SetField(std::string_view component, std::string_view field = {}) {
    component_ = component;
    field_ = field;
  }
  void Report(const std::string& message);
  // Gives back the path as kept, for the paths of the object's children.
  const std::string& AddObject(std::string path, GameObject& object);
  // Resolves every pending reference, then runs the after-steps.
  void Finish();
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  // A reference waiting for the tree; where it was read is put into words only for an error.
  struct Pending {
    std::string path;
    Use use;
    std::string_view file, component, field;
    size_t objectPath;  // in objectPaths_
  };
  std::string Where() const;
  static std::string Where(std::string_view file, std::string_view objectPath,
                           std::string_view component, std::string_view field);
  std::string Absolute(std::string path) const;

  const ComponentRegistry& registry_;
  SceneAssets& assets_;
  const std::unordered_map<std::string, std::shared_ptr<Material>>& materials_;
  std::string_view file_, component_, field_;
  std::string objectPath_;
  std::vector<std::string> objectPaths_;  // of the objects with pending references
  std::unordered_map<std::string, GameObject*> objects_;
  std::vector<Pending> pending_;
  std::vector<std::function<void()>> after_;
  std::vector<std::string> errors_;
};

}  // namespace engine
