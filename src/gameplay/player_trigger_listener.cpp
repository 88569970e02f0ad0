/*
 * Sorts trigger contacts by the other object's tag: a checkpoint overwrites the stored position
 * and rotation, and a finish point ends the level through the GameplayController. Other tags are
 * ignored, and repeated finish contacts do nothing while isFinish is set there.
 */
#include "gameplay/player_trigger_listener.h"

#include "gameplay/gameplay_controller.h"
#include "global/constants.h"
#include "platform/scene/component_registry.h"

void PlayerTriggerListener::OnTriggerEnter(engine::Component& other) {
  engine::GameObject& o = other.gameObject();
  if (o.CompareTag("CheckPoint")) {
    Constants::Logs("Save CheckPoint");
    LastCheckpoint = {o.transform().position(), o.transform().rotation()};
  } else if (o.CompareTag("FinishPoint")) {
    GameplayController::Instance().LevelFinished();
  }
}

void PlayerTriggerListener::Resetposition() {
  Constants::Logs("ResetPosition");
}

void PlayerTriggerListener::Reflect(engine::TypeBuilder<PlayerTriggerListener>& t) {
  t.Operation("Resetposition", &PlayerTriggerListener::Resetposition);
}
