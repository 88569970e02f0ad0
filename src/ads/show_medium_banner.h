#pragma once

#include "platform/core/component.h"
#include "platform/sdk/ad_position.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// On a panel: shows the medium banner as the panel appears, if its flag says so, and hides the
// medium banners whenever the panel goes.
class ShowMediumBanner : public engine::Behaviour<ShowMediumBanner> {
 public:
  static void Reflect(engine::TypeBuilder<ShowMediumBanner>& t);

  engine::AdPosition MediumBannerPos = engine::AdPosition::Center;
  bool ShowMBanner = false;

  void OnEnable() override;
  void OnDisable() override;
};
