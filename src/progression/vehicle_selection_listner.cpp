#include "progression/vehicle_selection_listner.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "global/array_prefs.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "platform/core/log.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "progression/low_coin_vehicle_buy.h"
#include "progression/panel_steps.h"
#include "ui/sounds_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr char kGunsUnlocked[] = "GunsUnlocked";

// The ball's own painted texture on a picture of it.
void Dress(const engine::Ref<engine::Image>& picture,
           const std::shared_ptr<const engine::Texture>& texture) {
  if (picture) picture->texture = texture;
}

}  // namespace

void VehicleSelectionListner::OnCreate() {
  startingFlags_ = GunsUnlocked;
  for (size_t i = 0; i < rowPictures.size(); ++i) {
    if (!rowPictures[i]) continue;
    auto texture = GunSelection_Gun::TextureOf(static_cast<int>(i));
    // Painted on the worker pool while the menu opens, not in the frame that first shows them.
    texture->Prepare();
    Dress(rowPictures[i], texture);
  }
}

void VehicleSelectionListner::OnEnable() {
  curGunIndex = Constants::Getprefs(Constants::LastSelectedVehicle);
  if (curGunIndex < 0 || curGunIndex >= Count()) curGunIndex = 0;
  GunsUnlocked = startingFlags_;
  if (engine::Prefs::HasKey(kGunsUnlocked)) {
    engine::Log::Info("nOTFIRST");
    // A ball given before the panel first stored the array leaves it short, and balls past a
    // stored entry were never stored locked: they keep their starting flags. A free ball stays
    // free.
    const std::vector<bool> stored = ArrayPrefs::GetBoolArray(kGunsUnlocked);
    for (size_t i = 0; i < GunsUnlocked.size() && i < stored.size(); ++i)
      if (stored[i]) GunsUnlocked[i] = true;
  } else {
    engine::Log::Info("FIRST");
    ArrayPrefs::SetBoolArray(kGunsUnlocked, GunsUnlocked);
  }
  // The store never holds the lent ball; while its trial runs the panel shows it unlocked.
  if (const int lent = Lent(); lent >= 0) GunsUnlocked[static_cast<size_t>(lent)] = true;
  FetchVehiclesDataFromResources();
  ShowVehicle(curGunIndex);
  panel::Show(CharacterSpawnPosition, true);
  Refreshview();
}

void VehicleSelectionListner::OnDisable() {
  panel::Show(CharacterSpawnPosition, false);
  CancelInvoke();
  StopAllRoutines();
  ArrayPrefs::SetBoolArray(kGunsUnlocked, Owned());
}

bool VehicleSelectionListner::Unlocked(int index) const {
  return index >= 0 && index < Count() && GunsUnlocked[static_cast<size_t>(index)];
}

int VehicleSelectionListner::Lent() const {
  const int t = Constants::Getprefs(Constants::TyrweaponNo);
  return Constants::TryWeapon && t > 0 && t < Count() ? t : -1;
}

std::vector<bool> VehicleSelectionListner::Owned() const {
  std::vector<bool> owned = GunsUnlocked;
  if (const int lent = Lent(); lent >= 0) owned[static_cast<size_t>(lent)] = false;
  return owned;
}

void VehicleSelectionListner::FetchVehiclesDataFromResources() {
  auto record = GunSelection_Gun::Load(curGunIndex);
  if (!record) {
    engine::Log::Error(record.error());
    return;
  }
  vehiclesData.emplace(*record);
  if (curGunIndex >= 0 && static_cast<size_t>(curGunIndex) >= OutFit.size())
    OutFit.resize(static_cast<size_t>(curGunIndex) + 1);
  auto& texture = OutFit[static_cast<size_t>(curGunIndex)];
  if (!texture) texture = GunSelection_Gun::TextureOf(curGunIndex);
  if (CharacterMaterial) {
    CharacterMaterial->SetMainTexture(texture);
    CharacterMaterial->SetDetailTexture(texture);
  }
  Dress(previewPicture, texture);
}

void VehicleSelectionListner::ShowVehicle(int _index) {
  // The hovers go dark first, since SetButtonState at the end lights one of them.
  for (const auto& hover : BarHover) panel::Show(hover, false);
  if (vehiclesData) {
    panel::SetText(vehicleName, vehiclesData->name);
    panel::SetText(vehicleCost, std::to_string(vehiclesData->cost));
  }
  SetButtonState(Unlocked(_index));
}

void VehicleSelectionListner::SetButtonState(bool _gunUnlocked) {
  panel::Show(play, _gunUnlocked);
  panel::Show(unlockVehicle, !_gunUnlocked);
  panel::Show(lockPanel, !_gunUnlocked);
  panel::Show(unlockBtn, !_gunUnlocked);
  panel::Show(tryBtn, !_gunUnlocked);
  if (vehicleCost) vehicleCost->gameObject().SetActive(!_gunUnlocked);
  // For a locked ball the hover marks the highest unlocked one instead. With flags true, true,
  // false, false and ball 3 on show, hover 1 is lit.
  panel::Show(panel::At(BarHover, _gunUnlocked ? curGunIndex : Get_LastUnlockedGuns()), true);
}

