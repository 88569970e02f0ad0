/*
 * Reads back-key routes from scene data and, at run time, turns a taken key into a click on one
 * route's button. The codec fills each Route and prefixes a failed reference with its member's
 * name; OnFrame then polls the key service and Back walks the list, so list order decides between
 * two shown screens.
 */
#include "ui/go_back.h"

#include <string>
#include <string_view>

#include "platform/input/back_key.h"
#include "platform/scene/component_registry.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"

namespace engine {

// A route in a scene file: {"screen": PATH, "press": PATH}, "press" left out where back does
// nothing.
template <>
struct FieldCodec<GoBack::Route> {
  static Status Read(const SceneValue& value, GoBack::Route& out, SceneReader& reader) {
    if (!value.isObject())
      return Fail("expected {\"screen\": PATH, \"press\": PATH}, found " + value.Describe());
    // Checked first, so a misspelt "press" fails the read instead of passing as a route where back
    // does nothing.
    for (const auto& [key, member] : value.members())
      if (key != "screen" && key != "press")
        return Fail("unknown member \"" + std::string(key) + "\" (a route has screen and press)");
    const std::optional<SceneValue> screen = value.find("screen");
    if (!screen) return Fail("a route names its screen");
    if (Status s = FieldCodec<Ref<GameObject>>::Read(*screen, out.screen, reader); !s)
      return Fail("screen: " + s.error());
    if (const std::optional<SceneValue> press = value.find("press"))
      if (Status s = FieldCodec<Ref<Button>>::Read(*press, out.press, reader); !s)
        return Fail("press: " + s.error());
    return {};
  }
};
template <>
struct ResolvesLater<GoBack::Route> : std::true_type {};

}  // namespace engine

void GoBack::OnFrame() {
  auto* key = engine().Service<engine::BackKey>();
  if (key && key->Take()) Back();
}

bool GoBack::Back() {
  const auto* ads = engine().Service<engine::MobileAds>();
  const auto* consent = engine().Service<engine::ConsentInformation>();
  if ((ads && ads->showing()) || (consent && consent->formShowing())) return false;
  for (const Route& route : routes) {
    if (!route.screen || !route.screen->activeInHierarchy()) continue;
    // The search ends at the first shown screen whatever the click gives, so a screen listed after
    // it is not reached.
    return route.press && route.press->Click();
  }
  return false;
}

void GoBack::Reflect(engine::TypeBuilder<GoBack>& t) {
  t.Field("routes", &GoBack::routes);
}
