/*
 * Shows test ads, banners and a consent form over the game and takes the presses meant for them.
 * BeginFrame handles the pointer and DrawOverlay the drawing; both read the current state from the
 * ads and consent objects and use the same box functions, so controls are pressed where they are
 * drawn. Banners get presses only while neither an ad nor the form is up. A press is remembered
 * across frames in pressedAt_ or pressedBanner_, and the pointer is consumed once handled, so
 * BeginFrame has to run before the game reads it.
 */
#include "platform/ui/sdk_screen.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/ui/banner_layout.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

ImU32 Rgb(int r, int g, int b, int a = 255) {
  return IM_COL32(r, g, b, a);
}
ImVec2 Im(const glm::vec2& v) {
  return ImVec2(v.x, v.y);
}

// The drawing scale: the layout is made for a 540-pixel-wide portrait window.
float Unit(const glm::vec2& size) {
  // The smaller ratio keeps the layout inside windows of other shapes: 1080 x 1920 gives 2, but
  // 1080 x 960 gives 1.
  return std::min(size.x / 540.0f, size.y / 960.0f);
}

// The first loaded font serves as the bold one and the second as the regular one; a lone font
// serves as both. Null means there is no ImGui context or no font, and Text then draws nothing.
const ImFont* Font(bool bold) {
  if (!ImGui::GetCurrentContext()) return nullptr;
  const ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
  if (fonts.Size == 0) return nullptr;
  return bold || fonts.Size < 2 ? fonts[0] : fonts[1];
}

void Text(ImDrawList& list, const glm::vec2& at, float size, ImU32 color, const std::string& text,
          bool bold = false, bool centered = false) {
  const ImFont* font = Font(bold);
  if (!font) return;
  glm::vec2 p = at;
  // Only x is centered; `at.y` stays the top of the text, so callers subtract about half the font
  // size to center it vertically.
  if (centered) p.x -= font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x / 2;
  list.AddText(font, size, Im(p), color, text.c_str());
}

const char* FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded video";
    case AdFormat::RewardedInterstitial:
      return "Rewarded interstitial";
    case AdFormat::AppOpen:
      return "App open";
    default:
      return "Ad";
  }
}

void DrawAd(ImDrawList& list, const glm::vec2& size, const MobileAds::ShowingAd& ad) {
  const float u = Unit(size);
  list.AddRectFilled(ImVec2(0, 0), Im(size), Rgb(24, 26, 32));
  // The creative: a framed panel with the format's name.
  const glm::vec2 panelMin(size.x * 0.08f, size.y * 0.22f);
  const glm::vec2 panelMax(size.x * 0.92f, size.y * 0.72f);
  list.AddRectFilledMultiColor(Im(panelMin), Im(panelMax), Rgb(40, 92, 170), Rgb(70, 40, 150),
                               Rgb(150, 50, 110), Rgb(40, 130, 150));
  list.AddRect(Im(panelMin), Im(panelMax), Rgb(255, 255, 255, 90), 12 * u, 0, 3 * u);
  const float midX = size.x / 2;
  Text(list, {midX, panelMin.y + (panelMax.y - panelMin.y) * 0.36f}, 44 * u, Rgb(255, 255, 255),
       "Test ad", true, true);
  Text(list, {midX, panelMin.y + (panelMax.y - panelMin.y) * 0.52f}, 26 * u, Rgb(230, 230, 240),
       FormatTitle(ad.format), false, true);
  Text(list, {size.x * 0.05f, size.y * 0.035f}, 22 * u, Rgb(200, 200, 210), "Advertisement", true);

  const bool rewarded =
      ad.format == AdFormat::Rewarded || ad.format == AdFormat::RewardedInterstitial;
  // With closableAfter 5 and secondsUp 1.8 this is 3.2. It stops at zero, which switches the ring
  // below to the close cross.
  const double left = std::max(0.0, ad.closableAfter - ad.secondsUp);
  const SdkScreen::Box close = SdkScreen::CloseButton(size);
  const glm::vec2 c = (close.min + close.max) * 0.5f;
  const float r = (close.max.x - close.min.x) / 2;
  if (left > 0) {
    // The countdown: the seconds left in a ring that empties as they run out.
    list.AddCircle(Im(c), r, Rgb(255, 255, 255, 70), 48, 3 * u);
    // 3.2 of 5 seconds gives a share of 0.64; the tiny floor keeps the divisor above zero.
    const float share = static_cast<float>(left / std::max(ad.closableAfter, 1e-6));
    // With y running down, -kPi / 2 is the top and growing angles go clockwise, so a share of 0.64
    // draws about 230 degrees from the top.
    list.PathArcTo(Im(c), r, -kPi / 2, -kPi / 2 + share * 2 * kPi, 48);
    list.PathStroke(Rgb(255, 255, 255), 0, 3 * u);
    // Rounded up, 3.2 shows as 4, and the count stays at 1 until the last second is over.
    Text(list, {c.x, c.y - 14 * u}, 28 * u, Rgb(255, 255, 255),
         std::to_string(static_cast<int>(std::ceil(left))), true, true);
  } else {
    list.AddCircleFilled(Im(c), r, Rgb(255, 255, 255, 40), 48);
    const float d = r * 0.45f;
    list.AddLine(ImVec2(c.x - d, c.y - d), ImVec2(c.x + d, c.y + d), Rgb(255, 255, 255), 4 * u);
    list.AddLine(ImVec2(c.x - d, c.y + d), ImVec2(c.x + d, c.y - d), Rgb(255, 255, 255), 4 * u);
  }
  // The wording depends on ad.rewarded, not on the countdown, so it announces the reward only when
  // the ad's state says so.
  if (rewarded) {
    const std::string line =
        ad.rewarded ? "Reward granted"
                    : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    Text(list, {midX, size.y * 0.78f}, 26 * u, Rgb(255, 214, 90), line, true, true);
  }
}

