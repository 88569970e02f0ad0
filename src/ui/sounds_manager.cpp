/*
 * Keeps one sound manager alive across scene loads and plays effects and music through two
 * separate audio sources. Operations that touch a source first go through StartUp, which applies
 * the volumes and starts the menu track once, so callers need not wait for OnStart. The chosen
 * volumes live both in the prefs and in the default volume fields; a level may lower the music
 * source alone, and the menu music sets it back from the field.
 */
#include "ui/sounds_manager.h"

#include <algorithm>

#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

using engine::Prefs;

void SoundsManager::OnCreate() {
  // Every scene a run may start in holds a manager; the one already running goes on.
  if (instance_ && instance_.get() != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine().DontDestroyOnLoad(gameObject());
}

void SoundsManager::OnStart() {
  StartUp();
}

void SoundsManager::StartUp() {
  if (startedUp_) return;
  // Set before the work below, because the volume setters and PlayMusic_Menu call StartUp
  // themselves and would otherwise recurse without end.
  startedUp_ = true;
  // A volume the player has set holds from run to run; the scene's default stands only for
  // one never saved. (With "ConsentAd" stored, a volume never saved reads as 0, as before.)
  const bool consent = Prefs::GetInt("ConsentAd") != 0;
  // The setters below store whichever value this picks. Without consent stored, a first run with a
  // default of 0.6 applies and saves 0.6, and later runs find the key.
  auto saved = [consent](const char* key, float fallback) {
    return consent || Prefs::HasKey(key) ? Prefs::GetFloat(key) : fallback;
  };
  Set_SoundVolume(saved(PrefKeys::kSoundVolume, defaultSoundSourceVolume));
  Set_MusicVolume(saved(PrefKeys::kMusicVolume, defaultMusicSourceVolume));
  // Comes after the music volume is set, since it plays at defaultMusicSourceVolume, which that
  // call has just updated.
  PlayMusic_Menu();
}

void SoundsManager::PlaySound(const Clip& _clip) {
  StartUp();
  if (soundSource && _clip) soundSource->PlayOneShot(_clip);
}

// Stops the sound source first, so the new clip does not play over effects still sounding on it.
void SoundsManager::PlaySoundAfterStop(const Clip& _clip) {
  Stop_PlayingSound();
  PlaySound(_clip);
}

void SoundsManager::Stop_PlayingSound() {
  StartUp();
  if (soundSource) soundSource->Stop();
}

void SoundsManager::Stop_PlayingMusic() {
  StartUp();
  if (musicSource) musicSource->Stop();
}

// StartUp runs first, so a pause that arrives before OnStart holds the menu track just started,
// and the later start hook does not set it playing again.
void SoundsManager::Pause() {
  StartUp();
  if (musicSource) musicSource->Pause();
}

void SoundsManager::OnAppFocus(bool focused) {
  if (focused) {
    UnPause();
  } else {
    Pause();
  }
}

void SoundsManager::UnPause() {
  StartUp();
  if (musicSource) musicSource->UnPause();
}

// Track changes pass through here. No volume is set, so a track started after LowerMusic keeps the
// lowered level.
void SoundsManager::PlayOnMusic(const Clip& clip) {
  StartUp();
  if (!musicSource) return;
  musicSource->SetClip(clip);
  musicSource->Play();
}

void SoundsManager::PlayMusic_Menu() {
  Constants::Logs("pLAYmUSIC ");
  PlayOnMusic(menuBG);
  // Back in the menu the music is as loud as the player set it, whatever a level lowered.
  if (musicSource) musicSource->SetVolume(defaultMusicSourceVolume);
}

void SoundsManager::PlayMusic_Game(int index) {
  // An index outside the list is logged and the current track plays on: with 3 tracks, 0 to 2 are
  // accepted.
  if (index < 0 || static_cast<size_t>(index) >= gameBG.size()) {
    Constants::Logs("Does not exist this sound");
    return;
  }
  PlayOnMusic(gameBG[static_cast<size_t>(index)]);
}

void SoundsManager::PlayMusic_Game(const Clip& sound) {
  PlayOnMusic(sound);
}

void SoundsManager::LowerMusic(float ceiling) {
  StartUp();
  // With a ceiling of 0.3, a player volume of 0.8 gives 0.3 and one of 0.1 stays 0.1.
  if (musicSource) musicSource->SetVolume(std::min(ceiling, defaultMusicSourceVolume));
}

void SoundsManager::Set_SoundVolume(float _val) {
  StartUp();
  if (soundSource) soundSource->SetVolume(_val);
  Prefs::SetFloat(PrefKeys::kSoundVolume, _val);
  // Read back from the prefs, so the field holds the volume as the store returns it.
  defaultSoundSourceVolume = Prefs::GetFloat(PrefKeys::kSoundVolume);
}

void SoundsManager::Set_MusicVolume(float _val) {
  StartUp();
  if (musicSource) musicSource->SetVolume(_val);
  Prefs::SetFloat(PrefKeys::kMusicVolume, _val);
  defaultMusicSourceVolume = Prefs::GetFloat(PrefKeys::kMusicVolume);
}

// Works the other way round from Set_SoundVolume: the field is the source, and its present value
// goes to the audio source and the prefs.
void SoundsManager::Set_SoundStatus() {
  StartUp();
  if (soundSource) soundSource->SetVolume(defaultSoundSourceVolume);
  Prefs::SetFloat(PrefKeys::kSoundVolume, defaultSoundSourceVolume);
}

// Also ends any lowering by LowerMusic, as the music source returns to the volume in the field.
void SoundsManager::Set_MusicStatus() {
  StartUp();
  if (musicSource) musicSource->SetVolume(defaultMusicSourceVolume);
  Prefs::SetFloat(PrefKeys::kMusicVolume, defaultMusicSourceVolume);
}

void SoundsManager::Reflect(engine::TypeBuilder<SoundsManager>& t) {
  t.Field("defaultSoundSourceVolume", &SoundsManager::defaultSoundSourceVolume)
      .Field("defaultMusicSourceVolume", &SoundsManager::defaultMusicSourceVolume)
      .Field("soundSource", &SoundsManager::soundSource)
      .Field("musicSource", &SoundsManager::musicSource)
      .Field("menuBG", &SoundsManager::menuBG)
      .Field("gameBG", &SoundsManager::gameBG)
      .Field("buttonPress", &SoundsManager::buttonPress)
      .Field("GameUIclicks", &SoundsManager::GameUIclicks)
      .Field("levelComplete", &SoundsManager::levelComplete)
      .Field("levelFail", &SoundsManager::levelFail)
      .Field("Whistles", &SoundsManager::Whistles)
      .Field("swipe", &SoundsManager::swipe)
      .Field("CoinscollectSound", &SoundsManager::CoinscollectSound)
      .Field("netSwish", &SoundsManager::netSwish)
      .Operation("Set_SoundVolume", &SoundsManager::Set_SoundVolume)
      .Operation("Set_MusicVolume", &SoundsManager::Set_MusicVolume)
      .Operation("Set_SoundStatus", &SoundsManager::Set_SoundStatus)
      .Operation("Set_MusicStatus", &SoundsManager::Set_MusicStatus)
      .Operation("Stop_PlayingSound", &SoundsManager::Stop_PlayingSound)
      .Operation("Stop_PlayingMusic", &SoundsManager::Stop_PlayingMusic)
      .Operation("PlayMusic_Menu", &SoundsManager::PlayMusic_Menu)
      .Operation("Pause", &SoundsManager::Pause)
      .Operation("UnPause", &SoundsManager::UnPause);
}
