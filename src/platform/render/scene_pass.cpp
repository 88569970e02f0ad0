/*
 * Renders a frame's meshes in two steps: DrawShadows fills a depth map from the light's view, then
 * Draw shades the opaque and transparent items using that map. Both go through DrawMesh, while
 * materials are applied in the lit step alone. The pass remembers the last material, vertex array,
 * textures and culling state it set and skips GL calls that would repeat them. Since other code
 * changes GL state in between, each step first resets the remembered values it relies on.
 * DrawShadows leaves its own framebuffer and viewport bound, so the caller must bind the target
 * and set the viewport before Draw.
 */
#include "platform/render/scene_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/shader_sources.h"

namespace engine {

namespace {

// Approximates sRGB decoding with a 2.2 power, so 0.5 becomes about 0.22. Negative channels are
// raised to 0 first, because pow is undefined for a negative base.
glm::vec3 Linear(const glm::vec3& srgb) {
  return glm::pow(glm::max(srgb, glm::vec3(0.0f)), glm::vec3(2.2f));
}

// Texture units: material maps first, the shadow map after them.
constexpr int kMainUnit = 0, kDetailUnit = 1, kShadowUnit = 2;

}  // namespace

ScenePass::ScenePass(GpuCache& cache)
    : cache_(cache),
      lit_(shaders::kLitVertex, shaders::kLitFragment, "lit"),
      depth_(shaders::kDepthVertex, shaders::kDepthFragment, "depth") {
  const ShaderProgram& p = lit_;
  // Filled by position: the order must match the declaration of LitUniforms. All members are
  // GLint, so two swapped entries would still compile.
  u_ = {p.Location("uModel"),          p.Location("uNormalMatrix"), p.Location("uViewProjection"),
        p.Location("uShadowMatrix"),   p.Location("uTiling"),       p.Location("uNormalBias"),
        p.Location("uMain"),           p.Location("uDetail"),       p.Location("uShadowMap"),
        p.Location("uBaseColor"),      p.Location("uEmissive"),     p.Location("uSurface"),
        p.Location("uLightDirection"), p.Location("uLightColor"),   p.Location("uAmbientSky"),
        p.Location("uAmbientGround"),  p.Location("uEye"),          p.Location("uShadow")};
  depthModel_ = depth_.Location("uModel");
  depthLight_ = depth_.Location("uLightMatrix");
}

void ScenePass::SetCulling(bool cull) {
  if (cull == culling_) return;
  culling_ = cull;
  if (cull) {
    glEnable(GL_CULL_FACE);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

// Takes only units 0 and 1, the two that boundTextures_ has room for; Draw binds the shadow unit
// itself.
void ScenePass::BindTexture(int unit, GLuint texture) {
  if (boundTextures_[unit] == texture) return;
  boundTextures_[unit] = texture;
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

void ScenePass::DrawMesh(const DrawItem& item, GLint modelLocation, GLint normalLocation) {
  const GpuMesh& mesh = cache_.MeshFor(*item.mesh);
  if (mesh.vertexArray != vertexArray_) {
    vertexArray_ = mesh.vertexArray;
    glBindVertexArray(vertexArray_);
  }
  glUniformMatrix4fv(modelLocation, 1, GL_FALSE, glm::value_ptr(item.model));
  // The depth pass gives -1 here, as it has no normal matrix to set.
  if (normalLocation >= 0)
    glUniformMatrix3fv(normalLocation, 1, GL_FALSE, glm::value_ptr(item.normal));
  // Indices are 16-bit, and the null pointer means offset 0 in the index buffer held by the bound
  // vertex array.
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

int ScenePass::DrawShadows(const std::vector<DrawItem>& casters, const ShadowMap& map,
                           const glm::mat4& lightMatrix) {
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer());
  glViewport(0, 0, map.size(), map.size());
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Set here, not left from the last frame's scene: the software rasteriser builds its code
  // for each depth test it sees, so the first frame would build this pass twice.
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask, so writes must be on before the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces: thin boards have no back to hide behind. The offset keeps lit faces from
  // shadowing themselves.
  glDisable(GL_CULL_FACE);
  culling_ = false;
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(depth_.id());
  glUniformMatrix4fv(depthLight_, 1, GL_FALSE, glm::value_ptr(lightMatrix));
  vertexArray_ = 0;
  for (const DrawItem& item : casters) DrawMesh(item, depthModel_, -1);
  // Polygon offset is global GL state; left on, it would also shift the depths of the lit pass.
  glDisable(GL_POLYGON_OFFSET_FILL);
  return static_cast<int>(casters.size());
}

// Materials are compared by address, so a change to one between two consecutive items that share
// it would not reach the shader.
void ScenePass::UseMaterial(const Material& m) {
  if (material_ == &m) return;
  material_ = &m;
  // Only the color is made linear; alpha is a blend weight and passes through unchanged.
  const glm::vec4 base(Linear(glm::vec3(m.baseColor)), m.baseColor.a);
  glUniform4fv(u_.baseColor, 1, glm::value_ptr(base));
  glUniform3fv(u_.emissive, 1, glm::value_ptr(m.emissive));
  glUniform3f(u_.surface, m.specular, std::max(m.shininess, 1.0f), m.detailTexture ? 1.0f : 0.0f);
  glUniform4f(u_.tiling, m.tiling.x, m.tiling.y, m.detailTiling.x, m.detailTiling.y);
  BindTexture(kMainUnit, cache_.TextureFor(m.mainTexture.get()));
  BindTexture(kDetailUnit, cache_.TextureFor(m.detailTexture.get()));
  SetCulling(!m.doubleSided);
}

int ScenePass::Draw(const DrawList& list, const Camera& camera, const SceneLighting& lighting) {
  glUseProgram(lit_.id());
  const glm::mat4 viewProjection = camera.Projection() * camera.View();
  const glm::vec3 eye = camera.transform().position();
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u_.eye, 1, glm::value_ptr(eye));
  glUniform3fv(u_.lightDirection, 1, glm::value_ptr(lighting.toLight));
  glUniform3fv(u_.lightColor, 1, glm::value_ptr(lighting.lightColor));
  glUniform3fv(u_.ambientSky, 1, glm::value_ptr(lighting.ambientSky));
  glUniform3fv(u_.ambientGround, 1, glm::value_ptr(lighting.ambientGround));
  glUniform1i(u_.main, kMainUnit);
  glUniform1i(u_.detail, kDetailUnit);
  glUniform1i(u_.shadowMap, kShadowUnit);
  const ShadowMap* map = lighting.shadowMap;
  glUniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(lighting.shadow.shadowMatrix));
  // The bias is 1.5 shadow texels in metres: a fitted radius of 16 m on a 1024 map gives texels of
  // 0.031 m and a bias of about 0.047 m.
  glUniform1f(u_.normalBias, map ? lighting.shadow.texelWorldSize * 1.5f : 0.0f);
  glUniform3f(u_.shadow, map ? 1.0f / static_cast<float>(map->size()) : 0.0f,
              static_cast<float>(lighting.shadowFilterRadius), map ? 1.0f : 0.0f);
  // Without a map the shader never samples its unit, so it may stay empty.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, map ? map->texture() : 0);
  boundTextures_[0] = boundTextures_[1] = 0;
  // Forgetting the material makes the first item upload its values again, which picks up edits
  // made since the last frame.
  material_ = nullptr;
  vertexArray_ = 0;

  // The camera mirrors z into GL's view space, so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  culling_ = true;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const DrawItem& item : list.opaque) {
    UseMaterial(*item.material);
    DrawMesh(item, u_.model, u_.normalMatrix);
  }
  if (!list.transparent.empty()) {
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so an opaque target stays opaque: 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the color factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still hidden by opaque ones but write no depth, so they blend in list
    // order without cutting each other out.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : list.transparent) {
      UseMaterial(*item.material);
      DrawMesh(item, u_.model, u_.normalMatrix);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // Unbound so that later index buffer binds cannot alter the last mesh's vertex array.
  glBindVertexArray(0);
  return static_cast<int>(list.opaque.size() + list.transparent.size());
}

}  // namespace engine
