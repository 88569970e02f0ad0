/*
 * Builds one SoundsManager object with two child audio sources, one for effects and one looping
 * for music, then fills the manager's clip fields by name from the clip library.
 */
#include "scenes/sounds_builder.h"

#include "platform/audio/clip_library.h"
#include "ui/sounds_manager.h"

namespace scenes {

void EnsureSoundsManager(engine::Engine& engine) {
  // Repeated calls end here while an instance exists, so no second pair of players is made.
  if (SoundsManager::Instance()) return;
  engine::GameObject& root = engine.CreateObject("SoundsManager");
  auto& effects = engine.CreateObject("Effects", &root).AddComponent<engine::AudioSource>();
  auto& music = engine.CreateObject("Music", &root).AddComponent<engine::AudioSource>();
  music.SetLoop(true);
  auto& sounds = root.AddComponent<SoundsManager>();
  sounds.soundSource = effects;
  sounds.musicSource = music;
  const engine::ClipLibrary* clips = engine.Service<engine::ClipLibrary>();
  // Without a clip library the manager and its players still exist, but no clip is assigned.
  if (!clips) return;
  sounds.menuBG = clips->Get("menu_music");
  sounds.gameBG = {clips->Get("game_music_0"), clips->Get("game_music_1"),
                   clips->Get("game_music_2")};
  sounds.buttonPress = clips->Get("click_front");
  sounds.GameUIclicks = clips->Get("click_game");
  sounds.levelComplete = clips->Get("complete");
  sounds.levelFail = clips->Get("fail");
  sounds.Whistles = clips->Get("whistle");
  sounds.swipe = clips->Get("swipe");
  sounds.CoinscollectSound = clips->Get("coin");
}

}  // namespace scenes
