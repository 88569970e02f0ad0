/*
 * Starts every layer at zero, fills in the listed ones and replaces the camera's whole array, so
 * distances set earlier for other layers are lost; without a camera nothing happens.
 */
#include "gameplay/cull_distance.h"

#include "platform/render/camera.h"

void CullDistance::SetCullDistanceLayerMask() {
  auto* camera = gameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  std::array<float, engine::Camera::kLayerCount> distances{};
  distances[9] = 150;
  distances[14] = 300;
  distances[16] = 250;
  distances[18] = 300;
  distances[19] = 100;
  distances[22] = 60;
  distances[23] = 60;
  distances[24] = 70;
  distances[25] = 250;
  camera->layerCullDistances = distances;
}
