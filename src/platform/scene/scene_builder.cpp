#include "platform/scene/scene_builder.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_document_impl.h"

namespace engine {

namespace {

class Builder {
 public:
  Builder(Engine& engine, const ComponentRegistry& registry, SceneAssets& assets,
          const std::unordered_map<std::string, std::shared_ptr<Material>>& materials)
      : engine_(engine), reader_(registry, assets, materials), registry_(registry) {}

  SceneReader& reader() { return reader_; }

  // The rules over whole components, once every field and reference is set.
  void CheckComponents() {
    for (const Added& a : added_) {
      if (Status s = a.type->Check(*a.component); !s) {
        reader_.SetPlace(a.file, a.path, a.type->name());
        reader_.Report(s.error());
      }
    }
  }

  void Build(const SceneNode& node, GameObject* parent, const std::string& parentPath) {
    const Json& keys = node.keys;
    const std::string name = keys["name"].get<std::string>();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    reader_.SetPlace(node.file, path, "");
    bool prefab = false;
    Read(keys, "prefab", prefab);
    if (prefab && parent) reader_.Report("prefab: only a root object can be a prefab");
    GameObject& object =
        prefab && !parent ? engine_.CreateTemplate(name) : engine_.CreateObject(name, parent);
    reader_.AddObject(path, object);
    Setup(object, keys, node.file, path);
    for (const SceneNode& child : node.children) Build(child, &object, path);
  }

 private:
  template <class V>
  bool Read(const Json& keys, const char* key, V& out) {
    if (!keys.contains(key)) return false;
    Status s = FieldCodec<V>::Read(SceneValue(&keys[key]), out, reader_);
    if (!s) reader_.Report(std::string(key) + ": " + s.error());
    return s.ok();
  }

  void Setup(GameObject& object, const Json& keys, const std::string& file,
             const std::string& path) {
    std::string tag;
    if (Read(keys, "tag", tag)) object.SetTag(tag);
    int layer = 0;
    if (Read(keys, "layer", layer)) {
      if (layer < 0 || layer > 31) reader_.Report("layer: must lie in 0..31");
      object.SetLayer(layer);
    }
    Transform& t = object.transform();
    Read(keys, "position", t.localPosition);
    glm::vec3 euler{0.0f};
    if (Read(keys, "rotation", euler)) {
      // Applied about z, then x, then y.
      const glm::vec3 r = glm::radians(euler);
      t.localRotation = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
                        glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    }
    if (keys.contains("scale") && keys["scale"].is_number()) {
      float s = 1;
      Read(keys, "scale", s);
      t.localScale = glm::vec3(s);
    } else {
      Read(keys, "scale", t.localScale);
    }
    glm::vec3 target{0.0f};
    if (Read(keys, "lookAt", target)) t.LookAt(target);
    bool active = true;
    if (Read(keys, "active", active) && !active) object.SetActive(false);

    if (!keys.contains("components")) return;
    const Json& components = keys["components"];
    if (!components.is_object()) {
      reader_.Report("components: expected an object of component types");
      return;
    }
    for (const auto& [typeName, fields] : components.items()) {
      reader_.SetPlace(file, path, typeName);
      const ComponentType* type = registry_.Find(typeName);
      if (!type) {
        reader_.Report("unknown component type");
        continue;
      }
      if (!fields.is_object()) {
        reader_.Report("expected an object of fields");
        continue;
      }
      Component& component = type->AddTo(object);
      added_.push_back({type, &component, file, path});
      for (const auto& [fieldName, value] : fields.items()) {
        reader_.SetPlace(file, path, typeName + "." + fieldName);
        const ComponentType::Field* field = type->FindField(fieldName);
        if (!field) {
          reader_.Report("unknown field");
          continue;
        }
        if (Status s = field->read(component, SceneValue(&value), reader_); !s)
          reader_.Report(s.error());
      }
    }
    reader_.SetPlace(file, path, "");
  }

  Engine& engine_;
  SceneReader reader_;
  const ComponentRegistry& registry_;
  struct Added {
    const ComponentType* type;
    const Component* component;
    std::string file, path;
  };
  std::vector<Added> added_;
};

}  // namespace

Status BuildScene(Engine& engine, const SceneDocument& document, const ComponentRegistry& registry,
                  SceneAssets& assets, std::vector<std::string>* errors) {
  const SceneDocument::Impl& doc = document.impl();
  // Named materials are made once a build and shared by every object that names them.
  std::unordered_map<std::string, std::shared_ptr<Material>> materials;
  std::vector<std::string> found;
  {
    std::unordered_map<std::string, std::shared_ptr<Material>> none;
    SceneReader reader(registry, assets, none);
    for (const auto& [name, description] : doc.materials.items()) {
      reader.SetPlace(doc.file, "materials", name);
      std::shared_ptr<Material> m;
      if (Status s =
              FieldCodec<std::shared_ptr<Material>>::Read(SceneValue(&description), m, reader);
          !s) {
        reader.Report(s.error());
      }
      materials[name] = std::move(m);
    }
    found = reader.errors();
  }
  Builder builder(engine, registry, assets, materials);
  for (const SceneNode& root : doc.roots) builder.Build(root, nullptr, "");
  builder.reader().Finish();
  if (builder.reader().errors().empty()) builder.CheckComponents();
  for (const std::string& e : builder.reader().errors()) found.push_back(e);
  if (found.empty()) return {};
  if (errors) errors->insert(errors->end(), found.begin(), found.end());
  return Fail(found.front());
}

}  // namespace engine
