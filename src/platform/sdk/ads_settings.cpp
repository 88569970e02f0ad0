/*
 * Turns the text of the --ads option into settings laid over a base. ParseAdsSettings cuts the
 * text at commas and each item at its first equals sign, and Apply finds the field or outcome rule
 * the key names and checks the value. Items take effect from left to right on a copy, so a later
 * one overrides an earlier one, and the first fault ends the parse with an error in place of
 * settings.
 */
#include "platform/sdk/ads_settings.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/number_text.h"

namespace engine {

namespace {

constexpr AdFormat kFormats[] = {
    AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial,
    AdFormat::AppOpen,      AdFormat::Banner,   AdFormat::MediumRectangle};

// Yields nothing unless the whole text is one number in range: "5s" leaves a character over and is
// refused. The finite test matters for a NaN, which would pass both range comparisons.
std::optional<double> Seconds(std::string_view text) {
  double value = 0;
  const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value < 0 || value > 3600)
    return std::nullopt;
  return value;
}

std::optional<AdOutcome> OutcomeNamed(std::string_view name) {
  if (name == "fill") return AdOutcome::Fill;
  if (name == "nofill") return AdOutcome::NoFill;
  if (name == "error") return AdOutcome::LoadError;
  if (name == "showfail") return AdOutcome::ShowFailure;
  return std::nullopt;
}

// Without a dot, substr takes the whole key as the format. "rewarded.high" and "rewarded" pass;
// "rewarded." fails because its tier is empty.
bool IsRuleKey(std::string_view key) {
  const size_t dot = key.find('.');
  const std::string_view format = key.substr(0, dot);
  bool known = false;
  for (AdFormat f : kFormats) known = known || format == AdFormatName(f);
  if (!known) return false;
  if (dot == std::string_view::npos) return true;
  const std::string_view tier = key.substr(dot + 1);
  return tier == "high" || tier == "medium" || tier == "low";
}

Status Apply(AdsSettings& s, std::string_view key, std::string_view value) {
  auto bad = [&](std::string_view expected) {
    return Fail("--ads: " + std::string(key) + "=" + std::string(value) + ": expected " +
                std::string(expected));
  };
  // Sets the field only on an exact match with one of the two words; otherwise the field keeps its
  // value and the error names both.
  auto onOff = [&](bool& field, std::string_view on, std::string_view off) -> Status {
    if (value == on)
      field = true;
    else if (value == off)
      field = false;
    else
      return bad(std::string(on) + " or " + std::string(off));
    return {};
  };
  if (key == "fill") {
    // Seconds serves as the number parser here. It already refuses negative values, so only the
    // upper bound of 1 is left to check.
    const std::optional<double> p = Seconds(value);
    if (!p || *p > 1) return bad("a chance from 0 to 1");
    s.fillRate = *p;
    return {};
  }
  double* seconds = key == "latency"                ? &s.latencySeconds
                    : key == "init"                 ? &s.initSeconds
                    : key == "cap"                  ? &s.interstitialCapSeconds
                    : key == "interstitial-seconds" ? &s.interstitialSeconds
                    : key == "rewarded-seconds"     ? &s.rewardedSeconds
                                                    : nullptr;
  if (seconds) {
    const std::optional<double> v = Seconds(value);
    if (!v) return bad("seconds from 0 to 3600");
    *seconds = *v;
    return {};
  }
  if (key == "autoclose") return onOff(s.closeByItself, "on", "off");
  if (key == "adapter") return onOff(s.secondAdapterReady, "ready", "notready");
  if (key == "mobileads") return onOff(s.mainAdapterReady, "ready", "notready");
  if (IsRuleKey(key)) {
    std::vector<AdOutcome> outcomes;
    // For "fill+nofill", 11 characters long, the pieces start at 0 and 5, and start = 12 then ends
    // the loop. Because start may equal the size, an empty value or a trailing plus gives an empty
    // piece, which is refused, so a parsed rule has at least one outcome.
    for (size_t start = 0; start <= value.size();) {
      const size_t plus = std::min(value.find('+', start), value.size());
      const std::optional<AdOutcome> outcome = OutcomeNamed(value.substr(start, plus - start));
      if (!outcome) return bad("fill, nofill, error or showfail, joined by +");
      outcomes.push_back(*outcome);
      start = plus + 1;
    }
    // Replaces the whole list for this key, including one that came from the base, rather than
    // adding to it.
    s.outcomes[std::string(key)] = std::move(outcomes);
    return {};
  }
  return Fail("--ads: unknown setting \"" + std::string(key) +
              "\" (fill, latency, init, cap, interstitial-seconds, rewarded-seconds, autoclose, "
              "adapter, mobileads, or FORMAT[.TIER] with FORMAT one of interstitial, rewarded, "
              "rewardedinterstitial, appopen, banner, mrec and TIER high, medium or low)");
}

}  // namespace

AdsSettings AdsSettings::Window() {
  AdsSettings settings;
  settings.interstitialCapSeconds = 60;
  settings.closeByItself = false;
  return settings;
}

Result<AdsSettings> ParseAdsSettings(std::string_view text, const AdsSettings& base) {
  AdsSettings settings = base;
  if (text.empty()) return settings;
  // The comparison includes the end of the text, so "cap=5," yields a last, empty item at 6 and
  // fails as not KEY=VALUE. Wholly empty text has returned the base before this point.
  for (size_t start = 0; start <= text.size();) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, comma - start);
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos)
      return Fail("--ads: \"" + std::string(item) + "\" is not KEY=VALUE");
    if (Status applied = Apply(settings, item.substr(0, equals), item.substr(equals + 1)); !applied)
      return Error{applied.error()};
    start = comma + 1;
  }
  return settings;
}

}  // namespace engine
