/*
 * Runs the splash from two timers and a bar filled per frame. The repeating timer flips the
 * lights, the single one activates AdsPkg, and the full bar asks for the next scene.
 */
#include "ui/splashscene.h"

#include <algorithm>

#include "platform/scene/component_registry.h"

namespace {
constexpr size_t kLights = 3;
// From empty the bar needs 0.99 / 0.09 = 11 seconds to reach kFull.
constexpr float kFillPerSecond = 0.09f;
constexpr float kFull = 0.99f;
}  // namespace

void Splashscene::OnStart() {
  InvokeRepeating("siren", 0.1f, 0.2f, [this] { siren(); });
  Invoke("wait", 3, [this] { wait(); });
}

void Splashscene::OnFrame() {
  if (!FillImage) return;
  if (FillImage->fillAmount() <= kFull)
    FillImage->SetFillAmount(FillImage->fillAmount() + kFillPerSecond * engine().time().deltaTime);
  // Asked again each frame until the load is carried out.
  if (FillImage->fillAmount() >= kFull) engine().LoadScene(size_t{1});
}

void Splashscene::siren() {
  // Holds what the next tick shows: with the default false, the first tick switches the lights
  // off.
  if (Onetime) {
    On();
    Onetime = false;
  } else {
    Off();
    Onetime = true;
  }
}

void Splashscene::On() {
  SetLights(true);
}

void Splashscene::Off() {
  SetLights(false);
}

void Splashscene::SetLights(bool on) {
  // A shorter list is walked to its end, and entries past the third are left alone.
  for (size_t i = 0; i < std::min(kLights, Blue.size()); ++i)
    if (Blue[i]) Blue[i]->SetActive(on);
}

void Splashscene::wait() {
  if (AdsPkg) AdsPkg->SetActive(true);
}

void Splashscene::Reflect(engine::TypeBuilder<Splashscene>& t) {
  t.Field("AdsPkg", &Splashscene::AdsPkg)
      .Field("Blue", &Splashscene::Blue)
      .Field("Onetime", &Splashscene::Onetime)
      .Field("FillImage", &Splashscene::FillImage)
      .Operation("siren", &Splashscene::siren)
      .Operation("On", &Splashscene::On)
      .Operation("Off", &Splashscene::Off)
      .Operation("wait", &Splashscene::wait);
}
