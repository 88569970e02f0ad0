/*
 * Ties the medium banner to the panel's enable and disable hooks, going through the ad service
 * each time. The flag guards only the show; the hide runs whatever its value.
 */
#include "ads/show_medium_banner.h"

#include "ads/ad_service.h"
#include "ads/banner_position_field.h"

void ShowMediumBanner::OnEnable() {
  AdService::Use(engine(), [this](MediationHandler& ads) {
    if (ShowMBanner) ads.ShowMediumBanner(MediumBannerPos);
  });
}

void ShowMediumBanner::OnDisable() {
  AdService::Use(engine(), [](MediationHandler& ads) { ads.HideMediumBannerEvent(); });
}

void ShowMediumBanner::Reflect(engine::TypeBuilder<ShowMediumBanner>& t) {
  BannerPositionField(t, "MediumBannerPos", &ShowMediumBanner::MediumBannerPos);
  t.Field("ShowMBanner", &ShowMediumBanner::ShowMBanner);
}
