/*
 * Checks what CollectDrawItems picks from an engine's objects for one camera and how it arranges
 * the result: opaque items, transparent items, shadow casters and particles. The fixture sets up a
 * world with a camera, the tests place spheres in and around its view, and each collect call
 * reflects the state of that moment. Names turns items back into object names, so the filtering
 * tests can compare sorted lists. The last tests look inside the items, at their normal matrices
 * and at how finely their meshes are built.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/mesh_lods.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace engine {
namespace {

// A camera at the origin looking along +z, and meshes placed around it.
class DrawListTest : public testing::Test {
 protected:
  DrawListTest() {
    engine.Provide<Screen>(screen);
    camera.farClip = 100;
  }
  // Without a material of its own the sphere gets the shared opaque one, so such spheres count as
  // the same material when items are grouped. The renderer is returned so that a test can disable
  // it or reach its object.
  MeshRenderer& Place(const char* name, glm::vec3 at, int layer = 0,
                      std::shared_ptr<Material> material = nullptr) {
    GameObject& o = engine.CreateObject(name);
    o.transform().localPosition = at;
    o.SetLayer(layer);
    return o.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Sphere), material ? material : opaque);
  }
  // An item is matched to its object by position: the last column of the model matrix must equal
  // the world position exactly. Two active objects at one point would both be named for each item
  // there, so visible things need places of their own. Sorting makes the result independent of
  // draw order.
  std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items)
      for (const auto& o : engine.objects())
        if (o->activeInHierarchy() && glm::vec3(item.model[3]) == o->transform().position())
          names.push_back(o->name());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Members are destroyed in reverse order, so the screen outlives the engine it was provided to.
  Screen screen;
  Engine engine;
  MeshCache meshes;
  std::shared_ptr<Material> opaque = std::make_shared<Material>();
  std::shared_ptr<Material> glass = std::make_shared<Material>(Material{.transparent = true});
  // Created through the engine, so it has to be declared after it.
  Camera& camera = engine.CreateObject("camera").AddComponent<Camera>();
};

using List = std::vector<std::string>;

TEST_F(DrawListTest, LayerCullDistancesDecideWhatIsDrawn) {
  camera.layerCullDistances[8] = 20;  // layer 8: near things only
  Place("near8", {0, 0, 15}, 8);
  Place("far8", {0, 0, 25}, 8);
  Place("far0", {0, 0, 60}, 0);  // layer 0 keeps the far clip
  Place("beyond", {0, 0, 120}, 0);
  const DrawList list = CollectDrawItems(engine, camera);
  // Of layer 8, 15 is within its limit of 20 and 25 is not; of layer 0, 60 is within the far clip
  // of 100 and 120 is not.
  EXPECT_EQ(Names(list.opaque), (List{"far0", "near8"}));
  EXPECT_EQ(camera.CullDistance(8), 20);
  // A layer given no distance of its own answers with the far clip.
  EXPECT_EQ(camera.CullDistance(3), 100);
}

TEST_F(DrawListTest, HiddenAndOutOfViewAreLeftOut) {
  Place("seen", {0, 0, 10});
  Place("inactive", {0, 0, 10}).gameObject().SetActive(false);
  // Placed beside "seen" and not on it: Names skips inactive objects but does not look at
  // renderers, so at the same point this one would be listed too.
  Place("disabled", {1, 0, 10}).SetEnabled(false);
  Place("behind", {0, 0, -10});
  Place("aside", {40, 0, 10});
  Place("edge", {3.6f, 0, 10});  // its center is outside the view, its surface is not
  GameObject& parent = engine.CreateObject("parent");
  parent.SetActive(false);
  // The child is active itself; only its parent's state hides it.
  Place("child", {0, 1, 10}).gameObject().SetParent(&parent);
  const DrawList list = CollectDrawItems(engine, camera);
  EXPECT_EQ(Names(list.opaque), (List{"edge", "seen"}));
  // Out of view still casts shadows into it.
  EXPECT_EQ(Names(list.shadowCasters), (List{"aside", "behind", "edge", "seen"}));
}

TEST_F(DrawListTest, TransparentBackToFrontOpaqueByMaterial) {
  // Placed in the order 5, 30, 12, so neither the order of placing nor its reverse passes for back
  // to front.
  Place("glassNear", {0, 0, 5}, 0, glass);
  Place("glassFar", {0, 0, 30}, 0, glass);
  Place("glassMid", {0, 0, 12}, 0, glass);
  auto other = std::make_shared<Material>();
  Place("a1", {0, 0, 8});
  Place("b1", {0, 1, 8}, 0, other);
  Place("a2", {0, 2, 8});
  Place("b2", {0, 3, 8}, 0, other);
  const DrawList list = CollectDrawItems(engine, camera);
  ASSERT_EQ(list.transparent.size(), 3u);
  EXPECT_FLOAT_EQ(list.transparent[0].depth, 30);
  EXPECT_FLOAT_EQ(list.transparent[1].depth, 12);
  EXPECT_FLOAT_EQ(list.transparent[2].depth, 5);
  EXPECT_EQ(list.shadowCasters.size(), 4u);  // glass casts none
  ASSERT_EQ(list.opaque.size(), 4u);
  // The two materials were placed alternately, so equal neighbours show that the list was grouped.
  // Which material comes first is left open.
  EXPECT_EQ(list.opaque[0].material, list.opaque[1].material);
  EXPECT_EQ(list.opaque[2].material, list.opaque[3].material);
}

TEST_F(DrawListTest, PlayingParticleSystemsInRange) {
  GameObject& fxObject = engine.CreateObject("fx");
  fxObject.transform().localPosition = {0, 0, 10};
  auto& fx = fxObject.AddComponent<ParticleSystem>();
  EXPECT_TRUE(CollectDrawItems(engine, camera).particles.empty());
  fx.Play();
  EXPECT_EQ(CollectDrawItems(engine, camera).particles.size(), 1u);
  // The system is 10 away, so a limit of 5 on layer 0 drops it although it is still playing.
  camera.layerCullDistances[0] = 5;
  EXPECT_TRUE(CollectDrawItems(engine, camera).particles.empty());
}

// Whatever holds a number the GPU must not see stays out of every list, shadows included; one
// sound object beside it shows the lists are being filled.
TEST_F(DrawListTest, NumbersTheGpuMustNotSeeKeepAnObjectOut) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The defaults describe an object that would be drawn, so each case names just the one value
  // that spoils it.
  const struct {
    const char* name;
    glm::vec3 position{0, 0, 10};
    glm::vec3 scale{1.0f};
    glm::quat rotation{1, 0, 0, 0};
    Material material{};
  } cases[] = {
      {.name = "NaN position", .position = {kNaN, 0, 10}},
      {.name = "inf scale", .scale = {kInf, 1, 1}},
      {.name = "enormous scale", .scale = glm::vec3(1e7f)},
      {.name = "NaN rotation", .rotation = {kNaN, 0, 0, 0}},
      {.name = "squashed to a point", .scale = glm::vec3(0.0f)},
      {.name = "squashed to a line", .scale = {1, 0, 0}},
      {.name = "NaN color", .material = {.baseColor = {kNaN, 1, 1, 1}}},
      {.name = "inf shininess", .material = {.shininess = kInf}},
      {.name = "NaN tiling", .material = {.tiling = {1, kNaN}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A world per case keeps the bad objects from piling up, so the expected count stays at one.
    Engine world;
    world.Provide<Screen>(screen);
    Camera& eye = world.CreateObject("camera").AddComponent<Camera>();
    GameObject& sound = world.CreateObject("sound");
    sound.transform().localPosition = {1, 0, 10};
    sound.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Sphere), opaque);
    GameObject& bad = world.CreateObject("bad");
    bad.transform().localPosition = c.position;
    bad.transform().localScale = c.scale;
    bad.transform().localRotation = c.rotation;
    bad.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Sphere),
                                   std::make_shared<Material>(c.material));
    const DrawList list = CollectDrawItems(world, eye);
    EXPECT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.shadowCasters.size(), 1u);
  }
}

// The normal matrix is the inverse transpose up to a positive factor, mirrored or not, and a
// disc flattened to nothing in y still faces up.
TEST_F(DrawListTest, NormalsTurnWithTheObjectAndAFlattenedOneKeepsItsFace) {
  const glm::quat turn = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3)));
  // The last two scales have a negative determinant, which mirrors the object.
  const glm::vec3 scales[] = {{2, 0.5f, 3}, {-1, 1, 1}, {0.2f, -4, 1}};
  for (const glm::vec3& scale : scales) {
    MeshRenderer& r = Place("turned", {0, 0, 10});
    r.transform().localRotation = turn;
    r.transform().localScale = scale;
    const DrawList list = CollectDrawItems(engine, camera);
    ASSERT_EQ(list.opaque.size(), 1u);
    const DrawItem& item = list.opaque[0];
    const glm::mat3 exact = glm::transpose(glm::inverse(glm::mat3(item.model)));
    for (const glm::vec3 n : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0.6f, 0, 0.8f)}) {
      // Normalizing removes a positive factor but not a sign: a flipped normal would stand at a
      // distance of 2 and fail.
      const glm::vec3 got = glm::normalize(item.normal * n), want = glm::normalize(exact * n);
      EXPECT_NEAR(glm::distance(got, want), 0, 1e-4f) << scale.x << " " << scale.y;
    }
    // The object stays in the engine, so it is hidden to leave the next collect with a single
    // item.
    r.gameObject().SetActive(false);
  }
  MeshRenderer& disc = Place("disc", {0, 0, 10});
  // With one axis at zero the model matrix has no inverse, so there is no exact matrix to compare
  // with, and the expected normal is given directly. One zero axis still leaves a surface to draw;
  // the case above with two is left out.
  disc.transform().localScale = {1, 0, 1};
  const DrawList list = CollectDrawItems(engine, camera);
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_NEAR(
      glm::distance(glm::normalize(list.opaque[0].normal * glm::vec3(0, 1, 0)), glm::vec3(0, 1, 0)),
      0, 1e-5f);
}

TEST_F(DrawListTest, RoundMeshesFarAwayComeCoarserInViewAndInTheShadows) {
  Place("near", {0, 0, 3});
  Place("far", {0, 0, 60});
  MeshLods lods;
  // Finds the item by its depth, which is its z here since the camera looks along +z from the
  // origin. A missing item gives -1, which equals no expected count.
  auto segmentsOf = [&](const std::vector<DrawItem>& items, float depth) {
    for (const DrawItem& item : items)
      if (std::abs(item.depth - depth) < 1e-3f) return Segments(item.mesh->shape());
    return -1;
  };
  const DrawList plain = CollectDrawItems(engine, camera);
  EXPECT_EQ(segmentsOf(plain.opaque, 60), 32);
  const DrawList list = CollectDrawItems(engine, camera, &lods);
  // Twenty times nearer than the far ball, this one has about 140 pixels of radius and keeps all
  // its segments.
  EXPECT_EQ(segmentsOf(list.opaque, 3), 32);
  // Half a metre across at 60 m is seven pixels of radius in a 960-pixel-high view: the
  // coarsest build keeps that outline within a pixel.
  EXPECT_EQ(segmentsOf(list.opaque, 60), 8);
  EXPECT_EQ(segmentsOf(list.shadowCasters, 60), 8);
}

}  // namespace
}  // namespace engine
