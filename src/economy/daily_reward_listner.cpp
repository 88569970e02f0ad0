/*
 * Runs the daily reward panel: it pays the stored day's reward when a claim is due, moves the day
 * on and sets when the next claim falls due. OnEnable takes the due time and the claimed state
 * from the preference store, OnStart compares that time with the clock to choose the buttons, and
 * OnDisable writes the state back. A claim and a watched video both end in RewardPlayerHandling;
 * isNextDayVideoReward tells them apart and keeps the due time in place for the video. The day is
 * not kept in a field but read from the store whenever it is needed.
 */
#include "economy/daily_reward_listner.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "economy/daily_reward_btn_listner.h"
#include "economy/local_clock.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "global/date_time_prefs.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "progression/gun_selection_gun.h"
#include "ui/message_listner.h"
#include "ui/sounds_manager.h"
#include "ui/ui_manager.h"

using engine::Log;
using engine::Prefs;

namespace {

// A control the scene leaves unset is passed over, so callers need no check of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeSelf();
}

bool InTable(int day) {
  return day >= 0 && static_cast<size_t>(day) < Constants::dailyReward.size();
}

// A day the table does not hold, which only a damaged store has, reads as day 0: the cycle
// starts again at the next claim instead of paying nothing for good.
int StoredDay() {
  const int day = Constants::Getprefs(Constants::DailyRewardDay);
  return InTable(day) ? day : 0;
}

void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}

}  // namespace

engine::DateTime DailyRewardListner::Now() const {
  return LocalNow(engine());
}

void DailyRewardListner::OnEnable() {
  // Reported here, once for each showing, because StoredDay turns a bad day into 0 without a word.
  if (const int stored = Constants::Getprefs(Constants::DailyRewardDay); !InTable(stored))
    Log::Error("DailyRewardDay " + std::to_string(stored) +
               " is no day of the reward table; it reads as day 0");
  UpdateTxts();
  if (Prefs::HasKey(Constants::NextDailyRewardTime)) {
    Log::Info("nOTFIRST NextDailyRewardTime");
    auto stored = DateTimePrefs::Get(Constants::NextDailyRewardTime);
    if (!stored) {
      // An unreadable time ends the load: all three fields keep the values they had.
      Log::Error(stored.error());
      return;
    }
    nextDailyRewardTime = *stored;
  } else {
    Log::Info("FIRST NextDailyRewardTime");
    // With nothing stored, the field's starting value becomes the stored one, so
    // DailyRewardHandler finds a due time from then on.
    DateTimePrefs::Set(Constants::NextDailyRewardTime, nextDailyRewardTime);
  }
  if (Prefs::HasKey(Constants::Dailyrewardclaimed)) {
    Log::Info("nOTFIRST Dailyrewardclaimed");
    dailyrewardclaimed = Constants::GetBoolpref(Constants::Dailyrewardclaimed);
  } else {
    Log::Info("FIRST Dailyrewardclaimed");
    Constants::SetBoolpref(Constants::Dailyrewardclaimed, dailyrewardclaimed);
  }
  if (Prefs::HasKey(Constants::DailyRewardTime)) {
    Log::Info("nOTFIRST DailyRewardTime");
    dailyRewardTime = Constants::Getprefstring(Constants::DailyRewardTime);
  } else {
    Log::Info("FIRST DailyRewardTime");
    Constants::SetPrefstring(Constants::DailyRewardTime, dailyRewardTime);
  }
}

void DailyRewardListner::OnStart() {
  if (Daytext) Daytext->text = "Day " + std::to_string(StoredDay());
  // A time exactly equal to now counts as due. In both branches claimBtn is set first, because
  // HandleRewardedVideoBtn reads whether it is shown.
  if (Now() >= nextDailyRewardTime) {
    SetShown(claimBtn, true);
    SetShown(closeBtn, false);
    NoRewardShowHandling();
    Log::Info("DateTime Greater");
  } else {
    SetShown(claimBtn, false);
    SetShown(closeBtn, true);
    HandleRewardedVideoBtn();
    Log::Info("DateTime Less");
    NoRewardShowHandling();
  }
}

// UpdateNextDayRewardTime changes the due time in memory only; this is where its last value
// reaches the store.
void DailyRewardListner::OnDisable() {
  Prefs::Batch([this] {
    DateTimePrefs::Set(Constants::NextDailyRewardTime, nextDailyRewardTime);
    Constants::SetBoolpref(Constants::Dailyrewardclaimed, dailyrewardclaimed);
    Constants::SetPrefstring(Constants::DailyRewardTime, dailyRewardTime);
  });
}

void DailyRewardListner::NoRewardShowHandling() {
  HandleRewardedVideoBtn();
  UpdateButtons();
  UpdateTxts();
}

