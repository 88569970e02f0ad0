#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_cache.h"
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
  MeshRenderer& Place(const char* name, glm::vec3 at, int layer = 0,
                      std::shared_ptr<Material> material = nullptr) {
    GameObject& o = engine.CreateObject(name);
    o.transform().localPosition = at;
    o.SetLayer(layer);
    return o.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Sphere), material ? material : opaque);
  }
  std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items)
      for (const auto& o : engine.objects())
        if (o->activeInHierarchy() && glm::vec3(item.model[3]) == o->transform().position())
          names.push_back(o->name());
    std::sort(names.begin(), names.end());
    return names;
  }

  Screen screen;
  Engine engine;
  MeshCache meshes;
  std::shared_ptr<Material> opaque = std::make_shared<Material>();
  std::shared_ptr<Material> glass = std::make_shared<Material>(Material{.transparent = true});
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
  EXPECT_EQ(Names(list.opaque), (List{"far0", "near8"}));
  EXPECT_EQ(camera.CullDistance(8), 20);
  EXPECT_EQ(camera.CullDistance(3), 100);
}

TEST_F(DrawListTest, HiddenAndOutOfViewAreLeftOut) {
  Place("seen", {0, 0, 10});
  Place("inactive", {0, 0, 10}).gameObject().SetActive(false);
  Place("disabled", {1, 0, 10}).SetEnabled(false);
  Place("behind", {0, 0, -10});
  Place("aside", {40, 0, 10});
  Place("edge", {3.6f, 0, 10});  // its center is outside the view, its surface is not
  GameObject& parent = engine.CreateObject("parent");
  parent.SetActive(false);
  Place("child", {0, 1, 10}).gameObject().SetParent(&parent);
  const DrawList list = CollectDrawItems(engine, camera);
  EXPECT_EQ(Names(list.opaque), (List{"edge", "seen"}));
  // Out of view still casts shadows into it.
  EXPECT_EQ(Names(list.shadowCasters), (List{"aside", "behind", "edge", "seen"}));
}

TEST_F(DrawListTest, TransparentBackToFrontOpaqueByMaterial) {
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
  camera.layerCullDistances[0] = 5;
  EXPECT_TRUE(CollectDrawItems(engine, camera).particles.empty());
}

}  // namespace
}  // namespace engine
