#include "ui/sure_listner.h"

#include "ads/ad_service.h"
#include "ads/admob_ads_manager.h"
#include "global/constants.h"
#include "platform/scene/component_registry.h"

void SureListner::OnPress_Yes() {
  Constants::FBAnalytic_EventDesign("Sure_Press_Yes");
  // The player has been asked once: the consent answer is forgotten and the consent form asks
  // again, so no ad is requested on an answer taken back; the ad steps' catch-all applies here
  // too.
  AdService::Guarded([this] {
    if (auto* ads = engine().FindFirstActive<AdmobAdsManager>()) ads->WithdrawConsent();
  });
  gameObject().SetActive(false);
}

void SureListner::OnPress_No() {
  Constants::FBAnalytic_EventDesign("Sure_Press_No");
  gameObject().SetActive(false);
}

void SureListner::Reflect(engine::TypeBuilder<SureListner>& t) {
  t.Operation("OnPress_Yes", &SureListner::OnPress_Yes)
      .Operation("OnPress_No", &SureListner::OnPress_No);
}
