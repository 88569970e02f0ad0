#include "ui/rate_us_listner.h"

#include "global/constants.h"
#include "platform/device/device.h"
#include "platform/device/web_browser.h"
#include "platform/scene/component_registry.h"
#include "ui/hud_listner.h"
#include "ui/sounds_manager.h"

namespace {

void ButtonPress() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}

}  // namespace

void RateUsListner::OnPress_Rate() {
  ButtonPress();
  Constants::FBAnalytic_EventDesign("RateUs_Pressed");
  Constants::SetBoolpref("AppRated", true);
  if (auto* device = engine().Service<engine::Device>()) device->OpenUrl(storeListingUrl);
  Close();
}

void RateUsListner::OnPress_Close() {
  ButtonPress();
  Constants::FBAnalytic_EventDesign("RateUs_Closed");
  Close();
}

void RateUsListner::Close() {
  if (auto* panel = HUDListner::Instance().CompletePanel.get()) panel->SetActive(true);
  gameObject().SetActive(false);
}

void RateUsListner::Reflect(engine::TypeBuilder<RateUsListner>& t) {
  t.Field("storeListingUrl", &RateUsListner::storeListingUrl)
      .Check([](const RateUsListner& r) -> engine::Status {
        if (!engine::WebBrowser::IsWebAddress(r.storeListingUrl))
          return engine::Fail("storeListingUrl \"" + r.storeListingUrl +
                              "\" is not an http or https address");
        return {};
      })
      .Operation("OnPress_Rate", &RateUsListner::OnPress_Rate)
      .Operation("OnPress_Close", &RateUsListner::OnPress_Close)
      .Operation("Close", &RateUsListner::Close);
}
