#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace engine {

// A scene file with every file it includes and every template use expanded: the tree of object
// descriptions that a build turns into objects. Parsed once, built as often as the scene loads.
//
// A file holds "include" (files whose templates, materials and objects it takes in), "materials"
// (named materials), "templates" (named objects, or lists of objects, with "params") and
// "objects" (the root objects). A name a file defines replaces the same name from the files it
// includes. An object is {"name", "tag", "active", "layer", "prefab", "position", "rotation",
// "scale", "lookAt", "components", "children"}, or {"use": TEMPLATE, "with": {PARAMS}, ...}
// which takes the template's object and lays the rest of its keys over it ("components" merge
// field by field, "children" are added, "override": {"Child/Path": {...}} reaches descendants).
class SceneDocument {
 public:
  struct Impl;

  // The largest scene file read (scenes.json, a scene, an include): thirty times the largest
  // there is, so only what is no scene file at all is refused.
  static constexpr size_t kMaxFileBytes = size_t{4} << 20;

  // Reads `file` (relative to `dir`) and what it includes; the first fault stops it, with an
  // error naming file and place. Every file read must be a regular file below `dir`, links
  // resolved, of at most kMaxFileBytes.
  static Result<SceneDocument> Load(const std::filesystem::path& dir, const std::string& file);
  // The same from text, for tests; includes are read from `dir`.
  static Result<SceneDocument> Parse(const std::filesystem::path& dir, const std::string& name,
                                     const std::string& text);

  const Impl& impl() const { return *impl_; }

 private:
  explicit SceneDocument(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;
};

}  // namespace engine
