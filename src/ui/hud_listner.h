#pragma once

#include "global/generic_singleton_class.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The in-game HUD: the goal and shot tally against the level's bounds, its buttons, the music
// button, the banner step, and its panels.
class HUDListner : public GenericSingletonClass<HUDListner> {
 public:
  static void Reflect(engine::TypeBuilder<HUDListner>& t);

  static constexpr const char* kObjectName = "HUDListner";

  engine::Ref<engine::GameObject> inGameuiPanel;
  engine::Ref<engine::GameObject> FailPanel;
  engine::Ref<engine::GameObject> CompletePanel;
  engine::Ref<engine::GameObject> RevivePanel;
  engine::Ref<engine::GameObject> Fadeimage;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> textgoal;
  engine::Ref<engine::Text> textshot;
  engine::Ref<engine::GameObject> TimeBar;
  engine::Ref<engine::GameObject> PausePanel;
  engine::Ref<engine::GameObject> Loadingpanel;
  engine::Ref<engine::GameObject> RateUs_Panel;
  int TotalChance = 0;
  int Totalgoal = 0;
  // The game-music track the music button plays next.
  int i = 0;

  void OnCreate() override;
  // Play stops while another window has the focus: the pause panel opens.
  void OnAppFocus(bool focused) override;

  void ShowBanner();
  void set_StatusRadioMusic();
  void OnPress_Pause();
  void OnPress_Fail();
  void OnPress_Complete();
  void OnPress_OkTutorial();

  void Set_goalcounter(int goalcounter);
  void Set_Shootcounter(int shotcounter);
  void set_statusLevelCounter(bool val);
  void setstatus_FadeEffect(bool _val);
  void Set_TimeStatus(bool val);
  // A revive's extra shots: the limit shown rises by `extra` and the tally goes on from the
  // shots already taken.
  void AddShots(int extra);
  int ShotsTaken() const { return shotsTaken_; }
  // The goals of this level so far, as the tally last showed them.
  int GoalsScored() const { return goalsScored_; }

 private:
  int shotsTaken_ = 0;
  int goalsScored_ = 0;
};
