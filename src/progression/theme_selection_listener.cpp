/*
 * Shows the saved theme in the hover row and stores a new pick. Enabling the panel runs
 * RefreshView, which reads the SelectTheme pref; OnPress_LevelButton writes the same pref and
 * moves to the next UI. Both light the hover through ShowOnly, so an index out of range leaves the
 * row dark.
 */
#include "progression/theme_selection_listener.h"

#include <string>

#include "global/constants.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"
#include "progression/panel_steps.h"
#include "ui/ui_manager.h"

void ThemeSelectionListener::RefreshView() {
  engine::Log::Info("Refresh");
  panel::ShowOnly(Hover, Constants::Getprefs(Constants::SelectTheme));
  UpdateTxts();
}

void ThemeSelectionListener::UpdateTxts() {
  panel::SetText(coinsTxt, std::to_string(Constants::Getprefs(Constants::Totalreward)));
}

void ThemeSelectionListener::OnPress_LevelButton(int index) {
  panel::ShowOnly(Hover, index);
  Constants::SetPref(Constants::SelectTheme, index);
  UIManager::Instance().ShowNextUI();
}

void ThemeSelectionListener::OnPress_Play() {
  panel::Click();
  engine().LoadScene(size_t{2});
}

void ThemeSelectionListener::OnPress_Back() {
  panel::Click();
  UIManager& ui = UIManager::Instance();
  // The index has to be set before ShowPrevUI, so that the step back is taken from position 2 and
  // not from the current one.
  ui.curUiIndex = 2;
  ui.ShowPrevUI();
}

void ThemeSelectionListener::Reflect(engine::TypeBuilder<ThemeSelectionListener>& t) {
  t.Field("coinsTxt", &ThemeSelectionListener::coinsTxt)
      .Field("Modebtn", &ThemeSelectionListener::Modebtn)
      .Field("Hover", &ThemeSelectionListener::Hover)
      .Field("PlayButon", &ThemeSelectionListener::PlayButon)
      .Operation("OnPress_LevelButton", &ThemeSelectionListener::OnPress_LevelButton)
      .Operation("OnPress_Play", &ThemeSelectionListener::OnPress_Play)
      .Operation("OnPress_Back", &ThemeSelectionListener::OnPress_Back)
      .Operation("OnPress_Shop", &ThemeSelectionListener::OnPress_Shop);
}
