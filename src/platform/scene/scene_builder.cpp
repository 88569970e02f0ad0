/*
 * Builds a parsed scene document into live engine objects. BuildScene reads the named materials
 * first, then Builder walks the roots depth first, creating each object, setting it up and
 * attaching its components before going on to its children. References to other objects wait in
 * the SceneReader until the whole tree exists. Faults are gathered along the way instead of
 * stopping the build, so one run can report many.
 */
#include "platform/scene/scene_builder.h"

#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <utility>

#include "platform/core/engine.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_document_impl.h"

namespace engine {

namespace {

// Holds the state of one build. The registry and the document must outlive it, because `added_`
// keeps pointers into both.
class Builder {
 public:
  Builder(Engine& engine, const ComponentRegistry& registry, SceneAssets& assets,
          const std::unordered_map<std::string, std::shared_ptr<Material>>& materials)
      : engine_(engine), reader_(registry, assets, materials), registry_(registry) {}

  SceneReader& reader() { return reader_; }

  // The rules over whole components, once every field and reference is set.
  void CheckComponents() {
    // Runs after the reader's place has moved on, so the place is set again from what was noted
    // when the component was attached.
    for (const Added& a : added_) {
      if (Status s = a.type->Check(*a.component); !s) {
        reader_.SetPlace(*a.file, a.component->gameObject().Path(), a.type->name());
        reader_.Report(s.error());
      }
    }
  }

  // Creates one object and then its subtree. `parentPath` is empty for a root, so "Arm" under
  // "Player" gets the path "Player/Arm".
  void Build(const SceneNode& node, GameObject* parent, const std::string& parentPath) {
    const Json& keys = node.keys;
    // The node must already have a string "name": a const lookup does not add a missing key, and
    // get_ref throws on another type.
    const std::string& name = keys["name"].get_ref<const std::string&>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    reader_.SetPlace(node.file, path, "");
    const Keys k = Find(keys);
    bool prefab = false;
    // Read before the object exists because it decides how the object is created. On a child it is
    // reported, and the child is built as an ordinary object.
    if (k.prefab) Read("prefab", *k.prefab, prefab);
    if (prefab && parent) reader_.Report("prefab: only a root object can be a prefab");
    GameObject& object =
        prefab && !parent ? engine_.CreateTemplate(name) : engine_.CreateObject(name, parent);
    // `path` is moved away here, so the children use the string AddObject returns. That reference
    // has to stay valid while the subtree adds more objects.
    const std::string& kept = reader_.AddObject(std::move(path), object);
    Setup(object, k, node.file);
    for (const SceneNode& child : node.children) Build(child, &object, kept);
  }

 private:
  // Reads one of the object's own keys and reports a fault under the key's name. Callers use the
  // result to skip a setter when the value was bad.
  template <class V>
  bool Read(const char* key, const Json& value, V& out) {
    Status s = FieldCodec<V>::Read(SceneValue(&value), out, reader_);
    if (!s) reader_.Report(std::string(key) + ": " + s.error());
    return s.ok();
  }

  // The members of a JSON object, walked as they are stored rather than through the library's
  // iterators (which make strings for array indexes on the way).
  static const Json::object_t& Members(const Json& object) {
    return object.get_ref<const Json::object_t&>();
  }

  // An object's own keys, found in one pass over them (a level has hundreds of objects and is
  // built at every load).
  struct Keys {
    const Json *prefab = nullptr, *tag = nullptr, *layer = nullptr, *position = nullptr,
               *rotation = nullptr, *scale = nullptr, *lookAt = nullptr, *active = nullptr,
               *components = nullptr;
  };
  // Pointers in the result refer to values inside `keys`, and stay null for keys the object leaves
  // out. Keys outside the table, "name" among them, are passed over without a report.
  static Keys Find(const Json& keys) {
    static constexpr std::pair<std::string_view, const Json * Keys::*> kSlots[] = {
        {"prefab", &Keys::prefab},        {"tag", &Keys::tag},
        {"layer", &Keys::layer},          {"position", &Keys::position},
        {"rotation", &Keys::rotation},    {"scale", &Keys::scale},
        {"lookAt", &Keys::lookAt},        {"active", &Keys::active},
        {"components", &Keys::components}};
    Keys k;
    for (const auto& [key, value] : Members(keys))
      for (const auto& [name, slot] : kSlots)
        if (key == name) k.*slot = &value;
    return k;
  }

