/*
 * Checks that quality settings rise with the level, and that the shadow projection fitted to a
 * camera covers what that camera sees. The shadow half turns screen points into world points
 * through the camera, then pushes them through the fitted matrix, so camera and fit are tested
 * against each other.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics_quality.h"
#include "platform/render/shadow_map.h"

namespace engine {
namespace {

TEST(GraphicsQuality, LevelsClampAndCostMoreAsTheyRise) {
  GraphicsQuality quality;
  EXPECT_EQ(quality.level(), 2);
  // Out-of-range levels are pulled to the nearest end: -3 becomes 0 and 9 becomes 2.
  quality.SetLevel(-3);
  EXPECT_EQ(quality.level(), 0);
  quality.SetLevel(9);
  EXPECT_EQ(quality.level(), 2);

  const QualitySettings low = GraphicsQuality::For(0), mid = GraphicsQuality::For(1),
                        high = GraphicsQuality::For(2);
  EXPECT_LT(low.renderScale, mid.renderScale);
  EXPECT_LT(mid.renderScale, high.renderScale);
  EXPECT_EQ(high.renderScale, 1.0f);
  // Size 0 means the lowest level has no shadow map, so only the upper two are compared by size.
  EXPECT_EQ(low.shadowMapSize, 0);
  EXPECT_GT(mid.shadowMapSize, 0);
  EXPECT_GT(high.shadowMapSize, mid.shadowMapSize);
  EXPECT_GT(high.shadowFilterRadius, mid.shadowFilterRadius);
}

TEST(ShadowFit, EverythingTheCameraSeesLandsInTheMap) {
  Engine engine;
  Screen screen;
  engine.Provide<Screen>(screen);
  GameObject& eye = engine.CreateObject("camera");
  eye.transform().localPosition = {0, 2, -6};
  eye.transform().LookAt({0, 1, 5});
  Camera& camera = eye.AddComponent<Camera>();
  const glm::vec3 light = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  // Points across the view out to the shadow distance, with a plain lens and one shifted far
  // up (it looks further down than up).
  for (const float shift : {0.0f, 0.4f}) {
    camera.lensShiftY = shift;
    // Fitted again for each shift, because the shift changes which part of the world is in view.
    const ShadowProjection lensFit = FitShadow(light, camera, 20, 1024);
    for (const glm::vec2 screenPoint :
         {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(270, 480), glm::vec2(540, 0)})
      for (const float depth : {1.0f, 10.0f, 19.0f}) {
        const glm::vec4 p =
            lensFit.shadowMatrix * glm::vec4(camera.ScreenToWorldPoint(screenPoint, depth), 1.0f);
        // Coordinates are compared without dividing by w, which suits a parallel projection; all
        // three must lie in 0 to 1.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(glm::vec3(p), glm::vec3(0.0f))) &&
                    glm::all(glm::lessThanEqual(glm::vec3(p), glm::vec3(1.0f))))
            << screenPoint.x << "," << screenPoint.y << " at " << depth << ", shift " << shift;
      }
  }
  camera.lensShiftY = 0;
  // A caster well above the floor.
  const ShadowProjection fit = FitShadow(light, camera, 20, 1024);
  // Nearer the light means a smaller depth in the map.
  const glm::vec4 floor = fit.shadowMatrix * glm::vec4(0, 0, 5, 1);
  // Stepping 3 units against the unit light direction stays on the same ray, so only the depth may
  // change, not x.
  const glm::vec4 above = fit.shadowMatrix * glm::vec4(glm::vec3(0, 0, 5) - light * 3.0f, 1);
  EXPECT_LT(above.z, floor.z);
  EXPECT_NEAR(above.x, floor.x, 1e-4f);
  EXPECT_GT(fit.texelWorldSize, 0);
}

}  // namespace
}  // namespace engine
