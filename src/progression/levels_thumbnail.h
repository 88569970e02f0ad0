#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The level thumbnails of one mode, kept for the level panel.
class LevelsThumbnail : public engine::Behaviour<LevelsThumbnail> {
 public:
  static void Reflect(engine::TypeBuilder<LevelsThumbnail>& t);

  std::vector<engine::Ref<engine::GameObject>> thumbnails;
};
