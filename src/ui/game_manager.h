#pragma once

#include <string>

#include "global/generic_singleton_class.h"
#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The one scene-loading object: every screen changes scene through it, so a timed load
// outlives the screen that asked for it.
class GameManager : public GenericSingletonClass<GameManager> {
 public:
  static void Reflect(engine::TypeBuilder<GameManager>& t);

  static constexpr const char* kObjectName = "GameManager";

  void OnStart() override;

  // Starts CR_LoadScene on this object and returns at once.
  void Load_Scene(const std::string& scenename, float _delay);
  // Waits `duration` seconds of game time, then loads the named scene in place of the current
  // one, unless another scene has been loaded meanwhile. Callers may also start it on
  // Instance() themselves.
  engine::Routine CR_LoadScene(std::string _sceneIndex, float duration);
  // The gameplay scene of the saved "lastselectedMode": 1 to 4 give "GamePlay2" to
  // "GamePlay5", anything else "GamePlay1".
  static std::string Get_CurrentModeScenename();
};
