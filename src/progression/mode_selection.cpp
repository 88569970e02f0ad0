/*
 * Runs the mode panel from a list of open flags that lives both in ModesUnlocked and in the store.
 * Enabling the panel loads the flags, lets ModeUnlockRules open a mode for level progress, and
 * redraws. A watched video takes the other way in: it raises a stored count and opens the first
 * locked mode once that count is high enough. Both ways end in Updatestats, which reloads the
 * flags from the store, so a change has to be stored before that call.
 */
#include "progression/mode_selection.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "ads/ad_service.h"
#include "ads/rewarded_offer.h"
#include "global/array_prefs.h"
#include "global/constants.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "progression/mode_unlock_rules.h"
#include "progression/panel_steps.h"
#include "ui/ui_manager.h"

namespace {

// Gives -1 both when every flag is set and when the list is empty.
int FirstLocked(const std::vector<bool>& flags) {
  for (size_t i = 0; i < flags.size(); ++i)
    if (!flags[i]) return static_cast<int>(i);
  return -1;
}

// The videos counted towards the next mode. A count below 0, which only a damaged store holds,
// reads as none, so the count can still grow to what a mode asks.
int VideosWatched() {
  return std::max(Constants::Getprefs(Constants::Totalvideoswatched), 0);
}

}  // namespace

void Mode_Selection::OnEnable() {
  if (engine::Prefs::HasKey(PrefKeys::kModesUnlocked)) {
    ModesUnlocked = ArrayPrefs::GetBoolArray(PrefKeys::kModesUnlocked);
  } else {
    // Without a stored list the flags the component came with become the first saved ones;
    // Updatestats needs them there, as it reads the list back.
    ArrayPrefs::SetBoolArray(PrefKeys::kModesUnlocked, ModesUnlocked);
  }
  // Progress made in a level shows as soon as the player comes back to the panel.
  ModesUnlockstatus();
}

void Mode_Selection::OnDisable() {
  ArrayPrefs::SetBoolArray(PrefKeys::kModesUnlocked, ModesUnlocked);
}

void Mode_Selection::Updatestats() {
  // This replaces the flags in memory, so an opening not yet stored would be lost here.
  ModesUnlocked = ArrayPrefs::GetBoolArray(PrefKeys::kModesUnlocked);
  panel::SetText(Coinstext, std::to_string(Constants::Getprefs(Constants::Totalreward)));
  panel::SetText(daimondTxt, std::to_string(Constants::Getprefs(Constants::Daimond)));
  RedrawButtons();
  // Comes after RedrawButtons, which switches the highlights off.
  panel::Show(panel::At(Hover, Constants::Getprefs(Constants::lastselectedMode)), true);
}

std::string Mode_Selection::VideosLeft(int mode) const {
  // A mode without an entry asks for 0 videos. With 3 needed and 1 watched the text says 2, and it
  // never goes below 0.
  const int needed = mode >= 0 && mode < static_cast<int>(NoofwatchvideoforUnlockvideo.size())
                         ? NoofwatchvideoforUnlockvideo[static_cast<size_t>(mode)]
                         : 0;
  return "watch " + std::to_string(std::max(needed - VideosWatched(), 0)) +
         " video to Unlock this MODE ";
}

void Mode_Selection::RedrawButtons() {
  engine::Log::Info("InitLevelButtonsState");
  bool lockedMet = false;
  for (int i = 0; i < static_cast<int>(ModesUnlocked.size()); ++i) {
    const bool locked = !ModesUnlocked[static_cast<size_t>(i)];
    panel::Show(panel::At(Modebtn, i), true);
    // Only the first locked mode offers a video. With flags true, false, false, mode 1 shows the
    // offer and its text, while mode 2 shows just its lock.
    if (!lockedMet && locked) {
      panel::Show(panel::At(WatchVideo, i), true);
      if (i < static_cast<int>(VideosText.size()))
        panel::SetText(VideosText[static_cast<size_t>(i)], VideosLeft(i));
      engine::Log::Info("TryWeapon :" + std::to_string(i));
      lockedMet = true;
    } else {
      panel::Show(panel::At(WatchVideo, i), false);
    }
    panel::Show(panel::At(Hover, i), false);
    panel::Show(panel::At(locks, i), locked);
  }
}

