#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/ambient_light.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/render/filter_warm_up.h"
#include "platform/render/frame_target.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/imgui_session.h"
#include "platform/render/mesh_lods.h"
#include "platform/render/overlay_pass.h"
#include "platform/render/particle_pass.h"
#include "platform/render/render_resolution.h"
#include "platform/render/scene_pass.h"
#include "platform/render/screenshot.h"
#include "platform/render/shadow_map.h"
#include "platform/render/window.h"

namespace engine {

namespace {
// How often GL objects of meshes and textures that are gone get freed.
constexpr unsigned long long kSweepFrames = 300;

// The first enabled component of its type on an object active in the scene: a disabled
// camera or light steps aside for the next one.
template <class T>
const T* FirstEnabled(const Engine& engine) {
  for (const auto& object : engine.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (size_t i = 0; i < object->componentCount(); ++i) {
      const auto* c = ComponentCast<const T>(&object->component(i));
      if (c && c->enabled()) return c;
    }
  }
  return nullptr;
}
}  // namespace

struct Renderer::Passes {
  MeshLods lods;
  GpuCache cache;
  FrameTarget target;
  ShadowMap shadowMap;
  ScenePass scene{cache};
  ParticlePass particles;
  OverlayPass overlays;
  AmbientLight defaultAmbient;
};

Renderer::Renderer(Engine& engine, Window& window)
    : engine_(engine), window_(window), passes_(std::make_unique<Passes>()) {
  WarmTextureFiltering(passes_->cache);
}

Renderer::~Renderer() = default;

void Renderer::AddOverlay(Overlay& overlay) {
  passes_->overlays.Add(overlay);
}

void Renderer::RemoveOverlay(Overlay& overlay) {
  passes_->overlays.Remove(overlay);
}

std::uintptr_t Renderer::OverlayTexture(const Texture& texture) {
  return passes_->cache.OverlayTextureFor(&texture);
}

glm::ivec2 Renderer::viewSize() const {
  return passes_->target.size();
}

const GraphicsQuality& Renderer::quality() const {
  const GraphicsQuality* provided = engine_.Service<GraphicsQuality>();
  return provided ? *provided : defaultQuality_;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& png) {
  // A frame has begun that is not drawn yet.
  const bool midFrame = engine_.time().frameCount != lastFrameDrawn_ && !engine_.hasQuit();
  if (midFrame) {
    pendingShots_.push_back(png);
    return true;
  }
  Draw();
  return SaveWindowPng(png, window_.size());
}

void Renderer::EndFrame() {
  // The first picture of a scene is the one its start hooks have set up: the frame of the load
  // keeps the last picture on screen, and its screenshots wait for the next one drawn.
  if (engine_.scenesLoaded() != scenesSeen_) {
    scenesSeen_ = engine_.scenesLoaded();
    return;
  }
  lastFrameDrawn_ = engine_.time().frameCount;
  Draw();
  for (const auto& png : pendingShots_) SaveWindowPng(png, window_.size());
  pendingShots_.clear();
  window_.Swap();
  // What the start-up benchmark waits for: the moment the player first sees the game.
  if (framesDrawn_ == 0) Log::Info("First frame shown");
  if (++framesDrawn_ % kSweepFrames == 0) passes_->cache.Sweep();
}

void Renderer::Draw() {
  const glm::ivec2 size = window_.size();
  const QualitySettings settings = quality().settings();
  Passes& p = *passes_;
  const RenderResolution* resolution = engine_.Service<RenderResolution>();
  const glm::ivec2 frame = resolution ? resolution->FrameFor(size) : size;
  p.target.Configure(size, frame, settings.renderScale, settings.msaaSamples);
  drawCalls_ = 0;
  const Camera* camera = FirstEnabled<Camera>(engine_);
  // A camera with a broken transform or lens would smear its numbers over every pixel.
  if (camera && !Drawable(camera->Projection() * camera->View())) camera = nullptr;
  if (camera) {
    drawCalls_ += DrawScene(*camera, settings);
  } else {
    p.target.Bind();
    glViewport(0, 0, p.target.size().x, p.target.size().y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  p.target.Present();
  glViewport(0, 0, size.x, size.y);
  window_.imgui().AwaitFonts();
  drawCalls_ += p.overlays.Draw(size, engine_.time().unscaledDeltaTime);
}

int Renderer::DrawScene(const Camera& camera, const QualitySettings& settings) {
  Passes& p = *passes_;
  const DrawList list = CollectDrawItems(engine_, camera, &p.lods);

  SceneLighting lighting;
  const AmbientLight* ambient = FirstEnabled<AmbientLight>(engine_);
  if (!ambient || !Drawable(ambient->sky) || !Drawable(ambient->ground))
    ambient = &p.defaultAmbient;
  lighting.ambientSky = ambient->sky;
  lighting.ambientGround = ambient->ground;
  const DirectionalLight* light = FirstEnabled<DirectionalLight>(engine_);
  if (light) {
    const glm::vec3 toLight = -glm::normalize(light->direction());
    const glm::vec3 color = light->color * light->intensity;
    // A light with no direction, or with an unusable color, lights nothing.
    if (Drawable(toLight) && Drawable(color)) {
      lighting.toLight = toLight;
      lighting.lightColor = color;
    } else {
      light = nullptr;
    }
  }
  int calls = 0;
  const bool shadows = light && light->castShadows && settings.shadowMapSize > 0;
  const ShadowProjection fit =
      shadows ? FitShadow(light->direction(), camera, shadowDistance, settings.shadowMapSize)
              : ShadowProjection{};
  if (shadows && Drawable(fit.shadowMatrix) && Drawable(fit.texelWorldSize)) {
    p.shadowMap.Resize(settings.shadowMapSize);
    lighting.shadow = fit;
    lighting.shadowMap = &p.shadowMap;
    lighting.shadowFilterRadius = settings.shadowFilterRadius;
    calls += p.scene.DrawShadows(list.shadowCasters, p.shadowMap, lighting.shadow.lightMatrix);
  } else {
    p.shadowMap.Resize(0);
  }

  p.target.Bind();
  // The camera's viewport is in window pixels; the target may be smaller than the window.
  const glm::vec2 scale = glm::vec2(p.target.size()) / glm::vec2(glm::max(window_.size(), 1));
  const glm::vec4 view = camera.Viewport();
  const glm::ivec4 pixels(glm::round(
      glm::vec4(view.x * scale.x, view.y * scale.y, view.z * scale.x, view.w * scale.y)));
  const glm::vec4 clear = Drawable(camera.clearColor) ? camera.clearColor : glm::vec4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
  calls += p.scene.Draw(list, camera, lighting);
  calls += p.particles.Draw(list.particles, camera);
  return calls;
}

}  // namespace engine
