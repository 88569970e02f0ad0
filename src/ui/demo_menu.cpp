/*
 * Answers two menu buttons: one makes sure a mode is saved and then loads a scene, the other
 * speeds up a rotating object and shows its speed.
 */
#include "ui/demo_menu.h"

#include <string>

#include "gameplay/rotate_always.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

void DemoMenu::OnPress_Play() {
  if (sound) sound->PlayOneShot(whistle);
  // A mode saved earlier is kept; 1 is just the default.
  if (!engine::Prefs::HasKey("lastselectedMode")) engine::Prefs::SetInt("lastselectedMode", 1);
  engine().LoadScene("GamePlay2");
}

void DemoMenu::OnPress_Spin() {
  if (sound) sound->PlayOneShot(click);
  if (!spin) return;
  spin->speed += 1.0f;
  // The cast drops the fraction: a speed of 3.5 shows as 3.
  if (spinLabel) spinLabel->text = "Spin speed " + std::to_string(static_cast<int>(spin->speed));
}

void DemoMenu::Reflect(engine::TypeBuilder<DemoMenu>& t) {
  t.Field("sound", &DemoMenu::sound)
      .Field("click", &DemoMenu::click)
      .Field("whistle", &DemoMenu::whistle)
      .Field("spin", &DemoMenu::spin)
      .Field("spinLabel", &DemoMenu::spinLabel)
      .Operation("OnPress_Play", &DemoMenu::OnPress_Play)
      .Operation("OnPress_Spin", &DemoMenu::OnPress_Spin);
}
