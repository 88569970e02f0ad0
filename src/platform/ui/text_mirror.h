#pragma once

#include <string>

#include "platform/core/engine.h"

namespace engine {

class Text;

// Shows another label's text on its object's Text, every frame, in `format` ("{}" stands for
// the text): the same count on the HUD and on the arena's scoreboard.
class TextMirror : public Behaviour<TextMirror> {
 public:
  Ref<Text> source;
  std::string format = "{}";

  void OnFrame() override;
};

}  // namespace engine
