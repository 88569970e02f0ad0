/*
 * Carries out scene changes. A direct load runs at once or, inside a frame, waits in one slot
 * until FinishFrame; a background load sits in another slot and moves on one step at a time there.
 * Asking for one kind empties the other's slot, so the latest accepted request wins. Both end in
 * Apply, which destroys the current scene before building the next.
 */
#include "platform/core/scene_loader.h"

#include <cassert>

#include "platform/core/lifecycle.h"
#include "platform/core/log.h"

namespace engine {

std::optional<size_t> SceneLoader::Known(std::string_view name) const {
  std::optional<size_t> index = scenes_.IndexOf(name);
  if (!index)
    Log::Error("Scene \"" + std::string(name) + "\" is not in the scene list; nothing loaded");
  return index;
}

bool SceneLoader::Known(size_t index) const {
  if (index < scenes_.size()) return true;
  Log::Error("Scene " + std::to_string(index) + " is not in the scene list; nothing loaded");
  return false;
}

void SceneLoader::Load(std::string_view name) {
  if (auto index = Known(name)) Load(*index);
}

void SceneLoader::Load(size_t index) {
  if (!Known(index)) return;
  // An operation dropped here stays not done for good, even if its caller still holds it.
  asyncLoad_.reset();
  if (lifecycle_.inFrame()) {
    pendingLoad_ = index;
  } else {
    Apply(index);
  }
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(std::string_view name) {
  if (auto index = Known(name)) return LoadAsync(*index);
  return nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(size_t index) {
  if (!Known(index)) return nullptr;
  pendingLoad_.reset();
  asyncLoad_ = std::make_shared<SceneLoadOperation>(index);
  // What the scene's first frame needs is made while the current scene goes on.
  if (const SceneList::Preparer& prepare = scenes_.at(index).prepare) prepare();
  return asyncLoad_;
}

void SceneLoader::FinishFrame() {
  if (pendingLoad_) {
    const size_t index = *pendingLoad_;
    // Emptied before Apply, so that a load requested during the build is not wiped out afterwards.
    pendingLoad_.reset();
    Apply(index);
  } else if (asyncLoad_) {
    // Progress goes from 0 to 0.9 on one call and activation can come on the next at the earliest,
    // so a background load takes at least two.
    if (asyncLoad_->progress_ < 0.9f) {
      asyncLoad_->progress_ = 0.9f;  // prepared: the scene list builds in code, at once
    } else if (asyncLoad_->allowSceneActivation) {
      // Taken out of its slot first, so a background load started by the build has a free slot.
      // The operation ends as done even when the build fails.
      auto op = std::move(asyncLoad_);
      Apply(op->sceneIndex_);
      op->progress_ = 1;
      op->done_ = true;
    }
  }
}

void SceneLoader::Apply(size_t index) {
  // Load and LoadAsync let only positions in the list through.
  assert(index < scenes_.size());
  if (index >= scenes_.size()) return;
  Lifecycle::Operation operation(lifecycle_);
  ++loadsApplied_;
  lifecycle_.DestroyScene();
  const SceneList::Entry& scene = scenes_.at(index);
  // Set before the build, so code run by the builder already reads the new scene as the current
  // one.
  currentName_ = scene.name;
  currentIndex_ = static_cast<int>(index);
  const Status built = lifecycle_.Build([&] { return scene.build(engine_); });
  if (!built) {
    Log::Error("Scene " + scene.name + " not loaded: " + built.error());
    currentName_.clear();
    currentIndex_ = -1;
  }
}

}  // namespace engine
