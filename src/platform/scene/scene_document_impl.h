#pragma once

#include <string>
#include <vector>

#include "platform/scene/json.h"
#include "platform/scene/scene_document.h"

namespace engine {

// One object of an expanded document: its own keys (no children, no template use) and where
// it was written.
struct SceneNode {
  Json keys;
  std::string file;
  std::vector<SceneNode> children;
};

struct SceneDocument::Impl {
  std::string file;
  Json materials = Json::object();  // name -> material description
  std::vector<SceneNode> roots;
};

}  // namespace engine
