#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/scene_list.h"

namespace engine {

class Engine;
class Lifecycle;

// Loads the scenes of the list: at once outside a frame, at the end of the frame inside one,
// or in the background with activation held back.
class SceneLoader {
 public:
  SceneLoader(SceneList scenes, Engine& engine, Lifecycle& lifecycle)
      : scenes_(std::move(scenes)), engine_(engine), lifecycle_(lifecycle) {}

  const SceneList& scenes() const { return scenes_; }
  // An unknown name or position writes an error line and changes nothing.
  void Load(std::string_view name);
  void Load(size_t index);
  std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);
  std::shared_ptr<SceneLoadOperation> LoadAsync(size_t index);
  // End of the frame: carries out a load asked for during it, or moves a background load on.
  void FinishFrame();

  // The scene last loaded; empty, and -1, when none is (or its build failed).
  const std::string& currentName() const { return currentName_; }
  int currentIndex() const { return currentIndex_; }
  // How many loads have been carried out, failed ones included.
  unsigned long long loadsApplied() const { return loadsApplied_; }

 private:
  std::optional<size_t> Known(std::string_view name) const;
  bool Known(size_t index) const;
  // Replaces the current scene with the one at `index`.
  void Apply(size_t index);

  SceneList scenes_;
  Engine& engine_;
  Lifecycle& lifecycle_;
  std::string currentName_;
  int currentIndex_ = -1;
  unsigned long long loadsApplied_ = 0;
  std::optional<size_t> pendingLoad_;
  std::shared_ptr<SceneLoadOperation> asyncLoad_;
};

}  // namespace engine
