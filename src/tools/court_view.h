#pragma once

#include "tools/shot_planner.h"

class Shooter;
namespace engine {
class Engine;
}

// The launcher's ball sits ready for a swipe: the launcher waits for one and the ball has not
// been shot yet.
bool BallWaiting(const Shooter& shooter);

// The court as the shot planner needs it now: gravity, the screen, the frame length given and
// where the rim of the level's hoop will be, moving with the hoop (no rim outside a level).
ShotWorld CourtNow(engine::Engine& engine, float frameSeconds);