void VehicleSelectionListner::RedrawRow() {
  const int highest = Get_LastUnlockedGuns();
  // The ball the player chose keeps its highlight; only a ball that cannot be played (locked
  // again after its trial) hands it to the highest unlocked one.
  const int highlighted = Unlocked(curGunIndex) ? curGunIndex : highest;
  for (int i = 0; i < static_cast<int>(Gunsbutton.size()); ++i) {
    panel::Show(panel::At(Gunsbutton, i), true);
    panel::Show(panel::At(BarHover, i), i == highlighted);
    panel::Show(panel::At(GunsbuttonLock, i), !Unlocked(i) && i != highest);
  }
}

void VehicleSelectionListner::Refreshview() {
  RedrawRow();
  Updatestatscoin();
  // A trial of an earlier run (it quit or was killed before the panel saw the trial end) is
  // over too: a store written by an older game may hold its ball as unlocked.
  const bool earlierTrial =
      !Constants::TryWeapon && Constants::Getprefs(Constants::TyrweaponNo) > 0;
  // weapontrailfinished sets the stored trial number back to 0, so the earlier-trial condition
  // does not hold again until another trial is stored.
  if (Constants::WeaponTrialFinished || earlierTrial) weapontrailfinished();
}

void VehicleSelectionListner::Updatestatscoin() {
  panel::SetText(coinsEarning, std::to_string(Constants::Getprefs(Constants::Totalreward)));
  panel::SetText(DaimondEarning, std::to_string(Constants::Getprefs(Constants::Daimond)));
}

void VehicleSelectionListner::ShowGun(int _index) {
  if (_index < 0 || _index >= Count()) return;
  curGunIndex = _index;
  FetchVehiclesDataFromResources();
  ShowVehicle(curGunIndex);
  SetButtonState(Unlocked(_index));
  // Overrides the hover chosen by SetButtonState, so a locked ball is highlighted itself while the
  // player browses.
  panel::ShowOnly(BarHover, _index);
}

void VehicleSelectionListner::OnPress_Prev() {
  curGunIndex -= 1;
  // Going back from ball 0 wraps to the last one: with a count of 5, -1 becomes 4.
  if (curGunIndex < 0) curGunIndex = Count() - 1;
  ShowGun(curGunIndex);
}

void VehicleSelectionListner::OnPress_Next() {
  curGunIndex += 1;
  // The same wrap forwards: with a count of 5, going on from ball 4 leads to ball 0.
  if (curGunIndex >= Count()) curGunIndex = 0;
  ShowGun(curGunIndex);
}

void VehicleSelectionListner::OnPress_UnlockVehicle() {
  const int coins = Constants::Getprefs(Constants::Totalreward);
  const int cost = vehiclesData ? vehiclesData->cost : GunSelection_Gun{}.cost;
  if (Unlocked(curGunIndex)) {
    // Owned already, or lent: nothing to sell.
  } else if (coins < cost) {
    UIManager& ui = UIManager::Instance();
    if (ui.LowCoinUnlockCar_Panel) {
      ui.LowCoinUnlockCar_Panel->SetActive(true);
      if (auto* popup = ui.LowCoinUnlockCar_Panel->GetComponent<LowCoinVehicleBuy>())
        popup->CurVehicle(curGunIndex);
    }
  } else if (curGunIndex >= 0 && curGunIndex < Count()) {
    std::vector<bool> bought = Owned();
    bought[static_cast<size_t>(curGunIndex)] = true;
    const bool stored = engine::Prefs::Batch([&] {
      // Before the ledger's line, so each price line is followed by the charge it names.
      engine::Prefs::AfterCommit([ball = curGunIndex, cost] {
        engine::Log::Info("Ball " + std::to_string(ball) + " bought for " + std::to_string(cost) +
                          " coins");
      });
      CoinLedger::Set(coins - cost);
      ArrayPrefs::SetBoolArray(kGunsUnlocked, bought);
    });
    if (stored) {
      GunsUnlocked[static_cast<size_t>(curGunIndex)] = true;
      SetButtonState(true);
      RedrawRow();
      panel::ShowOnly(BarHover, curGunIndex);
      Updatestatscoin();
      // A purchase is told, with the coins' sound, so the tap that spent them is not missed.
      if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlaySound(sounds->CoinscollectSound);
      panel::Message((vehiclesData ? vehiclesData->name : std::string()) + boughtMessage,
                     boughtTitle, true);
    }
  }
  panel::Click();
}

void VehicleSelectionListner::OnPress_Play() {
  // Browsing leaves the saved choice alone; it is written here, and OnEnable starts from it next
  // time.
  Constants::SetPref(Constants::LastSelectedVehicle, curGunIndex);
  UIManager::Instance().ShowNextUI();
}

void VehicleSelectionListner::OnPress_Back() {
  UIManager& ui = UIManager::Instance();
  ui.curUiIndex -= 1;
  // A step back from the first position is cancelled: the index returns to 0 and no other panel is
  // shown.
  if (ui.curUiIndex >= 0) {
    ui.ShowUI(ui.curUiIndex);
  } else {
    ui.curUiIndex = 0;
  }
}

