#pragma once

#include <vector>

namespace scenes {
class GameRuntime;
}

// A swipe as a player makes one: pressed on the ball, drawn toward the rim as the screen shows
// it when the ball is pressed, and let go `height` of the way from the ball to the rim (1 is on
// the rim) and `side` of that way to the right of the line, `seconds` after the press. Both are
// shares of the ball-to-rim distance on screen, so a swipe is the same on every screen size.
struct NaturalSwipe {
  float seconds;
  float height;
  float side;
};

// What new players do on a first level, quick thumb flicks and slow careful mouse drags alike:
// from 0.08 to 0.45 s, let go anywhere from halfway to the rim to a little above it, each with a
// hand's small wobble in where it ends. All of them ought to score most of the time.
std::vector<NaturalSwipe> NaturalSwipes();

// Swipes no one means as a shot at this rim: well wide of it on either side, or far above the
// board. None of them may score.
std::vector<NaturalSwipe> WildSwipes();

// Plays `swipe` as the first shot of a fresh start of `level` in `mode` (the mode's own gameplay
// scene, its launcher, hoop and physics, from the store's settings), stepping `fps` frames a
// second, and tells whether the ball went through the hoop. Positions come from the scene as it
// is drawn, so a moved camera or hoop is measured as it plays. The store bound to `game` gets
// the mode and level saved.
bool SwipeScores(scenes::GameRuntime& game, int mode, int level, const NaturalSwipe& swipe,
                 int fps = 60);
