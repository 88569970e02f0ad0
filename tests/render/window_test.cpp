#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/render/ambient_light.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/filter_warm_up.h"
#include "platform/render/gl_buffers.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/graphics_quality.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/overlay.h"
#include "platform/render/particle_system.h"
#include "platform/render/procedural_textures.h"
#include "platform/render/render_resolution.h"
#include "platform/render/shader_program.h"
#include "platform/render/shader_sources.h"
#include "platform/render/windowed_run.h"
#include "virtual_display.h"

namespace engine {
namespace {

// A panel the way the UI draws one: a filled rounded rectangle.
class PanelOverlay : public Overlay {
 public:
  void DrawOverlay(ImDrawList& list, const glm::vec2&) override {
    list.AddRectFilled({40, 40}, {240, 160}, ImGui::ColorConvertFloat4ToU32(color), 18.0f);
  }
  ImVec4 color{0.1f, 0.8f, 0.3f, 1.0f};
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  glm::ivec3 At(int x, int y) const {  // top-left origin, as the PNG stores it
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  double LumaVariance() const {
    double sum = 0, squares = 0;
    const size_t n = rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) {
      const double y = 0.3 * rgba[i * 4] + 0.59 * rgba[i * 4 + 1] + 0.11 * rgba[i * 4 + 2];
      sum += y;
      squares += y * y;
    }
    return squares / static_cast<double>(n) -
           (sum / static_cast<double>(n)) * (sum / static_cast<double>(n));
  }
};

Image Load(const std::filesystem::path& png) {
  Image image;
  int channels = 0;
  stbi_uc* data = stbi_load(png.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) return image;
  image.rgba.assign(data, data + static_cast<size_t>(image.width * image.height * 4));
  stbi_image_free(data);
  return image;
}

// Asks for a screenshot from inside a frame, after changing what the frame shows.
class ShotTaker : public Behaviour<ShotTaker> {
 public:
  void OnFrame() override {
    if (!shoot) return;
    shoot = false;
    panel->color = {0.9f, 0.1f, 0.6f, 1.0f};
    queued = engine().Service<Renderer>()->SaveScreenshot(path);
  }
  bool shoot = false, queued = false;
  PanelOverlay* panel = nullptr;
  std::filesystem::path path;
};

class AppEventListener : public Behaviour<AppEventListener> {
 public:
  void OnAppPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnAppFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
  std::vector<std::string> events;
};

class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = new VirtualDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(display_->error().empty()) << display_->error();
    engine.Provide<Screen>(screen);
    engine.Provide<Pointer>(pointer);
    engine.Provide<GraphicsQuality>(quality);
    engine.Provide<RenderResolution>(resolution);
    run = std::make_unique<WindowedRun>(engine, screen, pointer, WindowOptions{.vsync = false});
    engine.AddSystem(pointer);
    BuildScene();
    run->renderer().AddOverlay(panel);
    dir = std::filesystem::temp_directory_path() / ("rimshot_window_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    if (run) run->renderer().RemoveOverlay(panel);
    std::filesystem::remove_all(dir);
  }

  void BuildScene() {
    GameObject& eye = engine.CreateObject("camera");
    eye.transform().localPosition = {0, 0, -3};
    camera = &eye.AddComponent<Camera>();
    camera->clearColor = {0.1f, 0.12f, 0.2f, 1};
    GameObject& sun = engine.CreateObject("sun");
    sun.transform().LookAt({1, -1.5f, 1});
    sun.AddComponent<DirectionalLight>();
    material = std::make_shared<Material>(Material{.baseColor = {0.95f, 0.45f, 0.1f, 1}});
    GameObject& ball = engine.CreateObject("ball");
    ball.transform().localScale = glm::vec3(1.6f);
    ball.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Sphere), material);
  }

  Image Shoot(const std::string& name) {
    const auto png = dir / name;
    EXPECT_TRUE(run->renderer().SaveScreenshot(png));
    return Load(png);
  }

  static VirtualDisplay* display_;
  Screen screen;
  Engine engine;
  Pointer pointer;
  GraphicsQuality quality;
  RenderResolution resolution;
  MeshCache meshes;
  std::shared_ptr<Material> material;
  PanelOverlay panel;
  Camera* camera = nullptr;
  std::unique_ptr<WindowedRun> run;
  std::filesystem::path dir;
};

VirtualDisplay* WindowTest::display_ = nullptr;

