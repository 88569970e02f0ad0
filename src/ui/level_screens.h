#pragma once

#include <string>

namespace engine {
class Engine;
}  // namespace engine

// What the in-game buttons share: the click, the design events named after the level being
// played, and leaving the level behind the HUD's loading cover.
namespace LevelScreens {

// The mode label, "_" and the saved level number: "World_4" for mode 0, level 4; "_4" for the
// other modes.
std::string EventPrefix();
// Plays the HUD and result-screen click, when there is a sound manager.
void Click();
// Shows the HUD's loading cover and asks GameManager to load `scene` after `delay` seconds of
// game time.
void Leave(const std::string& scene, float delay);

}  // namespace LevelScreens