void DrawButton(ImDrawList& list, const SdkScreen::Box& box, const char* label, bool primary,
                float u) {
  if (primary)
    list.AddRectFilled(Im(box.min), Im(box.max), Rgb(26, 115, 232), 8 * u);
  else
    list.AddRect(Im(box.min), Im(box.max), Rgb(26, 115, 232), 8 * u, 0, 2 * u);
  const float h = box.max.y - box.min.y;
  // 12 units is half the 24-unit font size, which centers the label vertically.
  Text(list, {(box.min.x + box.max.x) / 2, box.min.y + h / 2 - 12 * u}, 24 * u,
       primary ? Rgb(255, 255, 255) : Rgb(26, 115, 232), label, true, true);
}

// A view without its ad is blank, as on a phone; one with its ad shows a plain test creative.
void DrawBanner(ImDrawList& list, const glm::vec2& size, const MobileAds::ShownBanner& banner) {
  // TakeBannerPresses tests against this same box, so a change of placement here must be made
  // there too.
  const UiBox box = BannerScreenBox(banner.size, banner.position, size);
  // The overlay's origin is at the top-left, the box's at the bottom-left.
  const glm::vec2 min(box.min.x, size.y - box.max.y);
  // Flipping swaps the edges: in a 960-high window, a box from y 0 to 100 becomes 860 to 960, its
  // lower edge giving the larger value.
  const glm::vec2 max(box.max.x, size.y - box.min.y);
  const float d = BannerDensity(size);
  list.AddRectFilled(Im(min), Im(max), Rgb(245, 245, 245));
  list.AddRect(Im(min), Im(max), Rgb(26, 115, 232), 0, 0, 2 * d);
  // The test badge in the corner, as test creatives carry one.
  const glm::vec2 badge = min + glm::vec2(2 * d);
  list.AddRectFilled(Im(badge), Im(badge + glm::vec2(52, 16) * d), Rgb(26, 115, 232));
  Text(list, badge + glm::vec2(4, 1) * d, 13 * d, Rgb(255, 255, 255), "Test Ad", true);
  const float h = max.y - min.y;
  const std::string dims =
      banner.size.kind == AdSize::Kind::Smart
          ? "smart banner"
          : std::to_string(banner.size.width) + " x " + std::to_string(banner.size.height);
  // On a low banner the text shrinks to 40% of the height: at 32 * d high it is 12.8 * d instead
  // of 18 * d.
  Text(list, {(min.x + max.x) / 2, min.y + h / 2 - 11 * d}, std::min(18 * d, h * 0.4f),
       Rgb(60, 64, 67), "Test ad: " + dims, true, true);
}

void DrawConsent(ImDrawList& list, const glm::vec2& size) {
  const float u = Unit(size);
  // Translucent, unlike the backdrop of a full-screen ad, so the game stays visible around the
  // card.
  list.AddRectFilled(ImVec2(0, 0), Im(size), Rgb(0, 0, 0, 150));
  const glm::vec2 cardMin(size.x * 0.06f, size.y * 0.22f);
  const glm::vec2 cardMax(size.x * 0.94f, size.y * 0.80f);
  list.AddRectFilled(Im(cardMin), Im(cardMax), Rgb(255, 255, 255), 14 * u);
  const float x = cardMin.x + 28 * u;
  float y = cardMin.y + 30 * u;
  Text(list, {x, y}, 30 * u, Rgb(32, 33, 36), "Your privacy", true);
  y += 60 * u;
  for (const char* line : {"Rimshot asks for your consent to use", "your personal data to show you",
                           "personalised ads and to measure them.", "",
                           "You can change your choice at any", "time in the settings."}) {
    Text(list, {x, y}, 22 * u, Rgb(60, 64, 67), line);
    // The empty string draws nothing but still moves y on, which makes the gap between the two
    // paragraphs.
    y += 32 * u;
  }
  DrawButton(list, SdkScreen::ConsentButton(size), "Consent", true, u);
  DrawButton(list, SdkScreen::DeclineButton(size), "Do not consent", false, u);
}

}  // namespace

SdkScreen::SdkScreen(Engine& engine, Pointer& pointer, MobileAds& ads, ConsentInformation& consent)
    : engine_(engine), pointer_(pointer), ads_(ads), consent_(consent) {}

