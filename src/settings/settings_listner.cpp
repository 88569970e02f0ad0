/*
 * Turns what the player does on the settings panel into saved preferences, service calls and
 * shared control state, and keeps the highlights in step. OnEnable fills the panel from the
 * preferences, the device and the quality in force; after that the handlers for sliders and
 * choices pass on one setting apiece and redraw just the part that shows it. The control type is
 * held in Constants::SelectedControltype, outside the panel, so it can differ from what the marks
 * last showed until Highlight runs.
 */
#include "settings/settings_listner.h"

#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/device/device.h"
#include "platform/render/graphics_quality.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "settings/graphics_quality_choice.h"
#include "ui/open_web_address.h"
#include "ui/sounds_manager.h"
#include "ui/web_addresses.h"

namespace {

// Without a sound manager the press is silent and the rest of the handler still runs.
void Click() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}

}  // namespace

void SettingsListner::OnEnable() {
  // Through SetValue, so the handlers hear the saved volumes as they hear a drag.
  if (soundSlider) soundSlider->SetValue(engine::Prefs::GetFloat(PrefKeys::kSoundVolume));
  if (musicSlider) musicSlider->SetValue(engine::Prefs::GetFloat(PrefKeys::kMusicVolume));
  // Any nonzero saved value counts as on; the two vibration handlers write 1 and 0.
  ShowVibration(engine::Prefs::GetInt(PrefKeys::kVibration) != 0);
  // This can change more than the look: with no sensor, a tilting control type is replaced by
  // touch as soon as the panel opens.
  OfferTiltControls();
  HighlightQuality();
  // Appended rather than concatenated, which a Release build's GCC takes for an overlap.
  if (versionTxt) versionTxt->text = std::string("V").append(engine::Device::version());
}

void SettingsListner::OnSoundSliderValueChange(float value) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->Set_SoundVolume(value);
}

void SettingsListner::OnMusicSliderValueChange(float value) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->Set_MusicVolume(value);
}

// The service must get the level before HighlightQuality runs, since the highlight is read back
// from the service and not from the argument. Saving does not depend on the service, so the choice
// is kept even where there is none.
void SettingsListner::SetQuality(int level) {
  Click();
  if (auto* quality = engine().Service<engine::GraphicsQuality>()) quality->SetLevel(level);
  GraphicsQualityChoice::Save(level);
  HighlightQuality();
}

void SettingsListner::HighlightQuality() {
  const engine::GraphicsQuality fallback;
  const auto* quality = engine().Service<engine::GraphicsQuality>();
  // With no service a default-built object supplies the level. A level with no entry in
  // QualityHover matches no index, and every mark goes dark.
  const size_t level = static_cast<size_t>((quality ? *quality : fallback).level());
  for (size_t i = 0; i < QualityHover.size(); ++i)
    if (QualityHover[i]) QualityHover[i]->SetActive(i == level);
}

// Clears all marks before lighting one, so two are never lit together; an index past the end
// leaves them all dark.
void SettingsListner::Highlight(size_t index) {
  for (const auto& hover : ControlsHover)
    if (hover) hover->SetActive(false);
  if (index < ControlsHover.size() && ControlsHover[index]) ControlsHover[index]->SetActive(true);
}

void SettingsListner::touchControls() {
  Constants::SelectedControltype = Constants::Controls::Touch;
  Highlight(0);
}

void SettingsListner::SteeringControls() {
  Constants::SelectedControltype = Constants::Controls::steering;
  Highlight(1);
}

void SettingsListner::JyroControls() {
  Constants::SelectedControltype = Constants::Controls::Gyro;
  Highlight(2);
}

// Lights the mark of the stored type without changing it; touch, and any value not named here,
// falls to index 0.
void SettingsListner::set_StatusControls() {
  switch (Constants::SelectedControltype) {
    case Constants::Controls::steering:
      Highlight(1);
      break;
    case Constants::Controls::Gyro:
      Highlight(2);
      break;
    default:
      Highlight(0);
  }
}

// A missing Device service counts as having no sensor.
void SettingsListner::OfferTiltControls() {
  const auto* device = engine().Service<engine::Device>();
  const bool tilt = device && device->hasTiltSensor();
  for (const auto& control : tiltControls)
    if (control) control->interactable = tilt;
  if (noTiltSensor) noTiltSensor->SetActive(!tilt);
  // A type chosen where it could aim cannot aim here.
  if (!tilt && Constants::SelectedControltype != Constants::Controls::Touch) touchControls();
}

void SettingsListner::ShowVibration(bool on) {
  if (Vibratioff) Vibratioff->SetActive(!on);
  if (Vibration) Vibration->SetActive(on);
}

// The name gives the state being left: this handler stores 0 and shows Vibratioff.
void SettingsListner::OnPress_OnVibration() {
  Click();
  engine::Prefs::SetInt(PrefKeys::kVibration, 0);
  ShowVibration(false);
}

// The counterpart stores 1, which OnEnable later reads back as on.
void SettingsListner::OnPress_OffVibration() {
  engine::Prefs::SetInt(PrefKeys::kVibration, 1);
  Click();
  ShowVibration(true);
}

void SettingsListner::OnPress_PrivacyPolicy() {
  Click();
  OpenWebAddress(engine(), WebAddresses::Configured().privacyPolicy);
}

void SettingsListner::OnPress_Withdraw() {
  // The scene asks "ARE YOU SURE?" beside this; only its Yes takes the answer back.
  Click();
  gameObject().SetActive(false);
}

// Nothing is left to save here, as the quality and vibration handlers store their values at the
// press.
void SettingsListner::OnPress_Close() {
  Click();
  gameObject().SetActive(false);
}

// SetQuality is not listed; its levels 0, 1 and 2 are reached through the three quality presses.
void SettingsListner::Reflect(engine::TypeBuilder<SettingsListner>& t) {
  t.Field("soundSlider", &SettingsListner::soundSlider)
      .Field("musicSlider", &SettingsListner::musicSlider)
      .Field("versionTxt", &SettingsListner::versionTxt)
      .Field("Vibration", &SettingsListner::Vibration)
      .Field("Vibratioff", &SettingsListner::Vibratioff)
      .Field("ControlsHover", &SettingsListner::ControlsHover)
      .Field("tiltControls", &SettingsListner::tiltControls)
      .Field("noTiltSensor", &SettingsListner::noTiltSensor)
      .Field("QualityHover", &SettingsListner::QualityHover)
      .Operation("OnSoundSliderValueChange", &SettingsListner::OnSoundSliderValueChange)
      .Operation("OnMusicSliderValueChange", &SettingsListner::OnMusicSliderValueChange)
      .Operation("OnPress_Low", &SettingsListner::OnPress_Low)
      .Operation("OnPress_Medium", &SettingsListner::OnPress_Medium)
      .Operation("OnPress_High", &SettingsListner::OnPress_High)
      .Operation("touchControls", &SettingsListner::touchControls)
      .Operation("SteeringControls", &SettingsListner::SteeringControls)
      .Operation("JyroControls", &SettingsListner::JyroControls)
      .Operation("set_StatusControls", &SettingsListner::set_StatusControls)
      .Operation("OnPress_OnVibration", &SettingsListner::OnPress_OnVibration)
      .Operation("OnPress_OffVibration", &SettingsListner::OnPress_OffVibration)
      .Operation("OnPress_PrivacyPolicy", &SettingsListner::OnPress_PrivacyPolicy)
      .Operation("OnPress_Withdraw", &SettingsListner::OnPress_Withdraw)
      .Operation("OnPress_Close", &SettingsListner::OnPress_Close);
}
