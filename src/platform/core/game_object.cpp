/*
 * Keeps a scene node's cached activity and resolves paths of names below it. Changes to activity,
 * parent or components go to the Lifecycle, which can call back RefreshActivity, as a friend, to
 * bring the flags up to date.
 */
#include "platform/core/game_object.h"

#include "platform/core/lifecycle.h"

namespace engine {

GameObject::GameObject(Lifecycle& lifecycle, std::string name, unsigned long long serial)
    : lifecycle_(&lifecycle),
      engine_(&lifecycle.engine()),
      name_(std::move(name)),
      transform_(*this),
      serial_(serial) {}

GameObject::~GameObject() {
  Lifecycle::EndLifetimes(*this);
}

void GameObject::RefreshActivity() {
  // Reads the parent's cached flag, so that must be current first; hence each node is settled
  // before its children.
  inScene_ = activeSelf_ && !template_ && (!parent_ || parent_->inScene_);
  lifecycle_->NoteActivity(*this);
  for (GameObject* c : children_) c->RefreshActivity();
}

void GameObject::SetActive(bool active) {
  lifecycle_->SetActive(*this, active);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  lifecycle_->SetParent(*this, parent, keepWorldPose);
}

// An empty path gives this object. The first child with a matching name is taken without
// backtracking: given two children "A", "A/B" fails if only the second holds "B".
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
  lifecycle_->Attach(*this, std::move(component));
}

}  // namespace engine
