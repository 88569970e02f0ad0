// Frame time of the reference court scene with a HUD-sized overlay, per quality level, at
// 540x960. It needs an X display: without DISPLAY it runs itself again under
// `xvfb-run -a` (Mesa's llvmpipe), so the figures are software-rendered ones.
// RENDER_BENCH_SHOTS=DIR also saves what each level draws as DIR/level<N>.png.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/render/ambient_light.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/graphics_quality.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/overlay.h"
#include "platform/render/procedural_textures.h"
#include "platform/render/windowed_run.h"
#include "window_bench.h"

namespace {

using namespace engine;

// Stands in for the in-game HUD: 15 rounded rectangles and 10 text items.
class HudOverlay : public Overlay {
 public:
  // Lays the HUD out afresh on each call. Items on the right are placed back from the width,
  // centred ones around half of it and the bottom rows up from the height, while the top rows and
  // the combo badge keep fixed heights. Later calls paint over earlier ones, so each panel comes
  // before its text.
  void DrawOverlay(ImDrawList& list, const glm::vec2& size) override {
    ImFont* bold = ImGui::GetIO().Fonts->Fonts[OverlayFonts::kBold];
    ImFont* regular = ImGui::GetIO().Fonts->Fonts[OverlayFonts::kRegular];
    const ImU32 panel = IM_COL32(20, 24, 40, 190), white = IM_COL32(255, 255, 255, 255);
    const ImU32 gold = IM_COL32(255, 196, 60, 255), green = IM_COL32(80, 210, 120, 255);
    const float w = size.x;
    // Top bar: level, coins, goals, pause.
    list.AddRectFilled({16, 16}, {196, 76}, panel, 16);
    list.AddText(regular, 30, {32, 28}, white, "LEVEL 12");
    list.AddRectFilled({w - 196, 16}, {w - 16, 76}, panel, 16);
    list.AddCircleFilled({w - 166, 46}, 16, gold, 24);
    list.AddText(bold, 32, {w - 140, 28}, white, "1 250");
    list.AddRectFilled({w / 2 - 60, 16}, {w / 2 + 60, 76}, panel, 16);
    list.AddText(bold, 40, {w / 2 - 38, 22}, white, "3/5");
    // Timer bar.
    list.AddRectFilled({40, 96}, {w - 40, 118}, IM_COL32(0, 0, 0, 120), 11);
    // The bar is 64% full: at a width of 540 the track runs from 40 to 500 and the green part ends
    // at 334.4.
    list.AddRectFilled({40, 96}, {40 + (w - 80) * 0.64f, 118}, green, 11);
    list.AddText(regular, 24, {w / 2 - 24, 122}, white, "0:38");
    // Goal markers.
    for (int i = 0; i < 5; ++i) {
      // At a width of 540 the markers start at 170, 220, 270, 320 and 370, each 34 wide with a gap
      // of 16. The first three are gold, to match the 3/5 above.
      const float x = w / 2 - 100 + static_cast<float>(i) * 50;
      list.AddRectFilled({x, 156}, {x + 34, 176}, i < 3 ? gold : IM_COL32(255, 255, 255, 70), 10);
    }
    // Combo badge and hint.
    list.AddRectFilled({w / 2 - 110, 560}, {w / 2 + 110, 620}, IM_COL32(230, 70, 40, 220), 30);
    list.AddText(bold, 40, {w / 2 - 84, 568}, white, "SWISH x2");
    list.AddRectFilled({60, size.y - 150}, {w - 60, size.y - 96}, panel, 27);
    list.AddText(regular, 28, {96, size.y - 138}, white, "Swipe up to shoot");
    // Pause button and two small side buttons.
    list.AddRectFilled({16, size.y - 80}, {80, size.y - 16}, panel, 20);
    list.AddRectFilled({36, size.y - 64}, {44, size.y - 32}, white, 3);
    list.AddRectFilled({52, size.y - 64}, {60, size.y - 32}, white, 3);
    list.AddRectFilled({w - 80, size.y - 80}, {w - 16, size.y - 16}, panel, 20);
    list.AddText(bold, 34, {w - 60, size.y - 70}, gold, "?");
    list.AddText(regular, 22, {w / 2 - 70, size.y - 60}, IM_COL32(255, 255, 255, 160),
                 "Best: 7 in a row");
    list.AddText(regular, 22, {24, 190}, IM_COL32(255, 255, 255, 160), "Mode: World");
  }
};

// The court, hoop and ball of a level, lit as the game lights it.
class BenchScene {
 public:
  // The engine is given its services before the window and the objects are made, and the overlay
  // is added last, once there is a renderer to hold it. Vsync is off so that a frame's time is its
  // work and not the wait for the display.
  BenchScene() {
    engine.Provide<Screen>(screen);
    engine.Provide<Pointer>(pointer);
    engine.Provide<GraphicsQuality>(quality);
    run = std::make_unique<WindowedRun>(engine, screen, pointer, WindowOptions{.vsync = false});
    engine.AddSystem(pointer);
    Build();
    run->renderer().AddOverlay(hud);
  }
  // The destructor body runs before any member is destroyed, so the renderer and the HUD both
  // still exist when they are parted.
  ~BenchScene() { run->renderer().RemoveOverlay(hud); }