  void Setup(GameObject& object, const Keys& k, const std::string& file) {
    std::string tag;
    if (k.tag && Read("tag", *k.tag, tag)) object.SetTag(tag);
    int layer = 0;
    if (k.layer && Read("layer", *k.layer, layer)) {
      if (layer < 0 || layer > 31) reader_.Report("layer: must lie in 0..31");
      object.SetLayer(layer);
    }
    Transform& t = object.transform();
    if (k.position) Read("position", *k.position, t.localPosition);
    glm::vec3 euler{0.0f};
    if (k.rotation && Read("rotation", *k.rotation, euler)) {
      // Applied about z, then x, then y.
      const glm::vec3 r = glm::radians(euler);
      // A quaternion product applies its rightmost factor first, so the order of these factors
      // matters.
      t.localRotation = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
                        glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    }
    // A single number scales all axes alike: 2 gives (2, 2, 2). Anything else must be an array of
    // three.
    if (k.scale && k.scale->is_number()) {
      float s = 1;
      Read("scale", *k.scale, s);
      t.localScale = glm::vec3(s);
    } else if (k.scale) {
      Read("scale", *k.scale, t.localScale);
    }
    glm::vec3 target{0.0f};
    // Comes after position and rotation, so it works on the transform they have set.
    if (k.lookAt && Read("lookAt", *k.lookAt, target)) t.LookAt(target);
    bool active = true;
    // Done before components are attached, so those of an inactive object join it when it is
    // already inactive.
    if (k.active && Read("active", *k.active, active) && !active) object.SetActive(false);

    if (!k.components) return;
    const Json& components = *k.components;
    if (!components.is_object()) {
      reader_.Report("components: expected an object of component types");
      return;
    }
    for (const auto& [typeName, fields] : Members(components)) {
      reader_.SetField(typeName);
      const ComponentType* type = registry_.Find(typeName);
      if (!type) {
        reader_.Report("unknown component type");
        continue;
      }
      if (!fields.is_object()) {
        reader_.Report("expected an object of fields");
        continue;
      }
      // The component is attached before its fields are read, so property setters run on one that
      // already has its object. Fields are applied in file order, not in the order they were
      // registered.
      Component& component = type->AddTo(object);
      // Noted even if some of its fields fail; the checks are skipped as a whole when the builder
      // has errors.
      added_.push_back({type, &component, &file});
      for (const auto& [fieldName, value] : Members(fields)) {
        reader_.SetField(typeName, fieldName);
        const ComponentType::Field* field = type->FindField(fieldName);
        if (!field) {
          reader_.Report("unknown field");
          continue;
        }
        if (Status s = field->read(component, SceneValue(&value), reader_); !s)
          reader_.Report(s.error());
      }
    }
    reader_.SetField("");
  }

  Engine& engine_;
  SceneReader reader_;
  const ComponentRegistry& registry_;
  struct Added {
    const ComponentType* type;
    const Component* component;
    const std::string* file;  // the document's, which outlives the build
  };
  std::vector<Added> added_;
};

}  // namespace

// Succeeds when nothing was reported. Otherwise it returns the first fault and, if `errors` is
// given, appends them all without clearing it. Objects made before a fault stay in the engine.
Status BuildScene(Engine& engine, const SceneDocument& document, const ComponentRegistry& registry,
                  SceneAssets& assets, std::vector<std::string>* errors) {
  const SceneDocument::Impl& doc = document.impl();
  // Named materials are made once a build and shared by every object that names them.
  std::unordered_map<std::string, std::shared_ptr<Material>> materials;
  std::vector<std::string> found;
  {
    // A separate reader with an empty material map, since no material has a name yet.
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
      // Stored even when the read failed, so the name still has an entry when objects are built.
      materials[name] = std::move(m);
    }
    found = reader.errors();
  }
  Builder builder(engine, registry, assets, materials);
  for (const SceneNode& root : doc.roots) builder.Build(root, nullptr, "");
  // Must follow the last root, since a reference may name an object built later than the one
  // holding it.
  builder.reader().Finish();
  // A rule over a component means little while its fields or references are faulty, so checks wait
  // for a build without errors. Material faults do not hold them back.
  if (builder.reader().errors().empty()) builder.CheckComponents();
  for (const std::string& e : builder.reader().errors()) found.push_back(e);
  if (found.empty()) return {};
  if (errors) errors->insert(errors->end(), found.begin(), found.end());
  return Fail(found.front());
}

}  // namespace engine