void VehicleSelectionListner::OnPress_Store() {
  panel::Click();
}

void VehicleSelectionListner::OnPress_3DView(int) {
  panel::Click();
}

void VehicleSelectionListner::TRYWeapon() {
  panel::Click();
  // The reward may arrive after the panel is gone, so the callback tests its Ref before using it.
  RewardedOffer::Watch(engine(), [ballPanel = engine::Ref<VehicleSelectionListner>(this)] {
    if (ballPanel) ballPanel->RewardunlockTryWeapon();
  });
}

// An empty list counts as all unlocked.
bool VehicleSelectionListner::AreAllCarsUnlocked() const {
  for (bool unlocked : GunsUnlocked)
    if (!unlocked) return false;
  return true;
}

// Searches from the end, so locked balls in between do not matter: true, false, true gives 2. The
// result is 0 when none is open as well, so it does not prove that ball 0 is unlocked.
int VehicleSelectionListner::Get_LastUnlockedGuns() const {
  for (int i = Count() - 1; i >= 0; --i)
    if (GunsUnlocked[static_cast<size_t>(i)]) return i;
  return 0;
}

void VehicleSelectionListner::RewardunlockTryWeapon() {
  const int ball = curGunIndex;
  const int earlier = Lent();
  if (ball <= 0 || ball >= Count() || (Unlocked(ball) && ball != earlier)) return;
  if (!engine::Prefs::SetInt(Constants::TyrweaponNo, ball)) return;
  // One ball is lent at a time: a ball lent before goes back.
  if (earlier >= 0) GunsUnlocked[static_cast<size_t>(earlier)] = false;
  Constants::TryWeapon = true;
  GunsUnlocked[static_cast<size_t>(ball)] = true;
  SetButtonState(true);
  engine::Log::Info("Ball " + std::to_string(ball) + " lent for a trial");
}

void VehicleSelectionListner::weapontrailfinished() {
  const int t = Constants::Getprefs(Constants::TyrweaponNo);
  std::vector<bool> flags = GunsUnlocked;
  if (t > 0 && t < Count()) flags[static_cast<size_t>(t)] = false;
  const bool stored = engine::Prefs::Batch([&] {
    ArrayPrefs::SetBoolArray(kGunsUnlocked, flags);
    engine::Prefs::SetInt(Constants::TyrweaponNo, 0);
  });
  // Refused, the trial stays on record and the next showing ends it.
  if (!stored) return;
  Constants::TryWeapon = false;
  Constants::WeaponTrialFinished = false;
  GunsUnlocked = std::move(flags);
  RedrawRow();
  SetButtonState(Unlocked(curGunIndex));
  if (t > 0) engine::Log::Info("Ball " + std::to_string(t) + " back from its trial");
}

void VehicleSelectionListner::Reflect(engine::TypeBuilder<VehicleSelectionListner>& t) {
  using V = VehicleSelectionListner;
  t.Field("GunsUnlocked", &V::GunsUnlocked)
      .Field("Gunsbutton", &V::Gunsbutton)
      .Field("BarHover", &V::BarHover)
      .Field("GunsbuttonLock", &V::GunsbuttonLock)
      .Field("OutFit", &V::OutFit)
      .Field("next", &V::next)
      .Field("prev", &V::prev)
      .Field("unlockVehicle", &V::unlockVehicle)
      .Field("play", &V::play)
      .Field("Back", &V::Back)
      .Field("lockPanel", &V::lockPanel)
      .Field("unlockBtn", &V::unlockBtn)
      .Field("vehicleName", &V::vehicleName)
      .Field("vehicleCost", &V::vehicleCost)
      .Field("coinsEarning", &V::coinsEarning)
      .Field("DaimondEarning", &V::DaimondEarning)
      .Field("CharacterSpawnPosition", &V::CharacterSpawnPosition)
      .Field("CharacterMaterial", &V::CharacterMaterial)
      .Field("previewPicture", &V::previewPicture)
      .Field("boughtTitle", &V::boughtTitle)
      .Field("boughtMessage", &V::boughtMessage)
      .Field("rowPictures", &V::rowPictures)
      .Check([](const V& v) -> engine::Status {
        // Every ball that can become current needs its record; the start-up check reads them.
        return GunSelection_Gun::Present(static_cast<int>(v.GunsUnlocked.size()));
      })
      .Operation("ShowGun", &V::ShowGun)
      .Operation("OnPress_Prev", &V::OnPress_Prev)
      .Operation("OnPress_Next", &V::OnPress_Next)
      .Operation("OnPress_UnlockVehicle", &V::OnPress_UnlockVehicle)
      .Operation("OnPress_Play", &V::OnPress_Play)
      .Operation("OnPress_Back", &V::OnPress_Back)
      .Operation("OnPress_Store", &V::OnPress_Store)
      .Operation("OnPress_3DView", &V::OnPress_3DView)
      .Field("tryBtn", &V::tryBtn)
      .Operation("TRYWeapon", &V::TRYWeapon);
}
