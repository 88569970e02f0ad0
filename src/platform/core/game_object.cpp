#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, unsigned long long serial)
    : engine_(&engine), name_(std::move(name)), transform_(*this), serial_(serial) {}

GameObject::~GameObject() {
  EndLifetime();
  for (auto& c : components_) c->EndLifetime();
}

void GameObject::RefreshActivity() {
  inScene_ = activeSelf_ && !template_ && (!parent_ || parent_->inScene_);
  for (GameObject* c : children_) c->RefreshActivity();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  Engine::Operation operation(*engine_);
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActivity();
  const bool now = activeInHierarchy();
  if (was != now && !engine_->building_) Propagate(now);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  Engine::Operation operation(*engine_);
  const glm::vec3 pos = transform_.position();
  const glm::quat rot = transform_.rotation();
  const bool was = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  RefreshActivity();
  if (keepWorldPose) {
    transform_.SetPosition(pos);
    transform_.SetRotation(rot);
  }
  const bool now = activeInHierarchy();
  if (was != now && !engine_->building_) Propagate(now);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* c : node->children_) {
      if (c->name_ == part) {
        next = c;
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Engine::Operation operation(*engine_);
  component->owner_ = this;
  components_.push_back(std::move(component));
  if (!engine_->building_ && activeInHierarchy()) RunActivation(*components_.back());
}

void GameObject::RunActivation(Component& c) {
  if (!c.created_) {
    c.created_ = true;
    engine_->Guard(c, "OnCreate", [&] { c.OnCreate(); });
  }
  // The creation hook may have deactivated the object or disabled the component.
  if (c.enabled_ && !c.enableHookRan_ && activeInHierarchy()) {
    c.enableHookRan_ = true;
    engine_->Guard(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_) engine_->QueueStart(c);
  }
}

void GameObject::RunDeactivation(Component& c) {
  engine_->StopRoutines(c);
  if (c.enableHookRan_) {
    c.enableHookRan_ = false;
    engine_->Guard(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void GameObject::Propagate(bool active) {
  // Indexes, not iterators: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (active && !activeInHierarchy()) return;
    if (!active && activeInHierarchy()) return;
    Component& c = *components_[i];
    active ? RunActivation(c) : RunDeactivation(c);
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->activeSelf_) children_[i]->Propagate(active);
  }
}

}  // namespace engine
