#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/shader_program.h"
#include "platform/render/shadow_map.h"

namespace engine {

class Camera;
struct Material;

// The light of one frame, in linear color.
struct SceneLighting {
  glm::vec3 toLight{0.0f, 1.0f, 0.0f};  // unit vector towards the light
  glm::vec3 lightColor{0.0f};           // color times intensity
  glm::vec3 ambientSky{0.0f};
  glm::vec3 ambientGround{0.0f};
  // Shadows: a map with the light's view drawn into it, or none.
  const ShadowMap* shadowMap = nullptr;
  ShadowProjection shadow;
  int shadowFilterRadius = 0;
};

// Draws lit meshes: the shadow casters into the light's depth map, then the opaque items and
// the transparent ones over them. Keeps track of GL state so items that share a material or a
// mesh cost no state changes. Each call returns the draw calls it made.
class ScenePass {
 public:
  explicit ScenePass(GpuCache& cache);

  int DrawShadows(const std::vector<DrawItem>& casters, const ShadowMap& map,
                  const glm::mat4& lightMatrix);
  int Draw(const DrawList& list, const Camera& camera, const SceneLighting& lighting);

 private:
  struct LitUniforms {
    GLint model, normalMatrix, viewProjection, shadowMatrix, tiling, normalBias;
    GLint main, detail, shadowMap;
    GLint baseColor, emissive, surface;
    GLint lightDirection, lightColor, ambientSky, ambientGround, eye, shadow;
  };
  void UseMaterial(const Material& material);
  void SetCulling(bool cull);
  void BindTexture(int unit, GLuint texture);
  void DrawMesh(const DrawItem& item, GLint modelLocation, GLint normalLocation);

  GpuCache& cache_;
  ShaderProgram lit_;
  ShaderProgram depth_;
  LitUniforms u_{};
  GLint depthModel_ = -1, depthLight_ = -1;
  const Material* material_ = nullptr;
  GLuint vertexArray_ = 0;
  GLuint boundTextures_[2] = {0, 0};
  bool culling_ = true;
};

}  // namespace engine
