/*
 * Holds the bookkeeping of a scene build: where it is now, which objects exist under which path,
 * and what must wait until they all do. SetPlace moves the current place, which Report and
 * ResolveLater attach to what they record. References are queued because they may point at objects
 * that are made later. Finish, called after the last AddObject, looks each one up and then runs
 * the closing steps.
 */
#include "platform/scene/scene_reader.h"

#include "platform/core/game_object.h"

namespace engine {

std::shared_ptr<Material> SceneReader::NamedMaterial(std::string_view name) const {
  auto it = materials_.find(std::string(name));
  return it == materials_.end() ? nullptr : it->second;
}

void SceneReader::ResolveLater(std::string path, Use use) {
  // An object's references follow one another: its path is kept once for all of them.
  if (objectPaths_.empty() || objectPaths_.back() != objectPath_)
    objectPaths_.push_back(objectPath_);
  // The path is made absolute now, since objectPath_ will have moved on by the time of Finish. The
  // place is stored with it for the same reason.
  pending_.push_back({Absolute(std::move(path)), std::move(use), file_, component_, field_,
                      objectPaths_.size() - 1});
}

void SceneReader::AfterReferences(std::function<void()> step) {
  after_.push_back(std::move(step));
}

void SceneReader::SetPlace(std::string_view file, std::string_view objectPath,
                           std::string_view component, std::string_view field) {
  file_ = file;
  objectPath_.assign(objectPath);
  SetField(component, field);
}

std::string SceneReader::Where() const {
  return Where(file_, objectPath_, component_, field_);
}

std::string SceneReader::Where(std::string_view file, std::string_view objectPath,
                               std::string_view component, std::string_view field) {
  std::string where;
  where.append(file).append(": ").append(objectPath);
  if (!component.empty()) where.append(": ").append(component);
  // Gives "a.json: Room/Lamp: Light.range" with a component and "a.json: Room/Lamp: position"
  // without one.
  if (!field.empty()) where.append(component.empty() ? ": " : ".").append(field);
  return where;
}

void SceneReader::Report(const std::string& message) {
  errors_.push_back(Where() + ": " + message);
}

const std::string& SceneReader::AddObject(std::string path, GameObject& object) {
  // The first of several same-named siblings answers.
  return objects_.try_emplace(std::move(path), &object).first->first;
}

std::string SceneReader::Absolute(std::string path) const {
  // Only a leading "." or ".." step makes a path relative; "Room/Lamp" counts from the root and is
  // returned unchanged.
  if (path != "." && path != ".." && !path.starts_with("./") && !path.starts_with("../"))
    return path;
  std::vector<std::string> parts;
  auto push = [&](std::string_view s) {
    size_t start = 0;
    while (start <= s.size()) {
      const size_t slash = s.find('/', start);
      const std::string_view part =
          s.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
      // From "Room/Lamp", "../Door" drops "Lamp" and adds "Door", giving "Room/Door", and "."
      // gives the object itself. A ".." at the root stays there.
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.emplace_back(part);
      }
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
  };
  push(objectPath_);
  push(path);
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

void SceneReader::Finish() {
  for (Pending& p : pending_) {
    auto where = [&] { return Where(p.file, objectPaths_[p.objectPath], p.component, p.field); };
    auto it = objects_.find(p.path);
    if (it == objects_.end()) {
      errors_.push_back(where() + ": no object at \"" + p.path + "\"");
      // Going on after a fault lets one run report all references that fail.
      continue;
    }
    if (Status s = p.use(*it->second); !s) errors_.push_back(where() + ": " + s.error());
  }
  pending_.clear();
  // Cleared only after the loop, as the pending entries hold indices into it.
  objectPaths_.clear();
  // Faults reported earlier in the build count here too: the closing steps run only when there are
  // none at all.
  if (!errors_.empty()) return;
  for (auto& step : after_) step();
  after_.clear();
}

}  // namespace engine
