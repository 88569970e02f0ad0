/*
 * Checks how MeshLods chooses the number of segments for a round mesh from its radius in pixels,
 * and which mesh it then hands out. The first test holds the counts against the geometric error of
 * the outline; the second asks for real meshes and compares addresses to tell a reused or authored
 * mesh from a new one.
 */
#include "platform/render/mesh_lods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// How far inside a circle of `radius` the chords of `segments` equal steps stand.
float OutlineError(float radius, int segments) {
  // The middle of a chord lies at radius * cos(pi / segments). For 14 pixels, 8 segments miss by
  // about 1.07 and 12 by about 0.48, hence the 12 expected below.
  return radius * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(segments)));
}

TEST(MeshLods, SegmentsKeepTheOutlineWithinAPixelAndNoFiner) {
  int previous = 0;
  for (const float radius : {0.0f, 0.5f, 1.0f, 3.0f, 14.0f, 24.0f, 60.0f, 200.0f, 800.0f}) {
    SCOPED_TRACE(radius);
    const int segments = MeshLods::SegmentsFor(radius);
    EXPECT_GE(segments, previous) << "larger never takes fewer";
    previous = segments;
    // At the cap the count can grow no further, so the error is not bounded there.
    if (segments < 180) {
      EXPECT_LE(OutlineError(radius, segments), 1.0f + 1e-4f);
    }
  }
  // Steps the rule gives balls far off and near, and the cap.
  EXPECT_EQ(MeshLods::SegmentsFor(14.0f), 12);
  EXPECT_EQ(MeshLods::SegmentsFor(24.0f), 12);
  EXPECT_EQ(MeshLods::SegmentsFor(60.0f), 20);
  EXPECT_EQ(MeshLods::SegmentsFor(1e6f), 180);
  EXPECT_EQ(MeshLods::SegmentsFor(NAN), 8);
}

TEST(MeshLods, RoundMeshesSmallOnScreenComeCoarserFlatOnesAsTheyAre) {
  MeshLods lods;
  MeshCache meshes;
  const auto ball = meshes.Get({.kind = MeshKind::Sphere, .detail = 32});
  const auto net =
      meshes.Get({.kind = MeshKind::Cylinder, .detail = 24, .taper = 1.666667f, .open = true});
  const auto box = meshes.Get(MeshKind::Box);

  const Mesh& far = lods.For(*ball, 20.0f);
  EXPECT_EQ(far.shape().kind, MeshKind::Sphere);
  EXPECT_EQ(Segments(far.shape()), 12);
  EXPECT_LT(far.indices().size(), ball->indices().size());
  EXPECT_EQ(&lods.For(*ball, 20.0f), &far) << "built once";
  EXPECT_EQ(&lods.For(*ball, 400.0f), ball.get()) << "never finer than authored";

  const Mesh& smallNet = lods.For(*net, 3.0f);
  EXPECT_EQ(Segments(smallNet.shape()), 8);
  // The coarser build must keep the other shape settings, or the net would change form with
  // distance.
  EXPECT_TRUE(smallNet.shape().open);
  EXPECT_FLOAT_EQ(smallNet.shape().taper, 1.666667f);

  EXPECT_EQ(&lods.For(*box, 1.0f), box.get());
}

}  // namespace
}  // namespace engine
