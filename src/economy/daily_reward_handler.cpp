/*
 * Compares the stored claim time with the local clock and opens or closes the daily reward panel
 * to match. An absent key or an unreadable time ends the step early and leaves the panel as it is.
 */
#include "economy/daily_reward_handler.h"

#include <string>

#include "economy/daily_reward_listner.h"
#include "economy/local_clock.h"
#include "global/constants.h"
#include "global/date_time_prefs.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

void DailyRewardHandler::InitDailyreward() {
  if (!engine::Prefs::HasKey(Constants::NextDailyRewardTime)) return;
  auto next = DateTimePrefs::Get(Constants::NextDailyRewardTime);
  if (!next) {
    engine::Log::Error(next.error());
    return;
  }
  const engine::DateTime now = LocalNow(engine());
  const std::string line = "Now: " + now.ToString() + "NextDailyRewardTime :" + next->ToString();
  // Reaching the stored time exactly counts as due: with 10:00 stored, 10:00 opens the panel and
  // 09:59 closes it.
  const bool due = now >= *next;
  if (due) engine::Log::Info(line);
  // Opening the panel runs its enable hook, which reads the stored flag, before this sets it.
  if (DailrewardPanel) DailrewardPanel->SetActive(due);
  if (auto* panel = DailrewardPanel ? DailrewardPanel->GetComponent<DailyRewardListner>() : nullptr)
    panel->dailyrewardclaimed = !due;
  if (!due) engine::Log::Info(line);
}

void DailyRewardHandler::Reflect(engine::TypeBuilder<DailyRewardHandler>& t) {
  t.Field("DailrewardPanel", &DailyRewardHandler::DailrewardPanel)
      .Operation("DailyRewardTxtHandling", &DailyRewardHandler::DailyRewardTxtHandling);
}
