#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

enum class MeshKind { Sphere, Box, Cylinder, Torus, Plane, Quad };

// What to build. Every primitive is unit-sized about its origin (diameter, edge or side 1);
// the object's scale sizes it.
struct MeshShape {
  MeshKind kind = MeshKind::Box;
  // Segments around (sphere, cylinder, torus) or grid cells a side (plane); 0: the default.
  int detail = 0;
  // Torus: tube radius over ring radius.
  float thickness = 0.2f;
  // Cylinder: top radius over bottom radius (a hoop net narrows towards the bottom).
  float taper = 1.0f;
  // Cylinder: no caps.
  bool open = false;

  bool operator==(const MeshShape&) const = default;
};

// Triangles in the world's left-handed frame. Faces wind so that cross(b - a, c - a) points
// out of the surface; as the camera mirrors z into GL's view space, that is clockwise on
// screen. Texture u runs to the right and v up as seen from outside.
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  Mesh(MeshShape shape, std::vector<Vertex> vertices, std::vector<uint16_t> indices);

  const MeshShape& shape() const { return shape_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint16_t>& indices() const { return indices_; }
  // Radius of the sphere about the origin that holds every vertex.
  float boundingRadius() const { return boundingRadius_; }

 private:
  MeshShape shape_;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  float boundingRadius_ = 0;
};

std::shared_ptr<const Mesh> BuildMesh(const MeshShape& shape);

// Segments around a round shape (sphere, cylinder, torus) as built, the default resolved and the
// detail clamped; 0 for the flat ones.
int Segments(const MeshShape& shape);

// The unit direction a sphere's texture coordinate lands on; the ball textures are painted
// through it so their seams sit where the sphere mesh puts them.
glm::vec3 SphereDirection(const glm::vec2& uv);

}  // namespace engine