void DailyRewardListner::UpdateTxts() {
  if (coinsTxt) coinsTxt->text = std::to_string(Constants::Getprefs(Constants::Totalreward));
  if (Daytext) Daytext->text = "Day " + std::to_string(StoredDay());
}

// Gives null for a day with no child under buttonsParent and for a child that is no tile, so
// callers must test the result.
DailyRewardBtnListner* DailyRewardListner::Tile(int day) const {
  if (!buttonsParent || day < 0 || static_cast<size_t>(day) >= buttonsParent->childCount())
    return nullptr;
  return buttonsParent->child(static_cast<size_t>(day)).GetComponent<DailyRewardBtnListner>();
}

void DailyRewardListner::UpdateButtons() {
  if (!buttonsParent) return;
  const int day = StoredDay();
  // A tile that is not one ends the pass; those before it keep their new state.
  for (size_t k = 0; k < buttonsParent->childCount(); ++k) {
    engine::GameObject& child = buttonsParent->child(k);
    auto* tile = child.GetComponent<DailyRewardBtnListner>();
    auto* button = child.GetComponent<engine::Button>();
    if (!tile || !tile->Daytxt || !tile->Hover || !button) return;
    const int index = static_cast<int>(k);
    // Labels count from 1 while the stored day counts from 0: with day 0 stored, the tile reading
    // "Day 1" is the one highlighted and clickable.
    tile->Daytxt->text = "Day " + std::to_string(index + 1);
    tile->Hover->SetActive(index == day);
    button->interactable = index == day;
    Log::Info(index < day ? "Less" : index == day ? "Equal" : "More");
    // A ball's day shows the ball it gives, in its own texture.
    if (tile->IsDynamicRewrad && tile->Icon && k < Constants::dailyRewardDynamic.size())
      tile->Icon->texture = GunSelection_Gun::TextureOf(Constants::dailyRewardDynamic[k]);
  }
}

// Offers the next day early when less than a whole day remains, the stored day is at most 5 and
// the claim button is hidden. With 23 hours left and day 3 stored the button appears; with 25
// hours left, or with day 6 stored, it goes. While a claim is waiting and neither limit applies,
// the button stays as it was.
void DailyRewardListner::HandleRewardedVideoBtn() {
  const int wholeDays = (nextDailyRewardTime - Now()).Days();
  if (wholeDays > 0 || StoredDay() > 5) {
    SetShown(nextDayRewardVideoBtn, false);
  } else if (!Shown(claimBtn)) {
    SetShown(nextDayRewardVideoBtn, true);
  }
}

void DailyRewardListner::OnPress_Claim() {
  Prefs::Batch([this] {
    nextDailyRewardTime = Now().AddDays(1);
    DateTimePrefs::Set(Constants::NextDailyRewardTime, nextDailyRewardTime);
    // Must follow the Set above, since it copies the text that call has just stored.
    Constants::SetPrefstring(Constants::DailyRewardTime,
                             Constants::Getprefstring(Constants::NextDailyRewardTime));
    dailyRewardTime = nextDailyRewardTime.ToString();
    dailyrewardclaimed = true;
    Constants::SetBoolpref(Constants::Dailyrewardclaimed, true);
    // Hidden before HandleRewardedVideoBtn runs, which would not bring up the video button while
    // the claim button shows.
    SetShown(claimBtn, false);
    SetShown(closeBtn, true);
    SetShown(doubleRewardBtn, true);
    HandleRewardedVideoBtn();
    RewardPlayerHandling();
  });
}

// The reward is paid before the day advances, and the tiles are redrawn last so that they show the
// new day. The video button is judged on the day being paid: claiming day 5 can still offer day 6
// early, while claiming day 6 offers nothing more.
void DailyRewardListner::RewardPlayerHandling() {
  Prefs::Batch([this] {
    HandleRewardedVideoBtn();
    UpdateNextDayRewardTime();
    RewardPlayer(StoredDay());
    IncrementDailyRewardDay();
    UpdateButtons();
    UpdateTxts();
  });
}

// A claim made at 21:00 puts the next one at 21:00 tomorrow, counted from the claim and not from
// the old due time. A day paid by video leaves the due time alone.
void DailyRewardListner::UpdateNextDayRewardTime() {
  if (isNextDayVideoReward) {
    Log::Info("Next Day Reward Video. TIME = " + nextDailyRewardTime.ToString());
    return;
  }
  nextDailyRewardTime = Now().AddDays(1);
}

