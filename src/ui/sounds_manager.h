#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

using Clip = std::shared_ptr<const engine::AudioClip>;

// The one place that plays music and effects; lives for the whole run.
class SoundsManager : public engine::Behaviour<SoundsManager> {
 public:
  static void Reflect(engine::TypeBuilder<SoundsManager>& t);

  // The live sound manager; empty until one has been created.
  static SoundsManager* Instance() { return instance_.get(); }

  float defaultSoundSourceVolume = 1;
  float defaultMusicSourceVolume = 1;
  engine::Ref<engine::AudioSource> soundSource;
  engine::Ref<engine::AudioSource> musicSource;
  Clip menuBG;
  std::vector<Clip> gameBG;
  Clip buttonPress;
  Clip GameUIclicks;
  Clip levelComplete;
  Clip levelFail;
  Clip Whistles;
  Clip swipe;
  Clip CoinscollectSound;
  // The net as a ball drops through it, on every goal of every mode.
  Clip netSwish;

  void OnCreate() override;
  void OnStart() override;
  // The music waits while another window has the focus.
  void OnAppFocus(bool focused) override;

  void PlaySound(const Clip& _clip);
  void PlaySoundAfterStop(const Clip& _clip);
  void Stop_PlayingSound();
  void Stop_PlayingMusic();
  void Pause();
  void UnPause();
  void PlayMusic_Menu();
  void PlayMusic_Game(int index);
  void PlayMusic_Game(const Clip& sound);
  // The music of a level plays under its effects: no louder than `ceiling`, nor than the
  // player set it (a muted player stays muted). The player's own volume is not touched, nor
  // saved over; the menu music plays at it again.
  void LowerMusic(float ceiling);
  void Set_SoundVolume(float _val);
  void Set_MusicVolume(float _val);
  void Set_SoundStatus();
  void Set_MusicStatus();

 private:
  void PlayOnMusic(const Clip& clip);
  // Applies the volumes and starts the menu music, once: at the start hook, or sooner at the
  // first operation that reaches the players or the volumes. A caller that starts before this
  // manager (a level controller lowering the music and starting its track) then acts on a
  // manager that has started, and the start hook no longer undoes what it did.
  void StartUp();

  bool startedUp_ = false;

  static inline engine::Ref<SoundsManager> instance_;
};
