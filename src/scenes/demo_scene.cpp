/*
 * Sets up a small showcase scene and the two buttons that drive it. BuildDemo creates the camera,
 * lights, a ball spinning over a pedestal, a sound source and a canvas. Afterwards the scene runs
 * through the button callbacks, which reach the sound, the spin and the label through engine
 * references, and through Heartbeat, which logs on its own timer. PLAY leaves for the gameplay
 * scene; SPIN changes the ball's speed in place.
 */
#include "scenes/demo_scene.h"

#include <string>

#include "gameplay/rotate_always.h"
#include "global/pref_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_library.h"
#include "platform/core/log.h"
#include "platform/render/ambient_light.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/store/prefs.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_style.h"
#include "scenes/scene_kit.h"

namespace scenes {

namespace {

// Writes a heartbeat line every second of game time, so a headless run shows the loop going.
class Heartbeat : public engine::Behaviour<Heartbeat> {
 public:
  // Logs once at the start, then repeats with a first delay and an interval of one second each.
  // The counter is raised before it is printed, so the first beat reads 1.
  void OnStart() override {
    engine::Log::Info("Demo started");
    InvokeRepeating("Beat", 1.0f, 1.0f,
                    [this] { engine::Log::Info("Demo heartbeat " + std::to_string(++beats_)); });
  }

 private:
  int beats_ = 0;
};

}  // namespace

void BuildDemo(engine::Engine& engine) {
  // The kit lives only until this function returns, so the button callbacks below must not capture
  // it.
  SceneKit kit(engine);
  engine.CreateObject("Demo").AddComponent<Heartbeat>();

  engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.transform().localPosition = {0, 1.6f, -4.2f};
  cameraObject.transform().LookAt({0, 0.75f, 0});
  cameraObject.AddComponent<engine::Camera>().clearColor = {0.10f, 0.09f, 0.22f, 1};
  engine::GameObject& sun = engine.CreateObject("Sun");
  sun.transform().LookAt({0.4f, -1.0f, 0.6f});
  sun.AddComponent<engine::DirectionalLight>();
  engine.CreateObject("Ambient").AddComponent<engine::AmbientLight>();

  kit.Solid("Floor", nullptr, kit.Mesh(engine::MeshKind::Plane),
            SceneKit::Plain({0.25f, 0.22f, 0.45f}, 0.1f), {0, 0, 2}, {30, 1, 30});
  kit.Solid("Pedestal", nullptr, kit.Mesh(engine::MeshKind::Cylinder),
            SceneKit::Plain({0.95f, 0.6f, 0.2f}, 0.4f), {0, 0.3f, 0}, {1.4f, 0.6f, 1.4f});
  auto leather = std::make_shared<engine::Material>();
  // The texture comes from the art cache, so scenes that share the cache show the same painted
  // ball instead of painting it again.
  leather->mainTexture = kit.art().Basketball();
  engine::GameObject& ball =
      kit.Solid("Ball", nullptr, kit.Mesh({.kind = engine::MeshKind::Sphere, .detail = 32}),
                leather, {0, 1.2f, 0}, glm::vec3(1.1f));
  auto& spin = ball.AddComponent<RotateAlways>();
  spin.yRotation = true;

  auto& sound = engine.CreateObject("Sound").AddComponent<engine::AudioSource>();
  // The clip library is an optional service here. Without it both clips stay null, the scene is
  // still built, and the callbacks hand that null to PlayOneShot.
  const auto* clips = engine.Service<engine::ClipLibrary>();
  auto click = clips ? clips->Get("click_game") : nullptr;
  auto whistle = clips ? clips->Get("whistle") : nullptr;

  namespace ui = engine::ui;
  using engine::UiPlacement;
  engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas").gameObject();
  ui::MakeText(canvas, "Title", "RIMSHOT", UiPlacement::TopBand(200, 160), 150).color =
      engine::UiStyle::kGold;
  ui::MakeText(canvas, "Tagline", "Swipe to shoot. Score to win.", UiPlacement::TopBand(80, 380),
               engine::UiStyle::kBodySize)
      .color = engine::UiStyle::kTextMuted;
  // The callback holds the engine by plain reference, so the engine must outlive the button. The
  // sound is held through a Ref and tested at each press, since its object may be gone by then.
  ui::MakeButton(canvas, "Play", "PLAY", UiPlacement::Pinned({0.5f, 0}, {0, 420}, {620, 170}),
                 [&engine, ref = engine::Ref<engine::AudioSource>(sound), whistle] {
                   if (ref) ref->PlayOneShot(whistle);
                   // Until the menus exist, PLAY goes straight to the main mode's first open level.
                   if (!engine::Prefs::HasKey(PrefKeys::kLastSelectedMode))
                     engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
                   // The mode is written only when no choice is stored, so a mode picked earlier
                   // is kept for the scene loaded here.
                   engine.LoadScene("GamePlay2");
                 });
  engine::Text& count = ui::MakeText(canvas, "Spins", "Tap SPIN to spin faster",
                                     UiPlacement::BottomBand(80, 190), 44);
  ui::MakeButton(
      canvas, "Spin", "SPIN", UiPlacement::Pinned({0.5f, 0}, {0, 250}, {420, 140}),
      [ref = engine::Ref<engine::AudioSource>(sound), click,
       spinRef = engine::Ref<RotateAlways>(spin), countRef = engine::Ref<engine::Text>(count)] {
        if (ref) ref->PlayOneShot(click);
        if (spinRef) spinRef->speed += 1.0f;
        // The label needs both objects alive. The cast drops any fraction, so a speed of 2.5 would
        // read as 2.
        if (countRef && spinRef)
          countRef->text = "Spin speed " + std::to_string(static_cast<int>(spinRef->speed));
      },
      engine::UiStyle::ButtonKind::Secondary);
}

}  // namespace scenes
