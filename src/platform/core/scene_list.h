#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace engine {

class Engine;

// The ordered list of scenes the game can load; each is built in code by its builder. A
// builder that fails (returns an error or throws) leaves no object of its scene behind.
class SceneList {
 public:
  using Builder = std::function<Status(Engine&)>;
  using Preparer = std::function<void()>;
  struct Entry {
    std::string name;
    Builder build;
    // Starts making, off the frame path, what the scene's first frame needs (a background
    // load calls it as it begins); may be empty.
    Preparer prepare;
  };

  void Add(std::string name, Builder build, Preparer prepare = {}) {
    entries_.push_back({std::move(name), std::move(build), std::move(prepare)});
  }
  std::optional<size_t> IndexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].name == name) return i;
    return std::nullopt;
  }
  size_t size() const { return entries_.size(); }
  const Entry& at(size_t index) const { return entries_.at(index); }

 private:
  std::vector<Entry> entries_;
};

// A scene load in progress. It is prepared in the background; while activation is held back
// it is not applied and stays not done.
class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(size_t sceneIndex) : sceneIndex_(sceneIndex) {}
  bool allowSceneActivation = true;
  bool isDone() const { return done_; }
  // 0 to 0.9 while preparing, 0.9 while held back, 1 once done.
  float progress() const { return progress_; }
  size_t sceneIndex() const { return sceneIndex_; }

 private:
  friend class SceneLoader;
  size_t sceneIndex_;
  bool done_ = false;
  float progress_ = 0;
};

}  // namespace engine
