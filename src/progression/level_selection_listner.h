#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "progression/levels_thumbnail.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The level panel: a grid of the chosen mode's levels, open up to the furthest one reached.
class LevelSelectionListner : public engine::Behaviour<LevelSelectionListner> {
 public:
  static void Reflect(engine::TypeBuilder<LevelSelectionListner>& t);

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Text> coinsTxt;
  engine::Ref<engine::Text> daimondTxt;
  engine::Ref<engine::GameObject> PlayButon;
  std::vector<engine::Ref<LevelsThumbnail>> ModesLevelsthumbnails;

  void OnEnable() override { RefreshView(); }

  void RefreshView();
  void InitLevelButtonsState();
  void UpdateTxts();
  void OnPress_LevelButton(engine::GameObject* button);
  // The "LEVEL LOCKED" message.
  static void Levellock();
  void OnPress_Play();
  void Loadscene();
  void OnPress_Back();
  void loadAds();
  void UnlockNextLevel_WatchVideo() {}
  void OnPress_Shop() {}
};
