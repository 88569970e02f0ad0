#pragma once

#include <string>
#include <vector>

#include "platform/core/result.h"

namespace engine {

class ComponentRegistry;
class Engine;
class SceneAssets;
class SceneDocument;

// Builds the objects of a document into `engine`. Call it where hooks are held back (a scene
// build, Engine::AddObjects): the caller activates what it made, or discards it when this
// returns a fault. Every fault is collected into `errors` (each naming file, object path and
// field) and the first is returned.
Status BuildScene(Engine& engine, const SceneDocument& document, const ComponentRegistry& registry,
                  SceneAssets& assets, std::vector<std::string>* errors = nullptr);

}  // namespace engine
