#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/gun_selection_gun.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The ball panel: one ball at a time with its name and price, browsed or picked from the row,
// bought with coins, and saved as the ball to play with.
class VehicleSelectionListner : public engine::Behaviour<VehicleSelectionListner> {
 public:
  static void Reflect(engine::TypeBuilder<VehicleSelectionListner>& t);

  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  std::vector<bool> GunsUnlocked;
  Objects Gunsbutton;
  Objects BarHover;
  Objects GunsbuttonLock;
  std::vector<std::shared_ptr<const engine::Texture>> OutFit;
  engine::Ref<engine::GameObject> next, prev, unlockVehicle, play, Back;
  engine::Ref<engine::GameObject> lockPanel, unlockBtn;
  // The try-for-a-video control, offered with the price while the current ball is locked.
  engine::Ref<engine::GameObject> tryBtn;
  engine::Ref<engine::Text> vehicleName, vehicleCost, coinsEarning, DaimondEarning;
  engine::Ref<engine::GameObject> CharacterSpawnPosition;
  std::shared_ptr<engine::Material> CharacterMaterial;
  // The pictures of the balls: the large one of the current ball and one per row button,
  // each wearing its ball's painted texture.
  engine::Ref<engine::Image> previewPicture;
  std::vector<engine::Ref<engine::Image>> rowPictures;
  // What a purchase tells the player, on the menu's message popup: the title, and the line
  // after the ball's name.
  std::string boughtTitle;
  std::string boughtMessage;
  int curGunIndex = 0;
  // Empty until a record has loaded.
  std::optional<GunSelection_Gun> vehiclesData;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Refreshview();
  void Updatestatscoin();
  void FetchVehiclesDataFromResources();
  void ShowGun(int _index);
  void OnPress_Prev();
  void OnPress_Next();
  // Takes the price and stores the ball as bought in one transaction, so a kill cannot take
  // the coins and lose the ball. A ball already unlocked (owned or lent) is not sold.
  void OnPress_UnlockVehicle();
  void OnPress_Play();
  void OnPress_Back();
  void OnPress_Store();
  void OnPress_3DView(int _Val);
  // A rewarded video whose reward lends the current ball until the next level has ended.
  void TRYWeapon();
  bool AreAllCarsUnlocked() const;
  int Get_LastUnlockedGuns() const;
  // Lends the current ball, in place of a ball lent before; an owned ball is not lent.
  void RewardunlockTryWeapon();

 private:
  void ShowVehicle(int _index);
  void SetButtonState(bool _gunUnlocked);
  void RedrawRow();
  // Takes the lent ball back: "GunsUnlocked" and "TyrweaponNo" in one transaction.
  void weapontrailfinished();
  bool Unlocked(int index) const;
  int Count() const { return static_cast<int>(GunsUnlocked.size()); }
  // The ball on trial in this run, -1 when none. 0 in "TyrweaponNo" means no trial, so ball 0
  // is never lent.
  int Lent() const;
  // GunsUnlocked without the lent ball: what the store keeps, so a kill in mid-trial leaves the
  // ball locked.
  std::vector<bool> Owned() const;

  // The scene's GunsUnlocked: the starting state, its length the number of balls. A shorter
  // stored array is laid over it.
  std::vector<bool> startingFlags_;
};