void Mode_Selection::Unlock(int mode) {
  panel::Show(panel::At(locks, mode), false);
  if (mode >= 0 && mode < static_cast<int>(ModesUnlocked.size()))
    ModesUnlocked[static_cast<size_t>(mode)] = true;
}

void Mode_Selection::ModesUnlockstatus() {
  if (const ModeUnlockRules::Rule* rule = ModeUnlockRules::Apply(ModesUnlocked)) {
    for (int k : rule->opens) panel::Show(panel::At(locks, k), false);
    // Apply has already changed ModesUnlocked, so this selects the newly reached mode. The next
    // Apply then tests its rules against that mode.
    Constants::SetPref(Constants::lastselectedMode, Get_LastUnlockedMode());
    panel::Message(ModeUnlockRules::Of(rule->announces).message, ModeUnlockRules::kCongratulations,
                   true);
  }
  for (int k = 1; k <= 4; ++k) {
    if (Constants::Getprefs(ModeUnlockRules::Of(k).flag) != 1) continue;
    if (k == 4) engine::Log::Info("Mode Unlock Fifth");
    panel::Show(panel::At(locks, k), false);
  }
  // Stays last, so that the texts, locks and highlight are drawn from what was stored above.
  Updatestats();
}

void Mode_Selection::DisplayMsg(int Mode_) {
  static const std::array<const char*, 4> kHints = {
      "Unlock After 5 Levels of First Mode", "Unlock After 5 Levels of Second Mode",
      "Unlock After 10 Levels of Second Mode", "Unlock After 5 Levels of Fourth Mode"};
  // Mode 0 and numbers above 4 have no hint and only make the click.
  if (Mode_ >= 1 && Mode_ <= 4)
    panel::Message(kHints[static_cast<size_t>(Mode_ - 1)], "Message", true);
  panel::Click();
}

void Mode_Selection::Selected_Mode(int index) {
  // Saved first, because the analytics event below reads the mode back from the store.
  Constants::SetPref(Constants::lastselectedMode, index);
  for (const auto& hover : Hover) panel::Show(hover, false);
  panel::Show(panel::At(Hover, index), true);
  panel::Click();
  UIManager& ui = UIManager::Instance();
  if (index != 0) {
    ui.ShowNextUI();
    AdService::Use(engine(), [](MediationHandler& ads) { ads.ShowInterstitial(); });
    Constants::FBAnalytic_EventDesign(
        "Selected_Mode_" +
        Constants::GetCurGameModeName(Constants::Getprefs(Constants::lastselectedMode)));
  } else {
    // Mode 0 sets the panel index itself before the step, and goes without the interstitial and
    // the analytics event.
    ui.curUiIndex = 2;
    ui.ShowNextUI();
  }
}

void Mode_Selection::On_PressBack() {
  panel::Click();
  UIManager::Instance().ShowPrevUI();
}

void Mode_Selection::Loadscene() {
  engine().LoadScene(size_t{2});
}

bool Mode_Selection::AreAllModesUnlocked() const {
  return FirstLocked(ModesUnlocked) < 0;
}

// The mode just before the first locked one, so open modes beyond a gap do not count: true, false,
// true gives 0. It is -1 when mode 0 is locked or the list is empty.
int Mode_Selection::Get_LastUnlockedMode() const {
  const int first = FirstLocked(ModesUnlocked);
  return first < 0 ? static_cast<int>(ModesUnlocked.size()) - 1 : first - 1;
}

// With everything open this is the last mode, not -1, so it cannot tell whether a lock remains;
// AreAllModesUnlocked can.
int Mode_Selection::Get_LastlockedMode() const {
  const int first = FirstLocked(ModesUnlocked);
  return first < 0 ? static_cast<int>(ModesUnlocked.size()) - 1 : first;
}

