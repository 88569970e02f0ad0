#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/render/mesh_cache.h"

namespace engine {
namespace {

struct ShapeCase {
  const char* name;
  MeshShape shape;
  size_t vertices;
  size_t indices;
  float radius;  // bounding radius of the unit-sized primitive
};

// Counts follow from the tessellation: a sphere of s segments has s/2 rings and no
// triangles collapsed at its poles; a cylinder has its side sheet and two fanned caps.
const ShapeCase kShapes[] = {
    {"sphere", {.kind = MeshKind::Sphere, .detail = 8}, 9 * 5, 8 * 3 * 6, 0.5f},
    {"box", {.kind = MeshKind::Box}, 24, 36, 0.866f},
    {"cylinder",
     {.kind = MeshKind::Cylinder, .detail = 6},
     7 * 2 + 2 * 8,
     6 * 6 + 2 * 6 * 3,
     0.7071f},
    {"open tapered cylinder",
     {.kind = MeshKind::Cylinder, .detail = 6, .taper = 0.5f, .open = true},
     7 * 2,
     6 * 6,
     0.7071f},
    {"torus", {.kind = MeshKind::Torus, .detail = 12, .thickness = 0.2f}, 13 * 7, 12 * 6 * 6, 0.6f},
    {"plane", {.kind = MeshKind::Plane, .detail = 3}, 16, 9 * 6, 0.7071f},
    {"quad", {.kind = MeshKind::Quad}, 4, 6, 0.7071f},
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class MeshShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapes, CountsNormalsUvsAndWinding) {
  const ShapeCase& c = GetParam();
  const auto mesh = BuildMesh(c.shape);
  ASSERT_EQ(mesh->vertices().size(), c.vertices);
  ASSERT_EQ(mesh->indices().size(), c.indices);
  EXPECT_NEAR(mesh->boundingRadius(), c.radius, 1e-3f);
  for (const Vertex& v : mesh->vertices()) {
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    EXPECT_GE(v.uv.x, 0.0f);
    EXPECT_LE(v.uv.x, 1.0f);
    EXPECT_GE(v.uv.y, 0.0f);
    EXPECT_LE(v.uv.y, 1.0f);
  }
  // Every triangle is whole and winds so that its face normal points the way its vertex
  // normals do: outward faces are the ones the renderer keeps.
  const auto& vs = mesh->vertices();
  const auto& is = mesh->indices();
  for (size_t t = 0; t < is.size(); t += 3) {
    ASSERT_LT(is[t + 2], vs.size());
    const Vertex &a = vs[is[t]], &b = vs[is[t + 1]], &cc = vs[is[t + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, cc.position - a.position);
    ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t / 3;
    EXPECT_GT(glm::dot(face, a.normal + b.normal + cc.normal), 0.0f) << "triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, MeshShapes, testing::ValuesIn(kShapes), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
});

TEST(Mesh, SphereTextureFacesOutwardUnmirrored) {
  // Seen from outside, u runs to the right: at the point facing -z (towards a camera looking
  // along +z), the viewer's right is +x.
  const glm::vec3 front = SphereDirection({0.5f, 0.5f});
  EXPECT_NEAR(front.z, -1.0f, 1e-5f);
  EXPECT_GT(SphereDirection({0.51f, 0.5f}).x, front.x);
  EXPECT_NEAR(SphereDirection({0.3f, 1.0f}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(SphereDirection({0.3f, 0.0f}).y, -1.0f, 1e-5f);
}

TEST(MeshCache, SameShapeSameMeshOtherwiseNew) {
  MeshCache cache;
  const auto sphere = cache.Get(MeshKind::Sphere);
  EXPECT_EQ(cache.Get(MeshShape{.kind = MeshKind::Sphere}), sphere);
  EXPECT_NE(cache.Get(MeshShape{.kind = MeshKind::Sphere, .detail = 12}), sphere);
  EXPECT_NE(cache.Get(MeshShape{.kind = MeshKind::Torus, .thickness = 0.05f}),
            cache.Get(MeshShape{.kind = MeshKind::Torus, .thickness = 0.1f}));
  EXPECT_EQ(cache.size(), 4u);
  // The cache hands out meshes the renderer can track by their owner.
  EXPECT_FALSE(sphere->weak_from_this().expired());
}

}  // namespace
}  // namespace engine
