#pragma once

#include "platform/core/component.h"
#include "platform/sdk/ad_position.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// On a panel: as it appears, shows the small banner and hides the medium one, as its flags say.
// The small banner stays when the panel goes.
class ShowSmallBanner : public engine::Behaviour<ShowSmallBanner> {
 public:
  static void Reflect(engine::TypeBuilder<ShowSmallBanner>& t);

  engine::AdPosition SmallBannerPos = engine::AdPosition::Bottom;
  bool ShowSBanner = false;
  bool HideMBanner = false;

  void OnEnable() override;
};
