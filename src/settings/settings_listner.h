#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The settings panel: effect and music volume (saved at once by the sound manager), graphics
// quality (kept across runs, the level in force highlighted), the control type (tilting ones
// only where the device has a sensor), vibration, the privacy policy and the version.
class SettingsListner : public engine::Behaviour<SettingsListner> {
 public:
  static void Reflect(engine::TypeBuilder<SettingsListner>& t);

  engine::Ref<engine::Slider> soundSlider;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Text> versionTxt;
  engine::Ref<engine::GameObject> Vibration;
  engine::Ref<engine::GameObject> Vibratioff;
  // Touch, steering, gyro.
  std::vector<engine::Ref<engine::GameObject>> ControlsHover;
  // The control types that aim by tilting (steering, gyro), and the note saying that this
  // device cannot: without a sensor they are greyed, the note shows and touch is the control.
  std::vector<engine::Ref<engine::Button>> tiltControls;
  engine::Ref<engine::GameObject> noTiltSensor;
  // Low, medium, high.
  std::vector<engine::Ref<engine::GameObject>> QualityHover;

  void OnEnable() override;

  void OnSoundSliderValueChange(float value);
  void OnMusicSliderValueChange(float value);
  void OnPress_Low() { SetQuality(0); }
  void OnPress_Medium() { SetQuality(1); }
  void OnPress_High() { SetQuality(2); }
  void touchControls();
  void SteeringControls();
  void JyroControls();
  void set_StatusControls();
  void OnPress_OnVibration();
  void OnPress_OffVibration();
  void OnPress_PrivacyPolicy();
  void OnPress_Withdraw();
  void OnPress_Close();

 private:
  void SetQuality(int level);
  void Highlight(size_t index);
  void HighlightQuality();
  void ShowVibration(bool on);
  void OfferTiltControls();
};
