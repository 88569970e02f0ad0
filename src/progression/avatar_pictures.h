#pragma once

#include <memory>

#include "platform/render/texture.h"

// The profile pictures a player picks from: six painted portraits of players, made once a run
// the first time each is drawn, so the game ships without image files.
class AvatarPictures {
 public:
  static constexpr int kCount = 6;

  // Portrait `index` (0 to kCount - 1), square, the face centered so that a disc crop keeps
  // it whole; null for any other index.
  static std::shared_ptr<const engine::Texture> Get(int index);
};
