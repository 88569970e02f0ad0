#pragma once

#include <glm/glm.hpp>

#include "platform/sdk/ad_position.h"
#include "platform/sdk/ad_types.h"
#include "platform/ui/ui_box.h"

namespace engine {

// Window pixels per density-independent pixel. On a phone banners and the game's UI share one
// density; here the UI's reference canvas (1080 by 1920 units) is fitted to the window, so a
// banner scales with it as if that canvas were 540 by 960 dp: one pixel per dp in a 540x960
// window, two in 1080x2340, 0.75 in 1280x720.
float BannerDensity(const glm::vec2& windowSize);

// What a banner view of `size` at `position` covers, in window pixels with the origin at the
// bottom-left (as the pointer and the UI's screen boxes): its size in dp times the density, a
// smart banner as wide as the window; top and bottom centered across, the center in the middle
// and top-left in that corner.
UiBox BannerScreenBox(const AdSize& size, AdPosition position, const glm::vec2& windowSize);

}  // namespace engine
