#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The mode panel of the menu's panel list: a button per mode, locks on the modes not yet
// earned, the watch-video offer on the first locked one, and the opening of the next mode as
// the player's progress allows.
class Mode_Selection : public engine::Behaviour<Mode_Selection> {
 public:
  static void Reflect(engine::TypeBuilder<Mode_Selection>& t);

  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  std::vector<bool> ModesUnlocked;
  std::vector<int> NoofwatchvideoforUnlockvideo;
  engine::Ref<engine::Text> Coinstext;
  engine::Ref<engine::Text> daimondTxt;
  Objects Modebtn;
  Objects Hover;
  Objects locks;
  Objects WatchVideo;
  std::vector<engine::Ref<engine::Text>> VideosText;

  // Loads (or first stores) the flags, opens what progress has earned, and redraws.
  void OnEnable() override;
  void OnDisable() override;

  void Updatestats();
  void ModesUnlockstatus();
  void DisplayMsg(int Mode_);
  void Selected_Mode(int index);
  void On_PressBack();
  void Loadscene();
  bool AreAllModesUnlocked() const;
  int Get_LastUnlockedMode() const;
  int Get_LastlockedMode() const;
  // The first locked mode's control: a rewarded video whose reward is Modesunlock.
  void On_presswatchvideoModesUnlock();
  // One watched video, in one store transaction.
  void Modesunlock();

 private:
  void CountVideo();
  void RedrawButtons();
  void Unlock(int mode);
  std::string VideosLeft(int mode) const;
};
