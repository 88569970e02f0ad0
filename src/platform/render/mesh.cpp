#include "platform/render/mesh.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

namespace engine {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

struct Builder {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;

  uint16_t Add(const Vertex& v) {
    if (vertices.size() >= 0xFFFF) throw std::length_error("mesh has too many vertices");
    vertices.push_back(v);
    return static_cast<uint16_t>(vertices.size() - 1);
  }
  void Triangle(uint16_t a, uint16_t b, uint16_t c) { indices.insert(indices.end(), {a, b, c}); }

  // A (cols + 1) x (rows + 1) sheet of vertices from `at(u, v)`, u to the right and v up as
  // seen from outside. Poles collapse a whole row to one point; their triangles are skipped.
  template <class F>
  void Grid(int cols, int rows, bool poles, F&& at) {
    const auto first = static_cast<uint16_t>(vertices.size());
    for (int j = 0; j <= rows; ++j)
      for (int i = 0; i <= cols; ++i)
        Add(at(static_cast<float>(i) / static_cast<float>(cols),
               static_cast<float>(j) / static_cast<float>(rows)));
    auto index = [&](int i, int j) { return static_cast<uint16_t>(first + j * (cols + 1) + i); };
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < cols; ++i) {
        const uint16_t a = index(i, j), b = index(i, j + 1), c = index(i + 1, j + 1),
                       d = index(i + 1, j);
        if (!(poles && j == rows - 1)) Triangle(a, b, c);
        if (!(poles && j == 0)) Triangle(a, c, d);
      }
    }
  }
};

int Detail(const MeshShape& shape, int fallback, int least, int most) {
  return shape.detail > 0 ? std::clamp(shape.detail, least, most) : fallback;
}

void Sphere(Builder& b, const MeshShape& shape) {
  const int segments = Segments(shape);
  const int rings = std::max(2, segments / 2);
  b.Grid(segments, rings, true, [](float u, float v) {
    const glm::vec3 n = SphereDirection({u, v});
    return Vertex{n * 0.5f, n, {u, v}};
  });
}

void Box(Builder& b) {
  struct Face {
    glm::vec3 normal, up;
  };
  const Face faces[] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                        {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
  for (const Face& f : faces) {
    // Seen from outside in a left-handed frame, right = normal x up.
    const glm::vec3 right = glm::cross(f.normal, f.up);
    b.Grid(1, 1, false, [&](float u, float v) {
      const glm::vec3 p = f.normal * 0.5f + right * (u - 0.5f) + f.up * (v - 0.5f);
      return Vertex{p, f.normal, {u, v}};
    });
  }
}

// Around the y axis, starting at +z and turning so that u runs to the right from outside.
glm::vec3 Around(float u) {
  const float angle = u * kTwoPi;
  return {-std::sin(angle), 0.0f, std::cos(angle)};
}

void Cylinder(Builder& b, const MeshShape& shape) {
  const int segments = Segments(shape);
  const float bottom = 0.5f, top = 0.5f * std::max(shape.taper, 0.0f);
  // The side leans in by (bottom - top) over a height of 1, so the normal tilts up by as much.
  b.Grid(segments, 1, false, [&](float u, float v) {
    const glm::vec3 out = Around(u);
    const glm::vec3 n = glm::normalize(out + glm::vec3(0, bottom - top, 0));
    return Vertex{out * glm::mix(bottom, top, v) + glm::vec3(0, v - 0.5f, 0), n, {u, v}};
  });
  if (shape.open) return;
  for (const float side : {1.0f, -1.0f}) {
    const float radius = side > 0 ? top : bottom;
    const glm::vec3 n{0, side, 0};
    auto capVertex = [&](const glm::vec3& p) { return Vertex{p, n, {p.x + 0.5f, p.z + 0.5f}}; };
    const uint16_t center = b.Add(capVertex({0, side * 0.5f, 0}));
    const auto ring = static_cast<uint16_t>(b.vertices.size());
    for (int i = 0; i <= segments; ++i)
      b.Add(capVertex(Around(static_cast<float>(i) / static_cast<float>(segments)) * radius +
                      glm::vec3(0, side * 0.5f, 0)));
    for (int i = 0; i < segments; ++i) {
      const auto k = static_cast<uint16_t>(ring + i);
      if (side > 0) {
        b.Triangle(center, static_cast<uint16_t>(k + 1), k);
      } else {
        b.Triangle(center, k, static_cast<uint16_t>(k + 1));
      }
    }
  }
}

void Torus(Builder& b, const MeshShape& shape) {
  const int segments = Segments(shape);
  const int sides = std::max(6, segments / 3);
  const float ring = 0.5f, tube = 0.5f * std::max(shape.thickness, 0.0f);
  // u goes around the ring, v around the tube, starting on its outer equator.
  b.Grid(segments, sides, false, [&](float u, float v) {
    const glm::vec3 out = Around(u);
    const float angle = v * kTwoPi;
    const glm::vec3 n = out * std::cos(angle) + glm::vec3(0, std::sin(angle), 0);
    return Vertex{out * ring + n * tube, n, {u, v}};
  });
}

// Lying in xz, facing +y; u along +x and v along +z.
void Plane(Builder& b, const MeshShape& shape) {
  const int cells = Detail(shape, 1, 1, 200);
  b.Grid(cells, cells, false, [](float u, float v) {
    return Vertex{{u - 0.5f, 0.0f, v - 0.5f}, {0, 1, 0}, {u, v}};
  });
}

// Standing in xy, facing -z: towards a camera that looks along +z.
void Quad(Builder& b) {
  b.Grid(1, 1, false, [](float u, float v) {
    return Vertex{{u - 0.5f, v - 0.5f, 0.0f}, {0, 0, -1}, {u, v}};
  });
}

}  // namespace

int Segments(const MeshShape& shape) {
  switch (shape.kind) {
    case MeshKind::Sphere:
    case MeshKind::Cylinder:
      return Detail(shape, 32, 3, 180);
    case MeshKind::Torus:
      return Detail(shape, 48, 3, 180);
    case MeshKind::Box:
    case MeshKind::Plane:
    case MeshKind::Quad:
      break;
  }
  return 0;
}

Mesh::Mesh(MeshShape shape, std::vector<Vertex> vertices, std::vector<uint16_t> indices)
    : shape_(shape), vertices_(std::move(vertices)), indices_(std::move(indices)) {
  for (const Vertex& v : vertices_)
    boundingRadius_ = std::max(boundingRadius_, glm::length(v.position));
}

glm::vec3 SphereDirection(const glm::vec2& uv) {
  const float latitude = (uv.y - 0.5f) * glm::pi<float>();
  return Around(uv.x) * std::cos(latitude) + glm::vec3(0, std::sin(latitude), 0);
}

std::shared_ptr<const Mesh> BuildMesh(const MeshShape& shape) {
  Builder b;
  switch (shape.kind) {
    case MeshKind::Sphere:
      Sphere(b, shape);
      break;
    case MeshKind::Box:
      Box(b);
      break;
    case MeshKind::Cylinder:
      Cylinder(b, shape);
      break;
    case MeshKind::Torus:
      Torus(b, shape);
      break;
    case MeshKind::Plane:
      Plane(b, shape);
      break;
    case MeshKind::Quad:
      Quad(b);
      break;
  }
  return std::make_shared<const Mesh>(shape, std::move(b.vertices), std::move(b.indices));
}

}  // namespace engine