// In a 540 x 960 window the center is (490, 50) and the box runs from (460, 20) to (520, 80), with
// the origin at the top-left.
SdkScreen::Box SdkScreen::CloseButton(const glm::vec2& size) {
  const float u = Unit(size);
  const glm::vec2 c(size.x - 50 * u, 50 * u);
  return {c - glm::vec2(30 * u), c + glm::vec2(30 * u)};
}

// Both form buttons are measured up from the card's lower edge at 80% of the height. At 540 x 960
// that edge is 768, so this one spans y 578 to 648 and DeclineButton 668 to 738. Moving the card
// in DrawConsent means moving these as well.
SdkScreen::Box SdkScreen::ConsentButton(const glm::vec2& size) {
  const float u = Unit(size);
  return {{size.x * 0.12f, size.y * 0.80f - 190 * u}, {size.x * 0.88f, size.y * 0.80f - 120 * u}};
}

SdkScreen::Box SdkScreen::DeclineButton(const glm::vec2& size) {
  const float u = Unit(size);
  return {{size.x * 0.12f, size.y * 0.80f - 100 * u}, {size.x * 0.88f, size.y * 0.80f - 30 * u}};
}

void SdkScreen::BeginFrame() {
  const std::optional<MobileAds::ShowingAd> ad = ads_.showing();
  const bool form = consent_.formShowing();
  // The layout's own design size, used when there is no Screen service.
  glm::vec2 size(540, 960);
  if (const Screen* screen = engine_.Service<Screen>())
    size = glm::vec2(static_cast<float>(screen->width), static_cast<float>(screen->height));
  if (!ad && !form) {
    // (-1, -1) stands for no press: it lies outside the buttons, so a later release alone cannot
    // hit one.
    pressedAt_ = glm::vec2(-1.0f);
    TakeBannerPresses(size);
    return;
  }
  // Drops a banner press that was under way when the ad or form came up, so that it cannot finish
  // as a banner click afterwards.
  pressedBanner_ = 0;
  // The pointer's origin is at the bottom-left, the layout's at the top-left.
  const glm::vec2 at(pointer_.position().x, size.y - pointer_.position().y);
  // Checked before the release, since a quick tap can go down and up within one frame.
  if (pointer_.wentDown()) pressedAt_ = at;
  if (pointer_.released()) {
    // A press counts only if it began and ended in the same box, so sliding off a form button
    // leaves the form unanswered.
    auto pressed = [&](const Box& box) { return box.Contains(pressedAt_) && box.Contains(at); };
    if (ad) {
      if (pressed(CloseButton(size))) {
        // Too early a press on the close button does nothing; in particular, it is not taken as a
        // click on the ad.
        if (ad->secondsUp >= ad->closableAfter) ads_.CloseAd();
      } else {
        ads_.ClickAd();
      }
    } else if (pressed(ConsentButton(size))) {
      consent_.Answer(true);
    } else if (pressed(DeclineButton(size))) {
      consent_.Answer(false);
    }
    pressedAt_ = glm::vec2(-1.0f);
  }
  // Consumed in every frame while an ad or form is up, pressed or not, so the game behind gets no
  // input.
  pointer_.Consume();
}

void SdkScreen::TakeBannerPresses(const glm::vec2& size) {
  // Not flipped as in BeginFrame, because BannerScreenBox also has its origin at the bottom-left.
  const glm::vec2 at = pointer_.position();
  // With id 0 this finds the first loaded banner under the pointer, otherwise only the banner with
  // that id. 0 also means none was found, so a banner's own id must not be 0.
  auto under = [&](int id) {
    for (const MobileAds::ShownBanner& banner : ads_.shownBanners())
      if (banner.loaded && (id == 0 || banner.id == id) &&
          BannerScreenBox(banner.size, banner.position, size).Contains(at))
        return banner.id;
    return 0;
  };
  if (pointer_.wentDown()) pressedBanner_ = under(0);
  if (pressedBanner_ == 0) return;
  // A press that began on a banner is the banner's until it is let go.
  if (pointer_.released()) {
    // The pointer must still be over the banner where the press began; letting go elsewhere, even
    // on another banner, is no click.
    if (under(pressedBanner_) != 0) ads_.ClickBanner(pressedBanner_);
    pressedBanner_ = 0;
  }
  // Also reached in the frame of the release, so the game does not see the end of a press it never
  // saw begin.
  pointer_.Consume();
}

// Later drawing covers earlier, so banners lie under a full-screen ad, and the form comes on top.
void SdkScreen::DrawOverlay(ImDrawList& list, const glm::vec2& windowSize) {
  for (const MobileAds::ShownBanner& banner : ads_.shownBanners())
    if (banner.loaded) DrawBanner(list, windowSize, banner);
  if (const std::optional<MobileAds::ShowingAd> ad = ads_.showing()) DrawAd(list, windowSize, *ad);
  if (consent_.formShowing()) DrawConsent(list, windowSize);
}

}  // namespace engine
