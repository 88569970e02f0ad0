#pragma once

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The revive offer: opened in slow motion when the last allowed shot of a level has
// missed, with a ring that runs down frame by frame. Paying the price in coins gives three more
// shots; closing it, or letting the ring run out, shows the fail panel. One offer per level.
class ReviveListner : public engine::Behaviour<ReviveListner> {
 public:
  static void Reflect(engine::TypeBuilder<ReviveListner>& t);

  // The shots a revive gives.
  static constexpr int kExtraShots = 3;

  engine::Ref<engine::FillBar> timeRing;
  engine::Ref<engine::Text> coinsTxt;
  engine::Ref<engine::Text> EnoughCoinTxt;
  // The player's balance, so a price out of reach is no surprise.
  engine::Ref<engine::Text> balanceTxt;
  // The coin button: greyed, taking no presses, while the balance is short of the price.
  engine::Ref<engine::Button> payBtn;
  // Countdown units removed per frame, of a full ring of 100: frames, not seconds, so the
  // slow motion does not stretch the offer.
  float ringEndSpeed = 0.2f;
  // Units left; kept when the panel opens again.
  float time = 100;

  void OnEnable() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;

  void OnPress_Revive();
  void OnPress_UseCoins();
  void OnPress_Close();
  // The coin button: with enough coins, takes the price from the balance and revives; without,
  // says so and leaves the offer open, so the player can still close it or let it run out.
  void OnPress_PayCoins();
  // The video button: a rewarded video whose reward revives with the same three shots. The ring
  // waits while the video is up, and goes on a little after it closed without a reward.
  void OnPress_WatchVideo();

 private:
  void VideoRevive();

  bool watching_ = false;
  bool videoUp_ = false;
  // Frames the ring still waits for the video to open, or for its reward after it closed.
  int waitFrames_ = 0;
};
