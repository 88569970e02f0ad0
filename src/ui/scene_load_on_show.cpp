/*
 * Turns the showing of an object into a scene load, with the scene and delay set as reflected
 * fields.
 */
#include "ui/scene_load_on_show.h"

#include "platform/scene/component_registry.h"
#include "ui/game_manager.h"

void SceneLoadOnShow::OnEnable() {
  GameManager::Instance().Load_Scene(scene, delay);
}

void SceneLoadOnShow::Reflect(engine::TypeBuilder<SceneLoadOnShow>& t) {
  t.Field("scene", &SceneLoadOnShow::scene).Field("delay", &SceneLoadOnShow::delay);
}
