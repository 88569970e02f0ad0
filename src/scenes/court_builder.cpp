/*
 * Builds the static surroundings of a gameplay scene from a GameplayLook. BuildCourt makes the
 * lights, ground and painted floor, then one arena per theme under a shared parent, and last the
 * swaying scoreboard. The theme objects are handed to a ThemeManager in the look's order, so an
 * index means the same theme in both lists.
 */
#include "scenes/court_builder.h"

#include "gameplay/animation_triggers.h"
#include "gameplay/theme_manager.h"
#include "platform/render/ambient_light.h"
#include "platform/render/animator.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/procedural_textures.h"

namespace scenes {

using engine::MeshKind;

namespace {

// The baseline behind the hoops; the painted basket sits 1.575 in front of it.
constexpr float kBaselineZ = 11.0f;

// Builds one theme's arena as children of the theme object, so the whole set can be handled
// through that one parent. The three materials are made once per theme and shared by its pieces.
// Walls go through Block, like the ground, while the dressing goes through Solid.
void BuildTheme(SceneKit& kit, engine::GameObject& theme, const ThemeLook& t) {
  auto backdrop = SceneKit::Plain(t.backdrop, 0.05f);
  auto stands = SceneKit::Plain(t.stands, 0.1f);
  auto accent = SceneKit::Plain(t.accent, 0.3f);
  SceneKit::NoShadow(kit.Block("BackWall", &theme, backdrop, {0, 11, 17}, {44, 22, 1}, 0.4f));
  for (float side : {-1.0f, 1.0f}) {
    SceneKit::NoShadow(
        kit.Block("SideWall", &theme, backdrop, {side * 13.0f, 11, 5}, {1, 22, 40}, 0.4f));
    SceneKit::NoShadow(kit.Solid("Stand", &theme, kit.Mesh(MeshKind::Box), stands,
                                 {side * 11.0f, 1.2f, 5.0f}, {2.4f, 2.4f, 28.0f}));
    // The side wall is centered at 13 and 1 thick, so its inner face is at 12.5; the banner spans
    // 12.35 to 12.45 and hangs just clear of it.
    SceneKit::NoShadow(kit.Solid("Banner", &theme, kit.Mesh(MeshKind::Box), accent,
                                 {side * 12.4f, 7.5f, 9.0f}, {0.1f, 2.2f, 6.0f}));
  }
  // Padding along the back wall, in the theme's accent color.
  SceneKit::NoShadow(kit.Solid("Padding", &theme, kit.Mesh(MeshKind::Box), accent, {0, 0.6f, 16.4f},
                               {24.0f, 1.2f, 0.3f}));
}

}  // namespace

void BuildCourt(SceneKit& kit, const GameplayLook& look) {
  engine::Engine& engine = kit.engine();

  engine::GameObject& sun = engine.CreateObject("Sun");
  // LookAt takes a point, so this sets the sun's direction only while the object is at the origin.
  // The look's vector must not be zero, or normalize yields NaN.
  sun.transform().LookAt(glm::normalize(look.sunDirection));
  auto& light = sun.AddComponent<engine::DirectionalLight>();
  light.color = look.sunColor;
  light.intensity = look.sunIntensity;
  auto& ambient = engine.CreateObject("Ambient").AddComponent<engine::AmbientLight>();
  ambient.sky = look.skyAmbient;
  ambient.ground = look.groundAmbient;

  // The ground under everything stops balls; the painted court lies on it.
  SceneKit::NoShadow(kit.Block("Ground", nullptr, SceneKit::Plain(look.court.apron * 0.8f, 0.05f),
                               {0, -0.5f, 5}, {60, 1, 60}, 0.55f));
  auto floor = std::make_shared<engine::Material>();
  // The art cache keys courts by mode alone: once a mode's floor is painted, other colors passed
  // for that mode are ignored.
  floor->mainTexture = kit.art().Court(look.mode, look.court);
  floor->specular = 0.35f;
  floor->shininess = 48;
  // Lines up the painted baseline with kBaselineZ, leaving the margin behind it. With a span of 20
  // and a margin of 2, for example, the center is 11 - 18 + 10 = 3, so the floor's far edge is at
  // 13 and the baseline at 11.
  const float centerZ = kBaselineZ - (engine::CourtLayout::spanZ - engine::CourtLayout::margin) +
                        engine::CourtLayout::spanZ / 2;
  SceneKit::NoShadow(kit.Solid("Court", nullptr, kit.Mesh(MeshKind::Plane), floor,
                               {0, 0.005f, centerZ},
                               {engine::CourtLayout::spanX, 1, engine::CourtLayout::spanZ}));

  engine::GameObject& themes = engine.CreateObject("Themes");
  auto& manager = themes.AddComponent<ThemeManager>();
  for (const ThemeLook& t : look.themes) {
    engine::GameObject& theme = engine.CreateObject(t.name, &themes);
    BuildTheme(kit, theme, t);
    manager.Themes.emplace_back(theme);
  }

  // A scoreboard hanging high on the right, swaying gently on its cables.
  engine::GameObject& board = kit.Solid("Scoreboard", nullptr, kit.Mesh(MeshKind::Box),
                                        SceneKit::Plain({0.06f, 0.06f, 0.08f}, 0.5f),
                                        {4.2f, 10.0f, 15.5f}, {3.0f, 1.6f, 0.3f});
  SceneKit::NoShadow(board);
  auto glow = SceneKit::Plain({0.1f, 0.05f, 0.02f}, 0.0f);
  glow->emissive = {1.0f, 0.45f, 0.08f};
  SceneKit::NoShadow(kit.Solid("Display", &board, kit.Mesh(MeshKind::Box), glow, {0, 0, -0.52f},
                               {0.86f, 0.7f, 0.05f}));
  auto& sway = board.AddComponent<engine::Animator>();
  sway.period = 6.0f;
  sway.rotationDegrees = {0, 0, 2.5f};
  sway.positionOffset = {0, 0.12f, 0};
  board.AddComponent<AnimationTriggers>();
}

}  // namespace scenes
