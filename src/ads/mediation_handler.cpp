/*
 * Forwards the plain hide calls to the hide events the implementation overrides.
 */
#include "ads/mediation_handler.h"

void MediationHandler::hideSmallBanner() {
  HideSmallBannerEvent();
}

void MediationHandler::HideSmallAdaptiveBanner() {
  HideSmallAdaptiveBannerEvent();
}

void MediationHandler::hideMediumBanner() {
  HideMediumBannerEvent();
}