TEST_F(WindowTest, DrawsALitSphereUnderTheOverlayPanel) {
  engine.Step(1.0f / 60);
  const Image first = Shoot("first.png");
  ASSERT_EQ(first.width, 540);
  ASSERT_EQ(first.height, 960);
  EXPECT_GT(first.LumaVariance(), 200.0) << "the picture is blank";
  // The sphere: orange in the middle, brighter on the side facing the light (upper left)
  // than on the far side; the background keeps the clear color.
  const glm::ivec3 center = first.At(270, 480);
  EXPECT_GT(center.r, center.b + 60);
  const glm::ivec3 lit = first.At(270 - 120, 480 - 120), dark = first.At(270 + 120, 480 + 120);
  EXPECT_GT(lit.r + lit.g, dark.r + dark.g + 60);
  EXPECT_NEAR(first.At(500, 900).b, 0.2 * 255, 25);
  // The panel, drawn in window pixels from the top-left.
  const glm::ivec3 green = first.At(140, 100);
  EXPECT_GT(green.g, 180);
  EXPECT_LT(green.r, 60);

  // Asked for during a frame, the shot shows that frame as drawn.
  auto& taker = engine.CreateObject("taker").AddComponent<ShotTaker>();
  taker.panel = &panel;
  taker.path = dir / "second.png";
  taker.shoot = true;
  engine.Step(1.0f / 60);
  engine.Step(1.0f / 60);
  ASSERT_TRUE(taker.queued);
  const Image second = Load(taker.path);
  ASSERT_EQ(second.width, 540);
  const glm::ivec3 pink = second.At(140, 100);
  EXPECT_GT(pink.r, 200);
  EXPECT_LT(pink.g, 60);
  EXPECT_EQ(second.At(270, 480), center);  // the sphere did not move
  EXPECT_LE(run->renderer().drawCalls(), 4);
}

// Lit only by an ambient light of one color all round, the middle of the sphere, which faces
// the camera, shows its albedo times that light through the filmic curve, gamma-encoded: the
// shader's cheaper spelling of the curve draws what the curve itself gives, dark to bright.
TEST_F(WindowTest, AmbientLightComesOutThroughTheFilmicCurveInGamma) {
  engine.FindPath("sun")->SetActive(false);
  AmbientLight& ambient = engine.CreateObject("ambient").AddComponent<AmbientLight>();
  const auto curve = [](double linear) {
    const double x = 0.8 * linear;
    const double mapped =
        std::clamp(x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
    return 255.0 * std::pow(mapped, 1.0 / 2.2);
  };
  const glm::vec3 srgb = glm::vec3(material->baseColor);
  for (const float light : {0.02f, 0.1f, 0.35f, 1.0f, 4.0f}) {
    ambient.sky = ambient.ground = glm::vec3(light);
    engine.Step(1.0f / 60);
    const glm::ivec3 pixel = Shoot("ambient.png").At(270, 480);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(pixel[k], curve(std::pow(srgb[k], 2.2) * light), 2.0)
          << "light " << light << ", channel " << k;
  }
}

TEST_F(WindowTest, EveryQualityLevelDrawsAndSwitchesWhileRunning) {
  glm::ivec3 centers[GraphicsQuality::kLevels];
  int calls[GraphicsQuality::kLevels];
  for (int level = 0; level < GraphicsQuality::kLevels; ++level) {
    quality.SetLevel(level);
    engine.Step(1.0f / 60);
    const Image shot = Shoot("level" + std::to_string(level) + ".png");
    ASSERT_EQ(shot.width, 540) << "level " << level;
    EXPECT_GT(shot.LumaVariance(), 200.0) << "level " << level;
    centers[level] = shot.At(270, 480);
    calls[level] = run->renderer().drawCalls();
  }
  for (int level = 1; level < GraphicsQuality::kLevels; ++level)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(centers[level][k], centers[0][k], 12) << level;
  // Sphere and panel at every level; the shadow pass adds the sphere once more.
  EXPECT_EQ(calls[0], 2);
  EXPECT_EQ(calls[1], 3);
  EXPECT_EQ(calls[2], 3);
}

// A floor under the sphere: the sphere's shadow falls on it to the right, just below the
// sphere as the camera sees it. Without shadows the spot is lit like the rest of the floor; with
// them it is dark, and the soft filter darkens its core as much as the hard one.
TEST_F(WindowTest, TheSphereShadowsTheFloorAtTheLevelsWithShadows) {
  GameObject& floor = engine.CreateObject("floor");
  floor.transform().localPosition = {0, -1, 0};
  floor.transform().localScale = glm::vec3(20.0f);
  floor.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Plane),
                                   std::make_shared<Material>(Material{
                                       .baseColor = {0.8f, 0.8f, 0.8f, 1}, .doubleSided = true}));
  const auto pixel = [&](const glm::vec3& world) {
    const glm::vec4 clip = camera->Projection() * camera->View() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::ivec2((ndc.x * 0.5f + 0.5f) * 540.0f, (0.5f - ndc.y * 0.5f) * 960.0f);
  };
  const glm::ivec2 shaded = pixel({0.7f, -1, 0.3f}), lit = pixel({-0.8f, -1, 0});
  const auto luma = [](const glm::ivec3& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; };
  double core[GraphicsQuality::kLevels] = {};
  for (int level = 0; level < GraphicsQuality::kLevels; ++level) {
    quality.SetLevel(level);
    engine.Step(1.0f / 60);
    const Image shot = Shoot("floor" + std::to_string(level) + ".png");
    core[level] = luma(shot.At(shaded.x, shaded.y));
    const double open = luma(shot.At(lit.x, lit.y));
    if (GraphicsQuality::For(level).shadowMapSize == 0) {
      EXPECT_NEAR(core[level], open, 0.05 * open) << "level " << level;
    } else {
      EXPECT_LT(core[level], 0.85 * open) << "level " << level;
    }
  }
  EXPECT_NEAR(core[2], core[1], 10.0);
}