  // Creates one object with a mesh from the shared cache; the scale gives it its size in metres.
  // Returns the renderer so that the caller can turn shadows off or reach the object. The material
  // is shared, as the rim and its bracket do.
  MeshRenderer& Place(const char* name, const MeshShape& shape, std::shared_ptr<Material> material,
                      glm::vec3 at, glm::vec3 scale) {
    GameObject& o = engine.CreateObject(name);
    o.transform().localPosition = at;
    o.transform().localScale = scale;
    return o.AddComponent<MeshRenderer>(meshes.Get(shape), std::move(material));
  }

  void Build() {
    GameObject& eye = engine.CreateObject("Main Camera");
    eye.transform().localPosition = {0, 1.85f, -2.2f};
    // Aims after the position is set, since the direction depends on it: a rise of 0.7 over 8.2 m,
    // about 5 degrees upwards.
    eye.transform().LookAt({0, 2.55f, 6});
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 58;
    camera.clearColor = {0.10f, 0.12f, 0.20f, 1};

    GameObject& sun = engine.CreateObject("Sun");
    // No position is set, so the aim point alone gives the direction: steeply down, leaning
    // towards the basket.
    sun.transform().LookAt({-0.45f, -1.0f, 0.55f});
    auto& light = sun.AddComponent<DirectionalLight>();
    light.intensity = 2.6f;
    auto& ambient = sun.AddComponent<AmbientLight>();
    ambient.sky = {0.36f, 0.40f, 0.52f};
    ambient.ground = {0.22f, 0.16f, 0.10f};

    auto floor = std::make_shared<Material>(Material{
        .mainTexture = ProceduralTextures::CourtFloor(), .specular = 0.35f, .shininess = 48});
    // The basket sits 6 m ahead of the origin.
    const float hoopZ = 6.0f;
    // The near edge of the floor lies the court's length, less the hoop's distance from its
    // baseline, in front of the hoop. Half the span is added because a plane is placed by its
    // centre.
    const float floorZ =
        hoopZ - (CourtLayout::length - CourtLayout::hoopFromBaseline) + CourtLayout::spanZ / 2;
    // Floor and walls only catch shadows: casting them would cost draw calls for nothing.
    Place("Floor", {.kind = MeshKind::Plane, .detail = 8}, floor, {0, 0, floorZ},
          {CourtLayout::spanX, 1, CourtLayout::spanZ})
        .castShadows = false;

    auto wall = std::make_shared<Material>(
        Material{.baseColor = {0.16f, 0.20f, 0.34f, 1}, .specular = 0.05f});
    Place("Back Wall", {.kind = MeshKind::Box}, wall, {0, 4, hoopZ + 3.7f}, {24, 8, 0.4f})
        .castShadows = false;
    auto padding = std::make_shared<Material>(
        Material{.baseColor = {0.36f, 0.07f, 0.07f, 1}, .specular = 0.15f});
    // Flush with the wall: the wall's front face is at hoopZ + 3.7 - 0.2 = 9.5, and the padding
    // reaches from 9.4 to 9.5.
    Place("Wall Padding", {.kind = MeshKind::Box}, padding, {0, 0.45f, hoopZ + 3.45f},
          {24, 0.9f, 0.1f})
        .castShadows = false;

    auto board = std::make_shared<Material>(Material{
        .mainTexture = ProceduralTextures::Backboard(), .specular = 0.6f, .shininess = 96});
    Place("Backboard", {.kind = MeshKind::Box}, board, {0, 3.425f, hoopZ + 0.4f},
          {1.8f, 1.05f, 0.05f});

    auto metal = std::make_shared<Material>(
        Material{.baseColor = {0.22f, 0.23f, 0.26f, 1}, .specular = 0.7f, .shininess = 64});
    Place("Pole", {.kind = MeshKind::Cylinder, .detail = 20}, metal, {0, 1.7f, hoopZ + 1.6f},
          {0.2f, 3.4f, 0.2f});
    // Runs from z 6.425, the back of the board, to 7.575, inside the pole, which starts at 7.5.
    Place("Arm", {.kind = MeshKind::Box}, metal, {0, 3.25f, hoopZ + 1.0f}, {0.12f, 0.12f, 1.15f});

    auto rim = std::make_shared<Material>(Material{.baseColor = {0.98f, 0.36f, 0.08f, 1},
                                                   .specular = 0.8f,
                                                   .shininess = 80,
                                                   .emissive = {0.05f, 0.01f, 0.0f}});
    Place("Rim", {.kind = MeshKind::Torus, .detail = 48, .thickness = 0.09f}, rim,
          {0, 3.05f, hoopZ}, {0.47f, 0.47f, 0.47f});
    // Spans z 6.215 to 6.385, so it joins the back of the rim to the board, whose front is at
    // 6.375.
    Place("Bracket", {.kind = MeshKind::Box}, rim, {0, 3.05f, hoopZ + 0.3f}, {0.12f, 0.03f, 0.17f});

    // The net is an open tube seen through its holes, so it needs blending, and both sides drawn
    // to show the far half from inside.
    auto net = std::make_shared<Material>(Material{.mainTexture = ProceduralTextures::Net(),
                                                   .tiling = {14, 3},
                                                   .specular = 0.1f,
                                                   .transparent = true,
                                                   .doubleSided = true});
    // Centred at 2.82 and 0.44 high, it hangs from 3.04, just under the rim's 3.05, down to 2.60.
    Place("Net", {.kind = MeshKind::Cylinder, .detail = 28, .taper = 1.5f, .open = true}, net,
          {0, 2.82f, hoopZ}, {0.32f, 0.44f, 0.32f});

    auto ball = std::make_shared<Material>(Material{
        .mainTexture = ProceduralTextures::Basketball(), .specular = 0.3f, .shininess = 24});
    // 1.5 m in front of the camera and 0.65 m below it, so the ball is large in the picture.
    GameObject& b = Place("Ball", {.kind = MeshKind::Sphere, .detail = 40}, ball,
                          {0.0f, 1.2f, -0.7f}, glm::vec3(0.24f))
                        .gameObject();
    b.transform().localRotation = glm::quat(glm::radians(glm::vec3(-20, 35, 10)));
  }

