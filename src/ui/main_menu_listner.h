#pragma once

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The main menu panel: the coin and diamond balances and the menu's buttons.
class MainMenuListner : public engine::Behaviour<MainMenuListner> {
 public:
  static void Reflect(engine::TypeBuilder<MainMenuListner>& t);

  engine::Ref<engine::Text> coinsTxt;
  engine::Ref<engine::Text> daimondTxt;

  // Each showing runs the game at normal speed again and refreshes the balances.
  void OnEnable() override;

  void UpdateTxts();
  void Getcoins();
  void Next();
  void ShowBannner() {}

  void OnPress_Next();
  void OnPress_Settings();
  void OnPress_RateUs();
  void OnPress_MoreGames();
  void OnPress_PrivacyPolicy();
  void OnPress_Quit();
  void OnPress_WatchVideo();
  void OnPress_FB();
  void OnPress_AdsScene() {}
  void OnPress_Store();
  void On_Press_Shop();
  void On_Press_Dailrewards();
  void On_Press_Avatar();
  void On_Press_Themeselection();
};