// A lowered rendering resolution draws the view into a smaller frame, stretched over the
// whole window: the sphere stays where it was, the overlay stays sharp at window size.
TEST_F(WindowTest, TheViewIsDrawnAtTheRenderingResolutionAndFillsTheWindow) {
  quality.SetLevel(2);  // full render scale, no multisampling
  engine.Step(1.0f / 60);
  const Image full = Shoot("full.png");
  ASSERT_EQ(run->renderer().viewSize(), glm::ivec2(540, 960));
  const struct {
    int w, h, level;
    bool fullScreen;
    glm::ivec2 view;
  } cases[] = {{432, 768, 2, false, {432, 768}},
               {270, 480, 2, false, {270, 480}},
               {270, 480, 1, false, {203, 360}},  // and the lower levels' own render scales
               {270, 480, 0, false, {135, 240}},
               {270, 480, 2, true, {540, 960}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " level " +
                 std::to_string(c.level) + (c.fullScreen ? " full screen" : ""));
    resolution.Set(c.w, c.h, c.fullScreen);
    quality.SetLevel(c.level);
    engine.Step(1.0f / 60);
    const Image shot = Shoot("reduced.png");
    EXPECT_EQ(run->renderer().viewSize(), c.view);
    ASSERT_EQ(shot.width, 540);
    for (const glm::ivec2 at : {glm::ivec2(270, 480), glm::ivec2(500, 900), glm::ivec2(140, 100)})
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(shot.At(at.x, at.y)[k], full.At(at.x, at.y)[k], 12);
  }
}

TEST_F(WindowTest, SdlEventsBecomePointerAndApplicationEvents) {
  auto& listener = engine.CreateObject("listener").AddComponent<AppEventListener>();
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);  // whatever the server sent at start
  listener.events.clear();
  const Uint32 id = SDL_GetWindowID(run->window().handle());

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button = {SDL_MOUSEBUTTONDOWN, 0, id, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 200};
  SDL_PushEvent(&down);
  engine.Step(1.0f / 60);
  EXPECT_TRUE(pointer.wentDown());
  EXPECT_EQ(pointer.position(), glm::vec2(100, 959 - 200));

  SDL_Event up = down;
  up.type = up.button.type = SDL_MOUSEBUTTONUP;
  up.button.state = SDL_RELEASED;
  up.button.x = 300;
  SDL_PushEvent(&up);
  engine.Step(1.0f / 60);
  EXPECT_TRUE(pointer.released());
  EXPECT_EQ(pointer.position(), glm::vec2(300, 759));

  auto windowEvent = [&](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = what;
    SDL_PushEvent(&e);
  };
  // Another window in front only takes the focus; a trip to the background is minimising or
  // hiding the window, which the desktop tells in one or two events each way.
  const struct {
    const char* what;
    std::vector<Uint8> away, back;
    std::vector<std::string> events;
  } trips[] = {
      {"another window in front",
       {SDL_WINDOWEVENT_FOCUS_LOST},
       {SDL_WINDOWEVENT_FOCUS_GAINED},
       {"blur", "focus"}},
      {"minimised",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED},
       {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
       {"blur", "pause", "resume", "focus"}},
      {"minimised, told only once each way",
       {SDL_WINDOWEVENT_MINIMIZED},
       {SDL_WINDOWEVENT_RESTORED},
       {"pause", "resume"}},
      {"hidden", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}, {"pause", "resume"}},
      {"the focus lost twice",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST},
       {SDL_WINDOWEVENT_FOCUS_GAINED},
       {"blur", "focus"}},
  };
  for (const auto& trip : trips) {
    SCOPED_TRACE(trip.what);
    listener.events.clear();
    for (const Uint8 e : trip.away) windowEvent(e);
    engine.Step(1.0f / 60);
    for (const Uint8 e : trip.back) windowEvent(e);
    engine.Step(1.0f / 60);
    EXPECT_EQ(listener.events, trip.events);
  }

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine.Step(1.0f / 60);
  EXPECT_TRUE(engine.hasQuit());
}

