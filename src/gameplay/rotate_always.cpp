/*
 * Registers the speed and the axis switches as fields; the switches are independent, so an object
 * can turn about several axes in one step.
 */
#include "gameplay/rotate_always.h"
#include "platform/scene/component_registry.h"

void RotateAlways::Reflect(engine::TypeBuilder<RotateAlways>& t) {
  t.Field("speed", &RotateAlways::speed)
      .Field("xRotation", &RotateAlways::xRotation)
      .Field("yRotation", &RotateAlways::yRotation)
      .Field("zRotation", &RotateAlways::zRotation);
}
