#pragma once

#include "platform/core/engine.h"

// Gives the camera on its object per-layer cull distances, so far scenery is not drawn.
class CullDistance : public engine::Behaviour<CullDistance> {
 public:
  void OnStart() override { SetCullDistanceLayerMask(); }
  void SetCullDistanceLayerMask();
};
