#include "shooting/net_swish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_world.h"

namespace {

// The net's top and bottom edges in the world, from the vertices of its mesh as drawn.
struct Edges {
  float top, bottom;
  float length() const { return top - bottom; }
};

Edges EdgesOf(const engine::GameObject& net) {
  const glm::mat4 model = net.transform().LocalToWorld();
  Edges e{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  for (const auto& v : net.GetComponent<engine::MeshRenderer>()->mesh->vertices()) {
    const float y = (model * glm::vec4(v.position, 1.0f)).y;
    e.top = std::max(e.top, y);
    e.bottom = std::min(e.bottom, y);
  }
  return e;
}

struct Shown {
  double at;  // seconds since the goal
  Edges edges;
};

}  // namespace

// A goal's net must be seen to give way, however the frames come: steady, slow, or after a hitch
// as the goal's effects start. Frames shown at least 80 ms apart each differ from the last by a
// twentieth of the net's length or more, four times over; and all the while the net hangs from
// the rim, its top edge where it was.
TEST(NetSwishing, FramesEightyMillisecondsApartDifferAndTheNetHangsFromTheRim) {
  const struct {
    const char* name;
    float first, then;  // the goal's next frame, and every frame after it
  } cases[] = {{"60 fps", 1 / 60.0f, 1 / 60.0f},
               {"30 fps", 1 / 30.0f, 1 / 30.0f},
               {"12.5 fps", 0.08f, 0.08f},
               {"a hitch, then 6 fps", 0.33f, 0.17f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld world;
    world.Spawn(R"({"include": ["gameplay/hoop.json"],
                    "objects": [{"use": "Level", "active": true, "position": [0, 3, 6]}]})");
    world.Frames(2);
    engine::GameObject& netObject = *world.engine.FindPath("Level/Hoop/Net");
    auto* net = netObject.GetComponent<NetSwish>();
    ASSERT_NE(net, nullptr);
    const Edges rest = EdgesOf(netObject);
    ASSERT_GT(rest.length(), 0.1f);

    net->Swish();
    std::vector<Shown> frames = {{0, rest}};
    double at = 0;
    for (float dt = c.first; net->swishing() && at < 5; dt = c.then) {
      world.Step(dt);
      at += dt;
      frames.push_back({at, EdgesOf(netObject)});
    }
    ASSERT_FALSE(net->swishing()) << "the net settles";
    EXPECT_EQ(frames.back().edges.bottom, rest.bottom) << "back where it hung";

    for (const Shown& f : frames)
      EXPECT_NEAR(f.edges.top, rest.top, 1e-4f) << "top edge at " << f.at << " s";
    std::vector<Shown> apart = {frames.front()};
    for (const Shown& f : frames)
      if (f.at >= apart.back().at + 0.08 - 1e-6) apart.push_back(f);
    ASSERT_GE(apart.size(), 5u) << "the reaction lasts a few hundred ms";
    for (size_t i = 1; i < 5; ++i) {
      EXPECT_GE(std::abs(apart[i].edges.bottom - apart[i - 1].edges.bottom), rest.length() / 20)
          << "from " << apart[i - 1].at << " s to " << apart[i].at << " s";
    }
  }
}
