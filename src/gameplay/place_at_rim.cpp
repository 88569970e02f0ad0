/*
 * Converts the ring's center from the hoop's space on each enable and then adds the offset,
 * unturned by the hoop; with no active hoop the object stays where it is.
 */
#include "gameplay/place_at_rim.h"

#include "platform/scene/component_registry.h"
#include "shooting/goal_hoop.h"

void PlaceAtRim::OnEnable() {
  if (const GoalHoop* hoop = engine().FindFirstActive<GoalHoop>())
    transform().SetPosition(hoop->transform().TransformPoint(GoalHoop::RingCenter()) + offset);
}

void PlaceAtRim::Reflect(engine::TypeBuilder<PlaceAtRim>& t) {
  t.Field("offset", &PlaceAtRim::offset);
}
