#pragma once

namespace engine {

// Makes contacts between our colliders use the average of both sides' friction and bounciness,
// per collider even within a compound. Bullet would multiply the values of whole bodies, so a
// ball that bounces would die on a court with no bounce of its own. Bullet reads the rule from a
// process-wide hook; installing it again changes nothing.
void InstallMaterialMixing();

}  // namespace engine