  Screen screen;
  Engine engine;
  Pointer pointer;
  GraphicsQuality quality;
  MeshCache meshes;
  HudOverlay hud;
  // Declared last and so destroyed first, while the engine, screen and pointer it was built with
  // still exist.
  std::unique_ptr<WindowedRun> run;
};

// Does not own the scene. Benchmarks are plain functions, so they reach it through this pointer,
// which main sets before they use it.
BenchScene* scene = nullptr;

// All levels share one scene, so the level is set first and the warm-up then absorbs what the
// change costs. The screenshot also comes before the measuring, which keeps the writing of the PNG
// out of the figures.
void BM_Frame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  scene->quality.SetLevel(level);
  for (int i = 0; i < 30; ++i) scene->engine.Step(1.0f / 60);  // warm-up: uploads, shaders
  if (const char* shots = std::getenv("RENDER_BENCH_SHOTS"))
    scene->run->renderer().SaveScreenshot(std::filesystem::path(shots) /
                                          ("level" + std::to_string(level) + ".png"));
  MeasureFrames(
      state, [] { scene->engine.Step(1.0f / 60); },
      [] { return scene->run->renderer().drawCalls(); });
}
// Both ends of the range are included, so each level runs once, with the same 300 frames. Manual
// time means the figure is the one reported for each frame, not the benchmark's own clock.
BENCHMARK(BM_Frame)
    ->DenseRange(0, GraphicsQuality::kLevels - 1)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The scene is built inside the callback, so no window opens until RunWindowBenchmarks asks for
// it. Handing over the unique_ptr does not move the scene itself, so the raw pointer holds for as
// long as the returned owner is kept.
int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, [] {
    auto bench = std::make_unique<BenchScene>();
    scene = bench.get();
    return bench;
  });
}
