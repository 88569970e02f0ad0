#include "ads/show_small_banner.h"

#include "ads/ad_service.h"
#include "ads/banner_position_field.h"

void ShowSmallBanner::OnEnable() {
  // One catch-all over the steps: a show that fails leaves the medium banner as it was.
  AdService::Guarded([this] {
    if (!AdService::Find(engine())) return;
    if (ShowSBanner)
      if (MediationHandler* ads = AdService::Find(engine())) ads->ShowSmallBanner(SmallBannerPos);
    if (HideMBanner)
      if (MediationHandler* ads = AdService::Find(engine())) ads->HideMediumBannerEvent();
  });
}

void ShowSmallBanner::Reflect(engine::TypeBuilder<ShowSmallBanner>& t) {
  BannerPositionField(t, "SmallBannerPos", &ShowSmallBanner::SmallBannerPos);
  t.Field("ShowSBanner", &ShowSmallBanner::ShowSBanner)
      .Field("HideMBanner", &ShowSmallBanner::HideMBanner);
}
