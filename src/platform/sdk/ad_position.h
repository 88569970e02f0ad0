#pragma once

namespace engine {

// Where the advertising SDK places a banner view, by its own numbering; the game uses these four.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, Center = 6 };

}  // namespace engine
