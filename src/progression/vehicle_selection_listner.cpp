/*
 * Runs the ball panel: browsing, buying, trying out and choosing a ball. curGunIndex is the ball
 * on show, and GunsUnlocked holds the open ones, loaded when the panel is enabled and stored when
 * it is disabled. To show a ball, FetchVehiclesDataFromResources loads its record and texture,
 * then ShowVehicle fills the texts and SetButtonState picks the buttons. A rewarded trial marks a
 * ball as unlocked for a while, and Refreshview withdraws it once the trial is over.
 */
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
#include "ui/ui_manager.h"

namespace {

constexpr char kGunsUnlocked[] = "GunsUnlocked";

// Alpha is fixed at 1, since the record's colours have three components only.
void Tint(const engine::Ref<engine::Image>& picture, const glm::vec3& color) {
  if (picture) picture->color = glm::vec4(color, 1.0f);
}

}  // namespace

void VehicleSelectionListner::OnCreate() {
  // A picture whose record cannot be loaded keeps the colour it already has.
  for (size_t i = 0; i < rowPictures.size(); ++i)
    if (auto record = GunSelection_Gun::Load(static_cast<int>(i)))
      Tint(rowPictures[i], record->leather);
}

void VehicleSelectionListner::OnEnable() {
  curGunIndex = Constants::Getprefs(Constants::LastSelectedVehicle);
  // A saved index that no longer fits the list falls back to ball 0, because the steps below use
  // it as an index.
  if (curGunIndex < 0 || curGunIndex >= Count()) curGunIndex = 0;
  if (engine::Prefs::HasKey(kGunsUnlocked)) {
    engine::Log::Info("nOTFIRST");
    GunsUnlocked = ArrayPrefs::GetBoolArray(kGunsUnlocked);
  } else {
    engine::Log::Info("FIRST");
    ArrayPrefs::SetBoolArray(kGunsUnlocked, GunsUnlocked);
  }
  // The fetch comes before ShowVehicle, which writes its texts from vehiclesData. Refreshview
  // comes last, as it may end a trial and so change the flags and buttons set just before.
  FetchVehiclesDataFromResources();
  ShowVehicle(curGunIndex);
  panel::Show(CharacterSpawnPosition, true);
  Refreshview();
}

void VehicleSelectionListner::OnDisable() {
  panel::Show(CharacterSpawnPosition, false);
  CancelInvoke();
  StopAllRoutines();
  // A ball on trial is written as unlocked too, and stays so until weapontrailfinished locks it
  // again.
  ArrayPrefs::SetBoolArray(kGunsUnlocked, GunsUnlocked);
}

bool VehicleSelectionListner::Unlocked(int index) const {
  return index >= 0 && index < Count() && GunsUnlocked[static_cast<size_t>(index)];
}

void VehicleSelectionListner::FetchVehiclesDataFromResources() {
  auto record = GunSelection_Gun::Load(curGunIndex);
  if (!record) {
    engine::Log::Error(record.error());
    return;
  }
  vehiclesData.emplace(*record);
  // The list grows to reach the index: with 2 entries and index 4 it becomes 5 long, and the new
  // slots stay empty until their ball is shown. A texture already in its slot is used as it is,
  // and an empty slot gets the painted one.
  if (curGunIndex >= 0 && static_cast<size_t>(curGunIndex) >= OutFit.size())
    OutFit.resize(static_cast<size_t>(curGunIndex) + 1);
  auto& texture = OutFit[static_cast<size_t>(curGunIndex)];
  if (!texture) texture = GunSelection_Gun::TextureOf(curGunIndex);
  if (CharacterMaterial) {
    CharacterMaterial->SetMainTexture(texture);
    CharacterMaterial->SetDetailTexture(texture);
  }
  Tint(previewPicture, vehiclesData->leather);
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
  for (int i = 0; i < static_cast<int>(Gunsbutton.size()); ++i) {
    panel::Show(panel::At(Gunsbutton, i), true);
    panel::Show(panel::At(BarHover, i), false);
    panel::Show(panel::At(GunsbuttonLock, i), !Unlocked(i));
    // With nothing unlocked the highest index comes back as 0, so ball 0 is then drawn highlighted
    // and without its lock.
    if (i == highest) {
      panel::Show(panel::At(BarHover, i), true);
      panel::Show(panel::At(GunsbuttonLock, i), false);
    }
  }
}

void VehicleSelectionListner::Refreshview() {
  RedrawRow();
  Updatestatscoin();
  // A trial of an earlier run (it quit or was killed before the panel saw the trial end) is
  // over too: the lent ball was stored as unlocked with the rest.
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
  // Until a record has been loaded, the price is the record type's default of 100.
  const int cost = vehiclesData ? vehiclesData->cost : GunSelection_Gun{}.cost;
  // A balance equal to the price is enough: 100 coins buy a ball costing 100 and leave 0.
  if (coins < cost) {
    UIManager& ui = UIManager::Instance();
    if (ui.LowCoinUnlockCar_Panel) {
      ui.LowCoinUnlockCar_Panel->SetActive(true);
      if (auto* popup = ui.LowCoinUnlockCar_Panel->GetComponent<LowCoinVehicleBuy>())
        popup->CurVehicle(curGunIndex);
    }
  } else if (curGunIndex >= 0 && curGunIndex < Count()) {
    // The purchase is prepared on a copy. The payment and the flags go into one batch, and
    // GunsUnlocked takes the copy over only when the batch reports success, so the panel does not
    // show a ball as bought when nothing was stored.
    std::vector<bool> bought = GunsUnlocked;
    bought[static_cast<size_t>(curGunIndex)] = true;
    const bool stored = engine::Prefs::Batch([&] {
      CoinLedger::Set(coins - cost);
      ArrayPrefs::SetBoolArray(kGunsUnlocked, bought);
    });
    if (stored) {
      GunsUnlocked = std::move(bought);
      SetButtonState(true);
      RedrawRow();
      // RedrawRow lights the highest unlocked ball, so the hover is brought back to the one just
      // bought.
      panel::ShowOnly(BarHover, curGunIndex);
      Updatestatscoin();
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
  if (curGunIndex < 0 || curGunIndex >= Count()) return;
  Constants::TryWeapon = true;
  // The loan is made in the ordinary flags, so TyrweaponNo has to record which ball to lock again
  // when the trial ends.
  GunsUnlocked[static_cast<size_t>(curGunIndex)] = true;
  SetButtonState(true);
  Constants::SetPref(Constants::TyrweaponNo, curGunIndex);
}

void VehicleSelectionListner::weapontrailfinished() {
  Constants::TryWeapon = false;
  Constants::WeaponTrialFinished = false;
  // Read before the reset at the end of this method, because it names the lent ball. With 3
  // stored, flag 3 goes back to false and the buttons switch to their locked state.
  const int t = Constants::Getprefs(Constants::TyrweaponNo);
  if (t >= 0 && t < Count()) GunsUnlocked[static_cast<size_t>(t)] = false;
  SetButtonState(Unlocked(t));
  Constants::SetPref(Constants::TyrweaponNo, 0);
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
