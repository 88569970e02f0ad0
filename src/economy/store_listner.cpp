/*
 * Draws the store panel and keeps a saved count of watched videos for each pack. WatchVideo asks
 * for a rewarded video, its reward callback sets packindex, and Getcoins raises that pack's count
 * and pays the coins when the count reaches its target. No separate paid flag exists: HasPaid
 * works it out from the saved count each time, and ShowProgress draws from the same count. One
 * pack index runs through all the parallel arrays.
 */
#include "economy/store_listner.h"

#include <algorithm>
#include <string>

#include "ads/rewarded_offer.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "platform/core/log.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "ui/sounds_manager.h"

namespace {

// Pack 2 is saved under "watchvideopack2", so progress belongs to a position in the arrays:
// reordering the packs hands each saved count to another pack.
std::string PackKey(int pack) {
  return "watchvideopack" + std::to_string(pack);
}

// The videos counted for `pack`. A count below 0, which only a damaged store holds, reads as
// none counted yet: the pack is still reachable.
int Watched(int pack) {
  return std::max(Constants::Getprefs(PackKey(pack)), 0);
}

void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}

}  // namespace

// At or above the target counts as paid, so a saved 4 stays paid if the target is lowered from 5
// to 3. An index past the targets reads as unpaid.
bool StoreListner::HasPaid(size_t pack) const {
  return pack < NumberOfVideos.size() && Watched(static_cast<int>(pack)) >= NumberOfVideos[pack];
}

void StoreListner::ShowProgress(size_t pack) {
  if (pack >= NumberofWatchedvideo.size() || pack >= NumberOfVideos.size()) return;
  const bool paid = HasPaid(pack);
  if (engine::Text* text = NumberofWatchedvideo[pack].get())
    text->text = paid ? doneText
                      : "WATCH " + std::to_string(Watched(static_cast<int>(pack))) + "/" +
                            std::to_string(NumberOfVideos[pack]) + " VIDEO";
  // An unpaid pack at 2 of 5 reads "WATCH 2/5 VIDEO" and keeps its control; at 5 of 5 the control
  // goes away.
  if (pack < WatchButtons.size() && WatchButtons[pack]) WatchButtons[pack]->SetActive(!paid);
}

void StoreListner::OnEnable() {
  for (size_t p = 0; p < Amounts.size(); ++p) {
    if (Amounts[p] && p < AmountofVideos.size())
      Amounts[p]->text = std::to_string(AmountofVideos[p]);
    ShowProgress(p);
  }
}

void StoreListner::UpdateTxts() {
  if (coinsTxt) coinsTxt->text = std::to_string(Constants::Getprefs(Constants::Totalreward));
  if (daimondTxt) daimondTxt->text = std::to_string(Constants::Getprefs(Constants::Daimond));
}

void StoreListner::OnPress_Close() {
  Constants::FBAnalytic_EventDesign("Store_Press_Close");
  Click();
  gameObject().SetActive(false);
}

void StoreListner::OnPress_WatchVideo() {
  Click();
}

void StoreListner::WatchVideo(int pack) {
  Click();
  // The pack is the one pressed when the reward comes, whatever was pressed in between.
  RewardedOffer::Watch(engine(), [store = engine::Ref<StoreListner>(this), pack] {
    // The panel may be gone by the time the reward comes; the video then counts for nothing.
    if (!store) return;
    // Getcoins takes its pack from this field, so it is set right before the call.
    store->packindex = pack;
    store->Getcoins();
  });
}

void StoreListner::Getcoins() {
  if (packindex < 0 || static_cast<size_t>(packindex) >= NumberOfVideos.size() ||
      static_cast<size_t>(packindex) >= AmountofVideos.size()) {
    engine::Log::Error("Store pack " + std::to_string(packindex) + " does not exist");
    return;
  }
  const size_t pack = static_cast<size_t>(packindex);
  // A reward that comes for a pack already paid counts nothing: the count stays at its target.
  if (HasPaid(pack)) {
    engine::Log::Info("Store pack " + std::to_string(packindex) + " has paid");
    return;
  }
  // The count and the coins it earns go in together: a kill cannot pay twice or lose the pay.
  engine::Prefs::Batch([&] {
    const int watched = Watched(packindex) + 1;
    Constants::SetPref(PackKey(packindex), watched);
    // Must follow the write above, because it reads the stored count again.
    ShowProgress(pack);
    // Equality is enough: HasPaid has turned away counts at the target, and each video adds one.
    // With a target of 3, a saved 2 becomes 3 and pays.
    if (watched == NumberOfVideos[pack]) {
      CoinLedger::Add(AmountofVideos[pack]);
      UpdateTxts();
    }
  });
}

void StoreListner::addstorecoins() {
  // Leaves the pack counts alone; the balance text catches up at the next OnFrame.
  CoinLedger::Add(300);
}

void StoreListner::Reflect(engine::TypeBuilder<StoreListner>& t) {
  t.Field("coinsTxt", &StoreListner::coinsTxt)
      .Field("daimondTxt", &StoreListner::daimondTxt)
      .Field("Amounts", &StoreListner::Amounts)
      .Field("NumberofWatchedvideo", &StoreListner::NumberofWatchedvideo)
      .Field("AmountofVideos", &StoreListner::AmountofVideos)
      .Field("NumberOfVideos", &StoreListner::NumberOfVideos)
      .Field("WatchButtons", &StoreListner::WatchButtons)
      .Field("doneText", &StoreListner::doneText)
      .Field("packindex", &StoreListner::packindex)
      .Check([](const StoreListner& s) -> engine::Status {
        const size_t packs = s.Amounts.size();
        if (s.NumberofWatchedvideo.size() != packs || s.AmountofVideos.size() != packs ||
            s.NumberOfVideos.size() != packs || s.WatchButtons.size() != packs)
          return engine::Fail(
              "Amounts, NumberofWatchedvideo, AmountofVideos, NumberOfVideos and WatchButtons "
              "need one entry per pack");
        return {};
      })
      .Operation("OnPress_Close", &StoreListner::OnPress_Close)
      .Operation("OnPress_WatchVideo", &StoreListner::OnPress_WatchVideo)
      .Operation("WatchVideo", &StoreListner::WatchVideo);
}