void DailyRewardListner::RewardPlayer(int _day) {
  // The scene's tile, not the table, decides whether a day gives a ball or coins.
  if (isDynamicRewardDay(_day)) {
    // Only days the table covers have a ball to give.
    if (static_cast<size_t>(_day) < Constants::dailyRewardDynamic.size())
      Constants::SpecificGun(Constants::dailyRewardDynamic[static_cast<size_t>(_day)]);
  } else if (InTable(_day)) {
    CoinLedger::Add(Constants::dailyReward[static_cast<size_t>(_day)]);
  } else {
    Log::Error("DailyRewardDay " + std::to_string(_day) + " is no day of the reward table");
  }
  // The reward has been given by now, so a scene without a popup loses only the message.
  engine::GameObject* popup = Congratspanel.get();
  // Looked up, not made: a scene without a panel list has no popup to show.
  const UIManager* ui =
      UIManager::HasInstance() ? &UIManager::Instance() : engine().FindFirstActive<UIManager>();
  if (!popup && ui) popup = ui->MessagePopup.get();
  if (!popup) return;
  popup->SetActive(true);
  if (auto* message = popup->GetComponent<MessageListner>()) {
    const DailyRewardBtnListner* tile = Tile(_day);
    const std::string reward = tile && tile->Reward ? tile->Reward->text : std::string();
    message->UpdateTxt("YOU HAVE RECEIVED THE DAILY REWARD " + reward, "CONGRATULATIONS");
    message->set_statuspanel();
  }
}

bool DailyRewardListner::isDynamicRewardDay(int _day) const {
  const DailyRewardBtnListner* tile = Tile(_day);
  return tile && tile->IsDynamicRewrad;
}

void DailyRewardListner::IncrementDailyRewardDay() {
  // Wraps after the table's last day: with seven entries, day 5 leads to 6, and day 6 gives 7,
  // which is above 6 and becomes 0.
  const int next = StoredDay() + 1;
  Constants::SetPref(Constants::DailyRewardDay,
                     next > static_cast<int>(Constants::dailyReward.size()) - 1 ? 0 : next);
}

void DailyRewardListner::OnPress_Close() {
  gameObject().SetActive(false);
}

void DailyRewardListner::OnPress_Shop() {
  gameObject().SetActive(false);
}

void DailyRewardListner::OnPress_WatchVideo() {
  Click();
  // The reward arrives in a later frame, when the panel may be gone, so the callback holds a Ref
  // and tests it instead of capturing this.
  RewardedOffer::Watch(engine(), [panel = engine::Ref<DailyRewardListner>(this)] {
    if (panel) panel->NextDayVideoReward();
  });
}

// Pays the stored day ahead of time. After a claim of day 2 the video pays day 3, and the next
// claim, still due when it was, pays day 4. The flag must be cleared again, or later claims would
// not move the due time.
void DailyRewardListner::NextDayVideoReward() {
  isNextDayVideoReward = true;
  RewardPlayerHandling();
  isNextDayVideoReward = false;
  // One early day per video offer: the next showing of the panel asks again.
  SetShown(nextDayRewardVideoBtn, false);
}

void DailyRewardListner::On_Presswatchvideo2xreward() {
  Click();
  // The button is hidden only once a reward is reported, so a video that was not shown, or earned
  // nothing, leaves the offer open.
  RewardedOffer::Watch(engine(), [panel = engine::Ref<DailyRewardListner>(this)] {
    if (!panel) return;
    panel->Reward200();
    SetShown(panel->doubleRewardBtn, false);
    panel->UpdateTxts();
  });
}

// A flat 200 coins, whatever the day itself paid.
void DailyRewardListner::Reward200() {
  CoinLedger::Add(200);
}

// Scenes refer to these fields and operations by name, so renaming one means changing the scene
// data as well.
void DailyRewardListner::Reflect(engine::TypeBuilder<DailyRewardListner>& t) {
  t.Field("dailyRewardTime", &DailyRewardListner::dailyRewardTime)
      .Field("coinsTxt", &DailyRewardListner::coinsTxt)
      .Field("Daytext", &DailyRewardListner::Daytext)
      .Field("buttonsParent", &DailyRewardListner::buttonsParent)
      .Field("claimBtn", &DailyRewardListner::claimBtn)
      .Field("closeBtn", &DailyRewardListner::closeBtn)
      .Field("nextDayRewardVideoBtn", &DailyRewardListner::nextDayRewardVideoBtn)
      .Field("doubleRewardBtn", &DailyRewardListner::doubleRewardBtn)
      .Field("Congratspanel", &DailyRewardListner::Congratspanel)
      .Operation("OnPress_Claim", &DailyRewardListner::OnPress_Claim)
      .Operation("OnPress_Close", &DailyRewardListner::OnPress_Close)
      .Operation("OnPress_Shop", &DailyRewardListner::OnPress_Shop)
      .Operation("OnPress_WatchVideo", &DailyRewardListner::OnPress_WatchVideo)
      .Operation("On_Presswatchvideo2xreward", &DailyRewardListner::On_Presswatchvideo2xreward);
}