// Esc is the back key, pressed for one frame; F11 and Alt+Enter switch between full screen and
// the window, which gets its size back, and going full screen is no trip to the background. A
// key held down acts once.
TEST_F(WindowTest, EscIsTheBackKeyAndF11OrAltEnterSwitchFullScreen) {
  BackKey back;
  engine.Provide(back);
  engine.AddSystem(back);
  auto& listener = engine.CreateObject("listener").AddComponent<AppEventListener>();
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  listener.events.clear();
  const Uint32 id = SDL_GetWindowID(run->window().handle());
  auto key = [&](SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = id;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    engine.Step(1.0f / 60);
  };
  const struct {
    const char* what;
    SDL_Keycode sym;
    Uint16 mod;
    Uint8 repeat;
    bool back, fullScreen;
  } presses[] = {
      {"Esc", SDLK_ESCAPE, KMOD_NONE, 0, true, false},
      {"Esc held down", SDLK_ESCAPE, KMOD_NONE, 1, false, false},
      {"F11", SDLK_F11, KMOD_NONE, 0, false, true},
      {"F11 held down", SDLK_F11, KMOD_NONE, 1, false, true},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, 0, false, false},
      {"Enter alone", SDLK_RETURN, KMOD_NONE, 0, false, false},
      {"Alt+Enter on the keypad", SDLK_KP_ENTER, KMOD_RALT, 0, false, true},
      {"F11 again", SDLK_F11, KMOD_NONE, 0, false, false},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.what);
    key(p.sym, p.mod, p.repeat);
    EXPECT_EQ(back.pressed(), p.back);
    EXPECT_EQ(run->window().fullScreen(), p.fullScreen);
    EXPECT_EQ(screen.fullScreen, p.fullScreen);
    engine.Step(1.0f / 60);
    EXPECT_FALSE(back.pressed()) << "a press is there for one frame";
  }
  for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
  EXPECT_EQ(run->window().windowSize(), glm::ivec2(540, 960)) << "the window's own size, back";
  EXPECT_EQ(listener.events, std::vector<std::string>{});
  engine.RemoveSystem(back);
  engine.Withdraw<BackKey>();
}

TEST_F(WindowTest, ResolutionChangesReachTheScreenAndTheShots) {
  const DisplayMode display = run->window().displayResolution();
  EXPECT_EQ(display.width, 1024);
  EXPECT_EQ(display.height, 1024);
  run->window().SetResolution(400, 700, false);
  engine.Step(1.0f / 60);
  EXPECT_EQ(screen.width, 400);
  EXPECT_EQ(screen.height, 700);
  const Image shot = Shoot("small.png");
  EXPECT_EQ(shot.width, 400);
  EXPECT_EQ(shot.height, 700);
  EXPECT_GT(shot.At(200, 350).r, shot.At(200, 350).b + 60);  // the sphere, still centered
}

