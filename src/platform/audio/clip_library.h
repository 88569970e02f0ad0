#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// Every sound of the game, synthesised, so the game ships no sound files. Effects are at
// 44.1 kHz; the music loops at 22.05 kHz. A clip is made when its samples are first wanted, or
// ahead on the worker pool after Prepare; its length is known at once, so a run that plays
// into a silent device makes none.
//   whistle, swipe, swish, click_front, click_game, coin, complete, fail: played once
//   menu_music, game_music_0, game_music_1, game_music_2: loops without a seam
class ClipLibrary {
 public:
  ClipLibrary();

  // Starts making the clip a start plays at once, the menu's music, on the worker pool. The
  // rest can wait for Prepare once the first frame is out: made beside the window's opening
  // they slow it.
  void PrepareFirst() const;
  // Starts making every clip not made yet on the worker pool, one at a time, the music first.
  void Prepare() const;

  // Null, with an error line, for a name the library does not have.
  std::shared_ptr<const AudioClip> Get(std::string_view name) const;
  std::vector<std::string> names() const;
  // Whether a library has a clip of that name, without making one.
  static bool Knows(std::string_view name);

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
