#pragma once

namespace engine {

// What an Image draws. Panel fills its whole box; the others are drawn procedurally in the
// largest square centered in the box.
enum class UiShape {
  Panel,  // a box, with optional rounding, gradient, border, lower edge and shadow
  Circle,
  Coin,  // gold coin with a rim and an embossed star; keeps its own colors
  Pause,
  Home,
  Restart,  // a circular arrow
  Play,
  MusicNote,
  Star,
  Lock,
  Close,  // a cross
  Check,
  Gear,
  Speaker,
  Plus,
  Ball,  // a ball of the color with shading and dark seams
};

}  // namespace engine