// A wall blown up to a size nothing in a scene has, or particles as large, would cover the
// view if drawn, and a NaN spreads over whatever it touches: all are left out and the picture
// stays as it was. The same wall and particles at a size that can be drawn do change it.
TEST_F(WindowTest, ObjectsAndParticlesWithUnusableNumbersAreLeftOut) {
  engine.Step(1.0f / 60);
  const Image clean = Shoot("clean.png");
  auto white = std::make_shared<Material>(Material{.doubleSided = true});
  GameObject& wall = engine.CreateObject("wall");
  wall.transform().localPosition = {0, 0, -1};
  wall.transform().localScale = {1e7f, 1e7f, 0.01f};
  wall.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Box), white);
  GameObject& lost = engine.CreateObject("lost");
  lost.transform().localPosition = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
  lost.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Sphere), white);
  GameObject& fx = engine.CreateObject("fx");
  fx.transform().localPosition = {0, 0, -1};
  auto& burst = fx.AddComponent<ParticleSystem>();
  burst.speed = 0;
  burst.burstCount = 4;
  burst.size = 1e7f;
  burst.Play();
  engine.Step(1.0f / 60);
  const Image guarded = Shoot("guarded.png");
  ASSERT_EQ(guarded.rgba.size(), clean.rgba.size());
  EXPECT_TRUE(guarded.rgba == clean.rgba) << "something of them was drawn";

  burst.Stop();
  burst.size = 20;
  burst.Play();
  engine.Step(1.0f / 60);
  EXPECT_FALSE(Shoot("particles.png").rgba == clean.rgba);
  burst.Stop();
  wall.transform().localScale = {100, 100, 0.01f};
  engine.Step(1.0f / 60);
  EXPECT_FALSE(Shoot("wall.png").rgba == clean.rgba);
}

// A surface tiled far finer than its pixels, as the uv races away on a sliver seen edge-on or
// on a pixel multisampling shades outside its triangle, would send an anisotropic sampler
// through a footprint of many thousand texels a pixel. It costs about what the plain one does.
TEST_F(WindowTest, ASurfaceTiledFarFinerThanItsPixelsCostsAboutWhatAPlainOneDoes) {
  auto floor =
      std::make_shared<Material>(Material{.mainTexture = ProceduralTextures::CourtFloor({}, 256)});
  ASSERT_TRUE(floor->mainTexture->sampling().anisotropic);
  GameObject& wall = engine.CreateObject("wall");
  wall.transform().localPosition = {0, 0, 1};
  wall.transform().localScale = {8, 12, 1};
  wall.AddComponent<MeshRenderer>(meshes.Get(MeshKind::Quad), floor);
  auto frameSeconds = [&] {
    engine.Step(1.0f / 60);  // uploads
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 3;
  };
  const double plain = frameSeconds();
  floor->tiling = glm::vec2(1e5f);
  const double wild = frameSeconds();
  EXPECT_LT(wild, 3 * plain + 0.05) << "plain " << plain << " s, wild " << wild << " s a frame";
}

