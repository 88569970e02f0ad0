/*
 * Shows the stored balances on the main menu and turns its buttons into calls on UIManager, the
 * web address opener and the coin ledger. The balances are read from prefs at each showing and
 * after a coin grant; this panel keeps no copy of them. Most handlers follow one pattern: click,
 * report a design event, then act. Panels opened from here are activated while the menu's own
 * object is left as it is.
 */
#include "ui/main_menu_listner.h"

#include <string>

#include "global/coin_ledger.h"
#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "ui/open_web_address.h"
#include "ui/sounds_manager.h"
#include "ui/ui_manager.h"
#include "ui/web_addresses.h"

namespace {

// The prefs key under which the diamonds are read; another spelling would read a different entry,
// so it has to stay equal to the key the balance is stored under.
constexpr char kDiamonds[] = "Daimond";

void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->GameUIclicks);
}

// A panel the scene has not set is passed over, so its button still clicks but opens nothing.
void Show(const UIManager::Panel& panel) {
  if (panel) panel->SetActive(true);
}

}  // namespace

void MainMenuListner::OnEnable() {
  // The time scale belongs to the engine, not to a scene, so a slowed or stopped value left behind
  // by a level would otherwise still hold here.
  engine().SetTimeScale(1);
  UpdateTxts();
}

// The labels do not follow the prefs by themselves: code that changes a balance while the menu is
// up has to call this again.
void MainMenuListner::UpdateTxts() {
  if (coinsTxt) coinsTxt->text = std::to_string(Constants::Getprefs(Constants::Totalreward));
  if (daimondTxt) daimondTxt->text = std::to_string(Constants::Getprefs(kDiamonds));
}

// The ledger comes first, since UpdateTxts reads what is stored and would otherwise show the
// figure from before the grant.
void MainMenuListner::Getcoins() {
  CoinLedger::Add(100);
  UpdateTxts();
}

// Besides stepping on, drops a call still queued under the name "Next", so that it cannot advance
// the menu a second time. OnPress_Next reports an event instead and leaves the queue alone.
void MainMenuListner::Next() {
  UIManager::Instance().ShowNextUI();
  Click();
  CancelInvoke("Next");
}

void MainMenuListner::OnPress_Next() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_Next");
  UIManager::Instance().ShowNextUI();
}

void MainMenuListner::OnPress_Settings() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_Settings");
  Show(UIManager::Instance().Settings_Panel);
}

void MainMenuListner::OnPress_RateUs() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_RateUs");
  // OpenWebAddress ignores an empty address, so with no store listing configured the press still
  // clicks and is reported but opens nothing.
  OpenWebAddress(engine(), WebAddresses::Configured().storeListing);
}

void MainMenuListner::OnPress_MoreGames() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_MoreGames");
  OpenWebAddress(engine(), WebAddresses::Configured().moreApps);
}

void MainMenuListner::OnPress_PrivacyPolicy() {
  Click();
  OpenWebAddress(engine(), WebAddresses::Configured().privacyPolicy);
}

// Opens the prompt and does not itself end the run.
void MainMenuListner::OnPress_Quit() {
  Show(UIManager::Instance().Quit_Panel);
  Click();
}

void MainMenuListner::OnPress_WatchVideo() {
  Click();
}

void MainMenuListner::OnPress_FB() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_FB");
  OpenWebAddress(engine(), WebAddresses::Configured().socialPage);
}

void MainMenuListner::OnPress_Store() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_Store");
  Show(UIManager::Instance().Shop_Panel);
}

// Goes through UIManager's own route to the shop, where OnPress_Store activates Shop_Panel
// directly.
void MainMenuListner::On_Press_Shop() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_Shop");
  UIManager::Instance().DirectShowShop();
}

void MainMenuListner::On_Press_Dailrewards() {
  Click();
  Constants::FBAnalytic_EventDesign("On_Press_Dailrewards");
}

void MainMenuListner::On_Press_Avatar() {
  Click();
  Constants::FBAnalytic_EventDesign("MainMenu_Press_Avatar");
  Show(UIManager::Instance().AvataarSelection);
}

void MainMenuListner::On_Press_Themeselection() {
  Click();
  Constants::FBAnalytic_EventDesign("On_Press_Themeselection");
  Show(UIManager::Instance().ThemeSelection);
}

// The operations are registered under string names, which do not change along with a method that
// is renamed.
void MainMenuListner::Reflect(engine::TypeBuilder<MainMenuListner>& t) {
  t.Field("coinsTxt", &MainMenuListner::coinsTxt)
      .Field("daimondTxt", &MainMenuListner::daimondTxt)
      .Operation("UpdateTxts", &MainMenuListner::UpdateTxts)
      .Operation("Getcoins", &MainMenuListner::Getcoins)
      .Operation("Next", &MainMenuListner::Next)
      .Operation("ShowBannner", &MainMenuListner::ShowBannner)
      .Operation("OnPress_Next", &MainMenuListner::OnPress_Next)
      .Operation("OnPress_Settings", &MainMenuListner::OnPress_Settings)
      .Operation("OnPress_RateUs", &MainMenuListner::OnPress_RateUs)
      .Operation("OnPress_MoreGames", &MainMenuListner::OnPress_MoreGames)
      .Operation("OnPress_PrivacyPolicy", &MainMenuListner::OnPress_PrivacyPolicy)
      .Operation("OnPress_Quit", &MainMenuListner::OnPress_Quit)
      .Operation("OnPress_WatchVideo", &MainMenuListner::OnPress_WatchVideo)
      .Operation("OnPress_FB", &MainMenuListner::OnPress_FB)
      .Operation("OnPress_AdsScene", &MainMenuListner::OnPress_AdsScene)
      .Operation("OnPress_Store", &MainMenuListner::OnPress_Store)
      .Operation("On_Press_Shop", &MainMenuListner::On_Press_Shop)
      .Operation("On_Press_Dailrewards", &MainMenuListner::On_Press_Dailrewards)
      .Operation("On_Press_Avatar", &MainMenuListner::On_Press_Avatar)
      .Operation("On_Press_Themeselection", &MainMenuListner::On_Press_Themeselection);
}
