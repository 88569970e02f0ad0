/*
 * Reads the shared control choice on enable and shows one of two layouts, keeping the third
 * hidden; a choice changed meanwhile takes effect at the next enable.
 */
#include "settings/controls_listener.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"

void ControlsListener::OnEnable() {
  const bool touch = Constants::SelectedControltype == Constants::Controls::Touch;
  if (Steering) Steering->SetActive(touch);
  if (Touch) Touch->SetActive(!touch);
  if (Jyro) Jyro->SetActive(false);
}

void ControlsListener::Reflect(engine::TypeBuilder<ControlsListener>& t) {
  t.Field("Steering", &ControlsListener::Steering)
      .Field("Touch", &ControlsListener::Touch)
      .Field("Jyro", &ControlsListener::Jyro);
}