// The renderer's driver warm-up draws between whatever else is bound: it puts every binding it
// touches back as it found it.
TEST_F(WindowTest, TheFilteringWarmUpLeavesTheBindingsAsItFoundThem) {
  GpuCache cache;
  ASSERT_TRUE(cache.filtersAnisotropically()) << "the software renderer filters so";
  const auto texture = std::make_shared<const Texture>(1, 1, std::vector<uint8_t>(4, 9));
  const GLuint boundTexture = cache.TextureFor(texture.get());
  const GLuint renderbuffer = MakeRenderbuffer(GL_RGBA8, {8, 8}, 0);
  const GLuint framebuffer = MakeFramebuffer(renderbuffer, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  const ShaderProgram program(shaders::kDepthVertex, shaders::kDepthFragment, "any");
  glUseProgram(program.id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, boundTexture);
  glActiveTexture(GL_TEXTURE2);
  glViewport(1, 2, 5, 6);
  auto get = [](GLenum what) {
    GLint v = -1;
    glGetIntegerv(what, &v);
    return v;
  };
  WarmTextureFiltering(cache);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(get(GL_FRAMEBUFFER_BINDING), static_cast<GLint>(framebuffer));
  EXPECT_EQ(get(GL_RENDERBUFFER_BINDING), static_cast<GLint>(renderbuffer));
  EXPECT_EQ(get(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(vertexArray));
  EXPECT_EQ(get(GL_CURRENT_PROGRAM), static_cast<GLint>(program.id()));
  EXPECT_EQ(get(GL_ACTIVE_TEXTURE), GL_TEXTURE2);
  glActiveTexture(GL_TEXTURE0);
  EXPECT_EQ(get(GL_TEXTURE_BINDING_2D), static_cast<GLint>(boundTexture));
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(glm::ivec4(viewport[0], viewport[1], viewport[2], viewport[3]), glm::ivec4(1, 2, 5, 6));
  glUseProgram(0);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &renderbuffer);
}

// A texture is uploaded when a pass first draws with it, while the pass believes it knows what
// every unit holds (the shadow map on its own unit): the upload takes nothing off the unit that
// is active, for the scene's and the overlay's textures alike.
TEST_F(WindowTest, UploadingATextureLeavesTheActiveUnitsTextureBound) {
  GpuCache cache;
  const auto held = std::make_shared<const Texture>(1, 1, std::vector<uint8_t>(4, 9));
  const GLuint heldId = cache.TextureFor(held.get());
  using Upload = GLuint (GpuCache::*)(const Texture*);
  for (const Upload upload : {&GpuCache::TextureFor, &GpuCache::OverlayTextureFor}) {
    for (const GLenum unit : {GL_TEXTURE0, GL_TEXTURE2}) {
      glActiveTexture(unit);
      glBindTexture(GL_TEXTURE_2D, heldId);
      const auto fresh = std::make_shared<const Texture>(4, 4, std::vector<uint8_t>(64, 200));
      const GLuint freshId = (cache.*upload)(fresh.get());
      GLint bound = 0;
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
      EXPECT_NE(freshId, heldId);
      EXPECT_EQ(bound, static_cast<GLint>(heldId)) << "unit " << unit - GL_TEXTURE0;
      glBindTexture(GL_TEXTURE_2D, 0);
    }
  }
  glActiveTexture(GL_TEXTURE0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The first picture of a scene is the ready one: the frame that carried a load out, whose
// start hooks have not run, is not shown.
TEST(WindowSceneLoad, TheFrameOfALoadIsNotShown) {
  VirtualDisplay display;
  ASSERT_TRUE(display.error().empty()) << display.error();
  SceneList scenes;
  scenes.Add("Court", [](Engine& e) -> Status {
    e.CreateObject("camera").AddComponent<Camera>();
    return {};
  });
  Engine engine(std::move(scenes));
  Screen screen;
  Pointer pointer;
  engine.Provide<Screen>(screen);
  engine.Provide<Pointer>(pointer);
  WindowedRun run(engine, screen, pointer, WindowOptions{.vsync = false});
  engine.LoadScene("Court");
  engine.Step(1.0f / 60);
  EXPECT_EQ(run.renderer().framesDrawn(), 0u) << "the frame after the start-up load";
  engine.Step(1.0f / 60);
  EXPECT_EQ(run.renderer().framesDrawn(), 1u);
  engine.LoadScene("Court");  // outside a frame: carried out at once
  engine.Step(1.0f / 60);
  EXPECT_EQ(run.renderer().framesDrawn(), 1u) << "a reload is not shown half made either";
  engine.Step(1.0f / 60);
  EXPECT_EQ(run.renderer().framesDrawn(), 2u);
}

// A start opens its window while it checks its files: nothing may show until it is adopted, and
// the hook that starts SDL's other parts runs between video's start and the window.
TEST(NativeWindow, OpensHiddenAfterItsVideoHookAndShowsWhenTheRunSaysSo) {
  VirtualDisplay display;
  ASSERT_TRUE(display.error().empty()) << display.error();
  bool videoWasUp = false, windowExisted = true;
  NativeWindow native(WindowOptions{.vsync = false}, [&] {
    videoWasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    windowExisted = SDL_GL_GetCurrentWindow() != nullptr;
  });
  EXPECT_TRUE(videoWasUp);
  EXPECT_FALSE(windowExisted);
  ASSERT_NE(native.handle(), nullptr);
  SDL_Window* handle = native.handle();
  EXPECT_NE(SDL_GetWindowFlags(handle) & SDL_WINDOW_HIDDEN, 0u);
  Engine engine;
  Screen screen;
  Pointer pointer;
  WindowedRun run(engine, screen, pointer, std::move(native));
  EXPECT_EQ(run.window().handle(), handle);
  EXPECT_NE(SDL_GetWindowFlags(handle) & SDL_WINDOW_HIDDEN, 0u) << "the run decides when";
  run.window().Show();
  EXPECT_NE(SDL_GetWindowFlags(handle) & SDL_WINDOW_SHOWN, 0u);
  EXPECT_EQ(screen.width, 540);
}

}  // namespace
}  // namespace engine