void Mode_Selection::On_presswatchvideoModesUnlock() {
  // The reward runs later, so the callback holds a Ref and tests it before counting the video.
  RewardedOffer::Watch(engine(), [panel = engine::Ref<Mode_Selection>(this)] {
    if (panel) panel->Modesunlock();
  });
}

void Mode_Selection::Modesunlock() {
  // The count, the opening and the selection it makes go in together.
  engine::Prefs::Batch([this] { CountVideo(); });
}

void Mode_Selection::CountVideo() {
  // The count stops at INT_MAX, since adding one more would overflow.
  const int watched = VideosWatched() + (VideosWatched() < INT_MAX ? 1 : 0);
  Constants::SetPref(Constants::Totalvideoswatched, watched);
  const int f = Get_LastlockedMode();
  const int needed = f >= 0 && f < static_cast<int>(NoofwatchvideoforUnlockvideo.size())
                         ? NoofwatchvideoforUnlockvideo[static_cast<size_t>(f)]
                         : 0;
  engine::Log::Info("NoofwatchvideoforUnlockvideo :" + std::to_string(needed) +
                    " Totalvideoswatched :" + std::to_string(watched));
  // VideosLeft reads the count from the store, so the new count is saved before this text is made.
  if (f >= 0 && f < static_cast<int>(VideosText.size()))
    panel::SetText(VideosText[static_cast<size_t>(f)], VideosLeft(f));
  if (watched < needed) return;
  engine::Log::Info("UnlockModesAferwatchVideos");
  // ModesUnlocked does not change inside the loop, so at most one k matches. Setting its flag to 1
  // also closes the guard of the progress rule announcing the same mode, and the congratulation is
  // not repeated.
  for (int k = 1; k <= 4; ++k) {
    const ModeUnlockRules::Opening& opening = ModeUnlockRules::Of(k);
    if (Get_LastlockedMode() == k && Constants::Getprefs(opening.flag) == 0) {
      Constants::SetPref(opening.flag, 1);
      panel::Message(opening.message, ModeUnlockRules::kCongratulations, true);
    }
  }
  // The next mode's videos are counted from zero again.
  Constants::SetPref(Constants::Totalvideoswatched, 0);
  // The order matters: from true, false, false this opens mode 1, and only then does
  // Get_LastUnlockedMode give 1 for the selection.
  Unlock(Get_LastlockedMode());
  Constants::SetPref(Constants::lastselectedMode, Get_LastUnlockedMode());
  // Must precede Updatestats, whose reload would otherwise bring the old lock back.
  ArrayPrefs::SetBoolArray(PrefKeys::kModesUnlocked, ModesUnlocked);
  Updatestats();
}

void Mode_Selection::Reflect(engine::TypeBuilder<Mode_Selection>& t) {
  t.Field("ModesUnlocked", &Mode_Selection::ModesUnlocked)
      .Field("NoofwatchvideoforUnlockvideo", &Mode_Selection::NoofwatchvideoforUnlockvideo)
      .Field("Coinstext", &Mode_Selection::Coinstext)
      .Field("daimondTxt", &Mode_Selection::daimondTxt)
      .Field("Modebtn", &Mode_Selection::Modebtn)
      .Field("Hover", &Mode_Selection::Hover)
      .Field("locks", &Mode_Selection::locks)
      .Field("WatchVideo", &Mode_Selection::WatchVideo)
      .Field("VideosText", &Mode_Selection::VideosText)
      .Operation("Updatestats", &Mode_Selection::Updatestats)
      .Operation("ModesUnlockstatus", &Mode_Selection::ModesUnlockstatus)
      .Operation("DisplayMsg", &Mode_Selection::DisplayMsg)
      .Operation("Selected_Mode", &Mode_Selection::Selected_Mode)
      .Operation("On_PressBack", &Mode_Selection::On_PressBack)
      .Operation("Loadscene", &Mode_Selection::Loadscene)
      .Operation("On_presswatchvideoModesUnlock", &Mode_Selection::On_presswatchvideoModesUnlock)
      .Operation("Modesunlock", &Mode_Selection::Modesunlock);
}
