/*
 * Shows the saved environment choice and coin total whenever the panel is enabled. A pick saves
 * its index, schedules the scene load and puts up the loading overlay, in that order.
 */
#include "progression/envselectionlistener.h"

#include <string>

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "progression/panel_steps.h"
#include "ui/ui_manager.h"

void Envselectionlistener::OnEnable() {
  panel::ShowOnly(Hover, Constants::Getprefs(Constants::lastselectedEnv));
  Updatestats();
}

void Envselectionlistener::Updatestats() {
  panel::SetText(Coinstext, std::to_string(Constants::Getprefs(Constants::Totalreward)));
}

void Envselectionlistener::Selected_Mode(int index) {
  Constants::SetPref(Constants::lastselectedEnv, index);
  panel::Click();
  // The load waits kLoadDelay so that the overlay shown next has time on screen; calling Loadscene
  // directly skips that wait.
  Invoke("Loadscene", kLoadDelay, [this] { Loadscene(); });
  panel::Show(Loading, true);
  // The event name is built from the saved mode, not from the index just picked.
  Constants::FBAnalytic_EventDesign(
      "Selected_Mode_" +
      Constants::GetCurGameModeName(Constants::Getprefs(Constants::lastselectedMode)));
}

void Envselectionlistener::Loadscene() {
  engine().LoadScene(size_t{2});
}

void Envselectionlistener::OnPress_Back() {
  panel::Click();
  UIManager::Instance().ShowPrevUI();
}

void Envselectionlistener::Reflect(engine::TypeBuilder<Envselectionlistener>& t) {
  // These strings are the registered names, so renaming a member in C++ does not change them.
  t.Field("Coinstext", &Envselectionlistener::Coinstext)
      .Field("Loading", &Envselectionlistener::Loading)
      .Field("Hover", &Envselectionlistener::Hover)
      .Operation("Updatestats", &Envselectionlistener::Updatestats)
      .Operation("Selected_Mode", &Envselectionlistener::Selected_Mode)
      .Operation("Loadscene", &Envselectionlistener::Loadscene)
      .Operation("OnPress_Back", &Envselectionlistener::OnPress_Back)
      .Operation("IAD", &Envselectionlistener::IAD);
}
