#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/tracked.h"
#include "platform/core/transform.h"

namespace engine {

class Engine;
class Lifecycle;

// A node of the scene tree. Owned by the Engine; reach it through Ref<GameObject> when it may
// be destroyed while you hold it. Every change of its life goes through the Lifecycle.
class GameObject : public Tracked {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }

  bool activeSelf() const { return activeSelf_; }
  // Active in the scene: this object and every ancestor are active, and it is not a template.
  bool activeInHierarchy() const { return inScene_; }
  // Runs creation and enable hooks (or disable hooks) of the affected components inside the
  // call; start hooks follow at the next start pass.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  // Re-parents, keeping the world pose when `keepWorldPose` is set.
  void SetParent(GameObject* parent, bool keepWorldPose = false);
  size_t childCount() const { return children_.size(); }
  GameObject& child(size_t index) const { return *children_.at(index); }
  const std::vector<GameObject*>& children() const { return children_; }
  // Finds a descendant by a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  // Path of names from the root, separated by '/'.
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* c : children_)
      if (auto* t = c->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  size_t componentCount() const { return components_.size(); }
  Component& component(size_t index) const { return *components_.at(index); }

  bool isTemplate() const { return template_; }
  bool survivesLoads() const { return survives_; }
  bool destroyPending() const { return destroyPending_; }
  unsigned long long serial() const { return serial_; }

 private:
  friend class Lifecycle;
  GameObject(Lifecycle& lifecycle, std::string name, unsigned long long serial);
  void Attach(std::unique_ptr<Component> component);
  // Recomputes the cached activity of this subtree after a change of flags or parent.
  void RefreshActivity();

  Lifecycle* lifecycle_;
  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Transform transform_;
  bool activeSelf_ = true;
  bool template_ = false;
  bool inScene_ = true;  // kept current by RefreshActivity: the frame asks this constantly
  bool survives_ = false;
  bool destroyPending_ = false;
  bool goingNow_ = false;  // in the batch the Lifecycle is destroying
  unsigned long long serial_;
  size_t index_ = 0;         // in the Lifecycle's objects, kept by it
  unsigned char hooks_ = 0;  // the Component::Hooks of its components, together
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
