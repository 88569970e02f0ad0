/*
 * Requests, shows, hides and tracks four kinds of banner ad, each through three tiers tried from
 * high to low. What differs between kinds sits in one constant table per kind, and the shared
 * steps read it: LoadBanner picks the tier, creates the view, binds its events and starts the
 * request. The results come back through HandOff to the handlers named in the table, where a
 * failure moves the kind one tier down and invokes the entries that ask again. The tier flags,
 * status, loaded flag and fallback lists of a kind carry the state between these steps, so a
 * handler acts just while its tier's flag is set. The Show and Hide methods work on the views that
 * the requests left in their fields.
 */
#include <exception>
#include <string>

#include "ads/admob_ads_manager.h"
#include "ads/admob_ga_helper.h"
#include "ads/logging.h"
#include "ads/preference_manager.h"
#include "platform/sdk/banner_view.h"
#include "platform/sdk/mobile_ads.h"

namespace {

// The numeric order matters: the values index each three-element table below, pick the letter out
// of "HML", and tier + 1 means the next tier to try after a failure.
constexpr int kHigh = 0, kMedium = 1, kLow = 2;

// The banner events come in blocks of the four kinds (small, adaptive, smart, medium), each of
// three tiers (high, medium, low): a kind's event of a tier is an offset from the block's first.
AdmobGAEvents EventOf(AdmobGAEvents first, int kind, int tier) {
  // For example, the adaptive kind (1) at the low tier (2) lands 3 * 1 + 2 = 5 places after the
  // block's first event.
  return static_cast<AdmobGAEvents>(static_cast<int>(first) + 3 * kind + tier);
}
// Distance between two events, not their count: a block of 4 * 3 = 12 events has a span of 11.
constexpr int Span(AdmobGAEvents first, AdmobGAEvents last) {
  return static_cast<int>(last) - static_cast<int>(first);
}
// These checks stop the build if an event is added to or taken out of a block, since EventOf would
// then return a neighbour's event. They compare just the two ends, so swapping events inside a
// block still compiles and has to be avoided by hand.
static_assert(Span(AdmobGAEvents::LoadSmallBanner_H_Ecpm, AdmobGAEvents::LoadMediumBanner_L_Ecpm) ==
              11);
static_assert(Span(AdmobGAEvents::ShowSmallBanner_H_Ecpm, AdmobGAEvents::ShowMediumBanner_L_Ecpm) ==
              11);
static_assert(Span(AdmobGAEvents::SmallBannerLoaded_H_Ecpm,
                   AdmobGAEvents::MediumBannerLoaded_L_Ecpm) == 11);
static_assert(Span(AdmobGAEvents::SmallBannerNoInventory_H_Ecpm,
                   AdmobGAEvents::MediumBannerNoInventory_L_Ecpm) == 11);
static_assert(Span(AdmobGAEvents::SmallBannerDisplayed_H_Ecpm,
                   AdmobGAEvents::MediumBannerDisplayed_L_Ecpm) == 11);
static_assert(Span(AdmobGAEvents::SmallBannerClosed_H_Ecpm,
                   AdmobGAEvents::MediumBannerClosed_L_Ecpm) == 11);
// Clicks have one event per kind and none per tier, so the four kinds span 3; BannerClicked adds
// the kind's index alone.
static_assert(Span(AdmobGAEvents::SmallBannerClicked, AdmobGAEvents::MediumBannerClicked) == 3);

// Sets the flag of the given tier and clears the other two in one pass, which keeps at most one
// tier current. The parameter is a reference to an array of exactly three pointers, so a shorter
// table does not compile.
void OnlyTier(bool* const (&tiers)[3], int tier) {
  for (int t = kHigh; t <= kLow; ++t) *tiers[t] = t == tier;
}

}  // namespace

// Describes one kind of banner for the shared steps. Views and handlers are member pointers,
// applied to whichever manager runs the step, while the status, tier flags and fallback lists are
// plain pointers to static state, so those are common to all managers. Arrays of three are indexed
// by tier.
struct AdmobAdsManager::BannerKind {
  using View = std::shared_ptr<engine::BannerView> AdmobAdsManager::*;
  using Operation = void (AdmobAdsManager::*)();
  using FailedHandler = void (AdmobAdsManager::*)(const engine::LoadAdError&);
  // What LoadBanner does before initialization: Required drops the request, Lazy starts the
  // initialization and drops the request, None goes on to the remaining tests.
  enum class InitTest { Required, Lazy, None };
  // The methods for one tier of a kind. They take no tier argument, so each tier needs its own
  // set, and the choice of row is what tells a handler which tier it serves.
  struct Handlers {
    Operation bind;
    Operation loaded;
    FailedHandler failed;
    Operation opened;
    Operation closed;
    Operation clicked;  // null: the kind handles no click
  };

  int index;         // its place in the analytics events: small, adaptive, smart, medium
  const char* word;  // in its debug lines
  // One field per tier, so a view of a higher tier can still be in its field after the kind has
  // moved down.
  View views[3];
  std::string AdmobId::*units[3];
  engine::AdSize size;
  // The position given to a new view; the Show methods set the caller's position afterwards.
  engine::AdPosition created;
  // Set for the kinds that must stay out of sight until a Show method is called: the view is
  // hidden right after its request starts.
  bool hiddenAfterRequest;
  // Chooses what happens to a view still in the field when a new request needs it: destroyed at
  // once if true, otherwise moved aside to replacedBannerViews unless its load failed.
  bool destroysReplacedView;
  InitTest initTest;
  // A function and not a pointer because the flag is static for the small and medium kinds but
  // belongs to the manager for the adaptive and smart ones.
  bool& (*loaded)(AdmobAdsManager&);
  AdLoadingStatus* status;
  // The status after a failed load. It must not be Loading, since LoadBanner refuses a request in
  // that state and the next tier would not be tried.
  AdLoadingStatus failedStatus;
  bool* tiers[3];
  // There are two lists for three tiers, because nothing comes before high. As a result
  // fallbacks[tier] is the list of the tier after it: index 0, read at the high tier, is the
  // medium list.
  Fallback* fallbacks[2];  // medium, low
  // The public request method of the kind. It is also half of the fallback entry, so Add and
  // Remove have to be given this same method to mean the same entry.
  Operation load;
  // Tells what the end of the chain does to the tier flags: true puts the kind back to high for
  // its next request, false leaves it at low.
  bool lowFailureReturnsToHigh;
  // The adaptive kind's own steps: a request first empties the events it adds to, and offline
  // it lets go of its high view and of every fallback entry.
  bool emptiesItsEvents;
  Handlers handlers[3];
  // Lines that differ from the standard ones, by tier; null for the standard line.
  const char* loadRequestLines[3];
  const char* loadedLines[3];
  const char* displayedLines[3];
  const char* closedLines[3];
  // Written at once when the high view's closed and clicked events arrive, before the hand-off.
  const char* closedAtOnce;
  const char* clickedAtOnce;

  // "QV >> Admob:smallBanner:LoadRequest_H_Ecpm"
  std::string Line(const char* step, int tier) const {
    // The tier picks one letter from "HML", so tier 1 gives "_M_Ecpm".
    return std::string("QV >> Admob:") + word + ":" + step + "_" + "HML"[tier] + "_Ecpm";
  }
  // A kind fills in just the tiers whose wording differs; a table left as {} holds three nulls and
  // so gives the standard line throughout.
  std::string LineOr(const char* const (&lines)[3], const char* step, int tier) const {
    return lines[tier] ? std::string(lines[tier]) : Line(step, tier);
  }
  // Checks high first, then medium, and takes low for everything else, so the result is a valid
  // index even when no flag is set.
  int CurrentTier() const { return *tiers[kHigh] ? kHigh : *tiers[kMedium] ? kMedium : kLow; }
};

// The plain case: a replaced view is kept aside, the view is not hidden after its request, and
// clicks have no handler. Its display mark, IsSBannerBeingDisplayed, is shared with the adaptive
// kind.
const AdmobAdsManager::BannerKind AdmobAdsManager::kSmallBanner{
    .index = 0,
    .word = "smallBanner",
    .views = {&AdmobAdsManager::SmallBanner_High_ECPM, &AdmobAdsManager::SmallBanner_Medium_ECPM,
              &AdmobAdsManager::SmallBanner_Low_ECPM},
    .units = {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
              &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM},
    .size = engine::AdSize::IABBanner(),
    .created = engine::AdPosition::Bottom,
    .hiddenAfterRequest = false,
    .destroysReplacedView = false,
    .initTest = BannerKind::InitTest::Required,
    .loaded = [](AdmobAdsManager&) -> bool& { return isSmallBannerLoaded; },
    .status = &smallBannerStatus,
    .failedStatus = AdLoadingStatus::NoInventory,
    .tiers = {&SmallBanner_High_Ecpm, &SmallBanner_Medium_Ecpm, &SmallBanner_LowEcpm},
    .fallbacks = {&SmallBannerMediumECPM, &SmallBannerLowEcpm},
    .load = &AdmobAdsManager::LoadSmallBanner,
    .lowFailureReturnsToHigh = false,
    .emptiesItsEvents = false,
    .handlers =
        {{&AdmobAdsManager::BindSmallBannerEvents, &AdmobAdsManager::SmallBanner_HandleOnAdLoaded,
          &AdmobAdsManager::SmallBanner_HandleOnAdFailedToLoad,
          &AdmobAdsManager::SmallBanner_HandleOnAdOpened,
          &AdmobAdsManager::SmallBanner_HandleOnAdClosed, nullptr},
         {&AdmobAdsManager::BindSmallBannerEvents2, &AdmobAdsManager::SmallBanner_HandleOnAdLoaded2,
          &AdmobAdsManager::SmallBanner_HandleOnAdFailedToLoad2,
          &AdmobAdsManager::SmallBanner_HandleOnAdOpened2,
          &AdmobAdsManager::SmallBanner_HandleOnAdClosed2, nullptr},
         {&AdmobAdsManager::BindSmallBannerEvents3, &AdmobAdsManager::SmallBanner_HandleOnAdLoaded3,
          &AdmobAdsManager::SmallBanner_HandleOnAdFailedToLoad3,
          &AdmobAdsManager::SmallBanner_HandleOnAdOpened3,
          &AdmobAdsManager::SmallBanner_HandleOnAdClosed3, nullptr}},
    .loadRequestLines = {},
    .loadedLines = {},
    .displayedLines = {},
    .closedLines = {},
    .closedAtOnce = nullptr,
    .clickedAtOnce = nullptr,
};

// The kind with the most steps of its own: it can start the initialization, empties its fallback
// lists before adding to them, and returns to the high tier after a low failure. The adaptive size
// is worked out once, with this table, and each request of the kind then uses that same size.
const AdmobAdsManager::BannerKind AdmobAdsManager::kSmallAdaptiveBanner{
    .index = 1,
    .word = "smallAdaptiveBanner",
    .views = {&AdmobAdsManager::SmallAdaptiveBannerhighEcpm,
              &AdmobAdsManager::SmallAdaptiveBannerMediumEcpm,
              &AdmobAdsManager::SmallAdaptiveBannerLowEcpm},
    .units = {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
              &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM},
    .size = engine::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(320),
    .created = engine::AdPosition::TopLeft,
    .hiddenAfterRequest = true,
    .destroysReplacedView = true,
    .initTest = BannerKind::InitTest::Lazy,
    .loaded = [](AdmobAdsManager& m) -> bool& { return m.isSmallAdaptiveBannerLoaded; },
    .status = &smallAdaptiveBannerStatus,
    .failedStatus = AdLoadingStatus::NoInventory,
    .tiers = {&smallAdaptiveBanner_High_Ecpm, &SmallAdaptiveBanner_Medium_Ecpm,
              &SmallAdaptiveBanner_Low_Ecpm},
    .fallbacks = {&SmallAdaptivebannerMediumEcpm, &SmallAdaptivebannerLowEcpm},
    .load = &AdmobAdsManager::LoadSmallAdaptiveBanner,
    .lowFailureReturnsToHigh = true,
    .emptiesItsEvents = true,
    .handlers = {{&AdmobAdsManager::BindSmallAdaptiveBannerEvents, &AdmobAdsManager::HandleAdLoaded,
                  &AdmobAdsManager::HandleAdFailedToLoad, &AdmobAdsManager::HandleAdOpened,
                  &AdmobAdsManager::HandleAdClosed, &AdmobAdsManager::HandleAdLeftApplication},
                 {&AdmobAdsManager::BindSmallAdaptiveBannerEvents2,
                  &AdmobAdsManager::HandleAdLoaded2, &AdmobAdsManager::HandleAdFailedToLoad2,
                  &AdmobAdsManager::HandleAdOpened2, &AdmobAdsManager::HandleAdClosed2,
                  &AdmobAdsManager::HandleAdLeftApplication2},
                 {&AdmobAdsManager::BindSmallAdaptiveBannerEvents3,
                  &AdmobAdsManager::HandleAdLoaded3, &AdmobAdsManager::HandleAdFailedToLoad3,
                  &AdmobAdsManager::HandleAdOpened3, &AdmobAdsManager::HandleAdClosed3,
                  &AdmobAdsManager::HandleAdLeftApplication3}},
    .loadRequestLines = {},
    .loadedLines = {},
    .displayedLines = {},
    .closedLines = {"QV >> Admob:smallAdaptiveBanner:Closed",
                    "QV >> Admob:smallAdaptiveBanner:Closed",
                    "QV >> Admob:smallAdaptiveBanner:Closed"},
    .closedAtOnce = nullptr,
    .clickedAtOnce = nullptr,
};

// The one kind whose request is not stopped by a missing initialization. It also has the lines
// written straight from the view's event, ahead of the hand-off, and several lines that differ
// from the standard wording.
const AdmobAdsManager::BannerKind AdmobAdsManager::kSmallSmartBanner{
    .index = 2,
    .word = "smallSmartBanner",
    .views = {&AdmobAdsManager::SmallSmartBannerHighEcpm,
              &AdmobAdsManager::SmallSmartBannermediumEcpm,
              &AdmobAdsManager::SmallSmartBannerLowEcpm},
    .units = {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
              &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM},
    .size = engine::AdSize::SmartBanner(),
    .created = engine::AdPosition::Top,
    .hiddenAfterRequest = true,
    .destroysReplacedView = true,
    .initTest = BannerKind::InitTest::None,
    .loaded = [](AdmobAdsManager& m) -> bool& { return m.isSmallSmartBannerLoaded; },
    .status = &smallSmartBannerStatus,
    .failedStatus = AdLoadingStatus::NoInventory,
    .tiers = {&SmallSmartBanner_High_Ecpm, &SmallSmartBanner_Medium_Ecpm,
              &SmallSmartBanner_Low_Ecpm},
    .fallbacks = {&SmallsmartBannermediumEcpm, &SmallsmartBannerLowEcpm},
    .load = &AdmobAdsManager::LoadSmallSmartBanner,
    .lowFailureReturnsToHigh = false,
    .emptiesItsEvents = false,
    .handlers = {{&AdmobAdsManager::BindSmallSmartBannerEvents,
                  &AdmobAdsManager::SmartBanner_HandleAdLoaded,
                  &AdmobAdsManager::SmartBanner_HandleAdFailedToLoad,
                  &AdmobAdsManager::SmartBanner_HandleAdOpened,
                  &AdmobAdsManager::SmartBanner_HandleAdClosed,
                  &AdmobAdsManager::SmartBanner_HandleAdLeftApplication},
                 {&AdmobAdsManager::BindSmallSmartBannerEvents2,
                  &AdmobAdsManager::SmartBanner_HandleAdLoaded2,
                  &AdmobAdsManager::SmartBanner_HandleAdFailedToLoad2,
                  &AdmobAdsManager::SmartBanner_HandleAdOpened2,
                  &AdmobAdsManager::SmartBanner_HandleAdClosed2,
                  &AdmobAdsManager::SmartBanner_HandleAdLeftApplication2},
                 {&AdmobAdsManager::BindSmallSmartBannerEvents3,
                  &AdmobAdsManager::SmartBanner_HandleAdLoaded3,
                  &AdmobAdsManager::SmartBanner_HandleAdFailedToLoad3,
                  &AdmobAdsManager::SmartBanner_HandleAdOpened3,
                  &AdmobAdsManager::SmartBanner_HandleAdClosed3,
                  &AdmobAdsManager::SmartBanner_HandleAdLeftApplication3}},
    .loadRequestLines = {"QV >> Admob:smallSmartBanner:LoadRequest", nullptr, nullptr},
    .loadedLines = {"QV >> Admob:smallSmartBanner:Loaded",
                    "QV >> Admob:smallSmartBanner:Loaded_M_Ecpm)",
                    "QV >> Admob:smallSmartBanner:Loaded_L_Ecpm)"},
    .displayedLines = {"QV >> Admob:smallSmartBanner:Displayed", nullptr, nullptr},
    .closedLines = {"QV >> Admob:smallSmartBanner:Closed", "QV >> Admob:smallSmartBanner:Closed",
                    "QV >> Admob:smallSmartBanner:Closed"},
    .closedAtOnce = "HandleAdClosed event received",
    .clickedAtOnce = "HandleAdLeftApplication event received",
};

// Uses its own three ad units, where the other kinds share one set, and is the one kind whose
// status after a failure is NotLoaded instead of NoInventory.
const AdmobAdsManager::BannerKind AdmobAdsManager::kMediumBanner{
    .index = 3,
    .word = "mediumBanner",
    .views = {&AdmobAdsManager::MediumBannerHighEcpm, &AdmobAdsManager::MediumBannerMediumEcpm,
              &AdmobAdsManager::MediumBannerLowEcpm},
    .units = {&AdmobId::ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM,
              &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
              &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM},
    .size = engine::AdSize::MediumRectangle(),
    .created = engine::AdPosition::Center,
    .hiddenAfterRequest = true,
    .destroysReplacedView = false,
    .initTest = BannerKind::InitTest::Required,
    .loaded = [](AdmobAdsManager&) -> bool& { return isMediumBannerLoaded; },
    .status = &mediumBannerStatus,
    .failedStatus = AdLoadingStatus::NotLoaded,
    .tiers = {&MediumBanner_High_Ecpm, &MediumBanner_Medium_Ecpm, &MediumBanner_Low_Ecpm},
    .fallbacks = {&MediumbannerMediumEcpm, &MediumbannerLowEcpm},
    .load = &AdmobAdsManager::LoadMediumBanner,
    .lowFailureReturnsToHigh = false,
    .emptiesItsEvents = false,
    .handlers = {{&AdmobAdsManager::BindMediumBannerEvents,
                  &AdmobAdsManager::MediumBanner_HandleOnAdLoaded,
                  &AdmobAdsManager::MediumBanner_HandleOnAdFailedToLoad,
                  &AdmobAdsManager::MediumBanner_HandleOnAdOpened,
                  &AdmobAdsManager::MediumBanner_HandleOnAdClosed, nullptr},
                 {&AdmobAdsManager::BindMediumBannerEvents2,
                  &AdmobAdsManager::MediumBanner_HandleOnAdLoaded2,
                  &AdmobAdsManager::MediumBanner_HandleOnAdFailedToLoad2,
                  &AdmobAdsManager::MediumBanner_HandleOnAdOpened2,
                  &AdmobAdsManager::MediumBanner_HandleOnAdClosed2, nullptr},
                 {&AdmobAdsManager::BindMediumBannerEvents3,
                  &AdmobAdsManager::MediumBanner_HandleOnAdLoaded3,
                  &AdmobAdsManager::MediumBanner_HandleOnAdFailedToLoad3,
                  &AdmobAdsManager::MediumBanner_HandleOnAdOpened3,
                  &AdmobAdsManager::MediumBanner_HandleOnAdClosed3, nullptr}},
    .loadRequestLines = {},
    .loadedLines = {},
    .displayedLines = {},
    .closedLines = {"QV >> Admob:mediumBanner:Closed", "QV >> Admob:mediumBanner:Closed",
                    "QV >> Admob:mediumBanner:Closed"},
    .closedAtOnce = nullptr,
    .clickedAtOnce = nullptr,
};

// --- load requests

void AdmobAdsManager::LoadSmallBanner() {
  // The load methods take no argument because their addresses are stored as Operation in the
  // tables and in the fallback entries. A fallback that is invoked therefore comes back in here
  // and reads the current tier afresh.
  LoadBanner(kSmallBanner);
}

void AdmobAdsManager::LoadMediumBanner() {
  LoadBanner(kMediumBanner);
}

void AdmobAdsManager::LoadSmallAdaptiveBanner() {
  LoadBanner(kSmallAdaptiveBanner);
}

void AdmobAdsManager::LoadSmallSmartBanner() {
  LoadBanner(kSmallSmartBanner);
}

// Makes one request at the kind's current tier. The steps run in a fixed order: tests, fallback
// entry, analytics, view, events, request. It does not loop over the tiers; the step down happens
// later, when BannerFailedToLoad moves the flag and invokes the entry registered here.
void AdmobAdsManager::LoadBanner(const BannerKind& kind) {
  if (!isAdmobInitialized) {
    if (kind.initTest == BannerKind::InitTest::Lazy) {
      // The request itself is not remembered here; this call just starts the initialization and
      // returns.
      LazyInit(true);
      return;
    }
    if (kind.initTest == BannerKind::InitTest::Required) return;
  }
  // No banner step sets Loading, so that test never stops a request; it is kept all the same.
  if (!PreferenceManager::GetAdsStatus() || kind.loaded(*this) ||
      *kind.status == AdLoadingStatus::Loading || adsStatus == AdType::NOAds)
    return;
  // Tested after the flags, so an offline request leaves the status and the tier as they were.
  if (!Online()) {
    if (kind.emptiesItsEvents) {
      Logging::Log("QV >> Admob: smallAdaptiveBanner:LoadRequest_NoInternet");
      // The view is moved, not destroyed: the field becomes null, so the adaptive kind has no high
      // view to show, while replacedBannerViews keeps the object alive.
      if (std::shared_ptr<engine::BannerView>& high = this->*kind.views[kHigh])
        replacedBannerViews.push_back(std::move(high));
      kind.fallbacks[0]->RemoveAll();
      kind.fallbacks[1]->RemoveAll();
    }
    return;
  }
  // Read once and used for the whole request, so the line, the event, the ad unit and the handlers
  // all belong to the same tier.
  const int tier = kind.CurrentTier();
  Logging::Log(kind.LineOr(kind.loadRequestLines, "LoadRequest", tier));
  const Fallback::Entry self{this, kind.load};
  // Registers this request in the list of the next tier before the ad is asked for, so that a
  // failure finds it there. High adds to the medium list, medium adds to the low list, and low
  // adds nothing because no tier follows.
  if (tier == kHigh) {
    // Emptying before Add leaves a single entry, so a second request made before the first one's
    // result does not make the fallback ask twice. The low list is cleared too, as the chain
    // starts again from the top.
    if (kind.emptiesItsEvents) {
      kind.fallbacks[0]->RemoveAll();
      kind.fallbacks[1]->RemoveAll();
    }
    kind.fallbacks[0]->Add(self);
  } else if (tier == kMedium) {
    // Just the low list is touched here. When this request comes from the medium list being
    // invoked, that list must not be emptied under the call.
    if (kind.emptiesItsEvents) kind.fallbacks[1]->RemoveAll();
    kind.fallbacks[1]->Add(self);
  }
  // Sent before the SDK object is fetched, so the event counts requests made here, including one
  // that ends at the next test.
  AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::LoadSmallBanner_H_Ecpm, kind.index, tier));

  engine::MobileAds* ads = Ads();
  if (!ads) return;
  // A reference to the field itself, so the assignment below replaces the view that the bind step
  // and the Show methods read.
  std::shared_ptr<engine::BannerView>& view = this->*kind.views[tier];
  if (view) {
    if (kind.destroysReplacedView) {
      view->Destroy();
    } else {
      // Of the views put out of their field only those that have or may yet get an ad are
      // kept: a failed one shows nothing and never will, and a run without fill makes one at
      // every request.
      std::erase_if(replacedBannerViews, [](const std::shared_ptr<engine::BannerView>& replaced) {
        // The list is pruned here, each time such a kind replaces a view, which keeps it from
        // growing with failed ones. It is shared by the kinds, so failed views of another kind are
        // dropped too.
        return replaced->loadFailed();
      });
      // Copies the shared pointer, so the old view outlives the assignment to its field below.
      if (!view->loadFailed()) replacedBannerViews.push_back(view);
    }
  }
  // The new view has to be in its field before the bind step, because BindBanner takes no view and
  // looks it up there.
  view = std::make_shared<engine::BannerView>(*ads, ADMOB_ID.*kind.units[tier], kind.size,
                                              kind.created);
  (this->*kind.handlers[tier].bind)();
  // Comes after the handlers are attached, so that no result of this request can arrive with
  // nobody listening.
  view->LoadAd(engine::AdRequest::Builder().Build());
  if (kind.hiddenAfterRequest) view->Hide();
}

// Throws away the adaptive views of all three tiers and asks again. The loaded flag has to be
// cleared before the last call, or LoadBanner would return at once. The tier flags are not
// touched, so a kind that had moved down to medium asks at medium again.
void AdmobAdsManager::RefreshSmallAdaptiveBannerLoad() {
  HideSmallAdaptiveBanner();
  // Covers each tier and not just the current one, since a view of an earlier tier may remain in
  // its field.
  for (BannerKind::View field : kSmallAdaptiveBanner.views) {
    if (std::shared_ptr<engine::BannerView>& view = this->*field) {
      view->Destroy();
      view.reset();
    }
  }
  SmallAdaptivebannerMediumEcpm.RemoveAll();
  SmallAdaptivebannerLowEcpm.RemoveAll();
  isSmallAdaptiveBannerLoaded = false;
  LoadSmallAdaptiveBanner();
}

// --- show and hide

void AdmobAdsManager::ShowBannerOfTier(const BannerKind& kind, bool& displayed,
                                       engine::AdPosition position,
                                       const char* const (&missingLines)[3]) {
  // Shared by the small and medium kinds. It goes by whether the current tier has a view: if so,
  // it sets the caller's display mark and shows the view at the given position; if not, it writes
  // the tier's line and asks for a load, leaving the mark alone.
  const int tier = kind.CurrentTier();
  Logging::Log(kind.Line("ShowCall", tier));
  AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::ShowSmallBanner_H_Ecpm, kind.index, tier));
  if (const std::shared_ptr<engine::BannerView>& view = this->*kind.views[tier]) {
    displayed = true;
    Logging::Log(kind.Line("WillDisplay", tier));
    view->Hide();
    view->Show();
    view->SetPosition(position);
    return;
  }
  Logging::Log(missingLines[tier]);
  (this->*kind.load)();
}

void AdmobAdsManager::ShowSmallBanner(engine::AdPosition position) {
  // Outside the catch: a failure here reaches the caller's own.
  hideSmallBanner();
  try {
    if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized || !isAdmobBannerInitialized)
      return;
    // The lines are in tier order: high, medium, low. The mark is passed by reference, so it
    // changes just when there is a view to show.
    ShowBannerOfTier(kSmallBanner, IsSBannerBeingDisplayed, position,
                     {"QV >> SmallBanner_High_Ecpm Null", "QV >> SmallBanner_Medium_Ecpm Null",
                      "QV >> SmallBanner_LowEcpm Null"});
  } catch (const std::exception& e) {
    Logging::Log(std::string("Small Banner Error: ") + e.what());
  }
}

void AdmobAdsManager::ShowMediumBanner(engine::AdPosition position) {
  try {
    if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized || !isAdmobBannerInitialized)
      return;
    ShowBannerOfTier(kMediumBanner, isMBannerBeingDisplayed, position,
                     {"QV >> MediumBanner_High_Ecpm Null", "QV >> MediumBanner_Medium_Ecpm Null",
                      "QV >> Admob:mediumBanner:AdNotLoaded"});
  } catch (const std::exception& e) {
    Logging::Log(std::string("Medium Banner Error: ") + e.what());
  }
}

// Differs from the other Show methods in two ways: it needs IsSmallAdaptiveBannerReady as well as
// a view, and it starts the initialization when that has not happened yet.
void AdmobAdsManager::ShowSmallAdaptiveBanner(engine::AdPosition position) {
  try {
    const bool adsOn = PreferenceManager::GetAdsStatus();
    // Three cases follow. With ads on and initialization done, the banner is shown or requested.
    // With ads off and initialization done, nothing happens. Without initialization, LazyInit is
    // called whatever the ads status is.
    if (adsOn && isAdmobInitialized) {
      // The small banner and the adaptive one share the display mark: one at a time.
      if (!isAdmobBannerInitialized || IsSBannerBeingDisplayed) return;
      const BannerKind& kind = kSmallAdaptiveBanner;
      const int tier = kind.CurrentTier();
      Logging::Log(kind.Line("ShowCall", tier));
      AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::ShowSmallBanner_H_Ecpm, kind.index, tier));
      const std::shared_ptr<engine::BannerView>& view = this->*kind.views[tier];
      // A view exists from the moment of its request, so its presence alone does not mean that an
      // ad has arrived.
      if (view && IsSmallAdaptiveBannerReady()) {
        Logging::Log(kind.Line("WillDisplay", tier));
        IsSBannerBeingDisplayed = true;
        view->Hide();
        view->Show();
        view->SetPosition(position);
      } else {
        Logging::Log(tier == kLow ? "QV >> Admob:smallAdaptiveBanner:AdNotLoaded_L_Ecpm"
                                  : "QV >> Admob:smallAdaptiveBanner:AdNotLoaded");
        LoadSmallAdaptiveBanner();
      }
      return;
    }
    if (!adsOn && isAdmobInitialized) return;
    LazyInit(true);
  } catch (const std::exception& e) {
    Logging::Log(std::string("Small Adaptive Banner Error: ") + e.what());
  }
}

// Keeps no display mark, so it can be called again while shown and just moves the banner to the
// new position. A missing view leads to a request at the low tier alone; at high or medium the
// call ends after its ShowCall line and event.
void AdmobAdsManager::ShowSmallSmartBanner(engine::AdPosition position) {
  try {
    if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized || !isAdmobBannerInitialized)
      return;
    const BannerKind& kind = kSmallSmartBanner;
    const int tier = kind.CurrentTier();
    Logging::Log(kind.Line("ShowCall", tier));
    AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::ShowSmallBanner_H_Ecpm, kind.index, tier));
    if (const std::shared_ptr<engine::BannerView>& view = this->*kind.views[tier]) {
      Logging::Log(kind.Line("WillDisplay", tier));
      view->Hide();
      view->Show();
      view->SetPosition(position);
    } else if (tier == kLow) {
      Logging::Log("QV >> Admob:smallSmartBanner:AdNotLoaded");
      LoadSmallSmartBanner();
    }
  } catch (const std::exception& e) {
    Logging::Log(std::string("Small Smart Banner Error: ") + e.what());
  }
}

void AdmobAdsManager::HideSmallBannerEvent() {
  // Written before the loop, which clears the mark that this test reads.
  if (IsSBannerBeingDisplayed) Logging::Log("QV >> Admob:smallBanner:Hide");
  // Hides the views of all three tiers, because the current tier may have changed since a view was
  // shown. The mark is cleared just when a view exists.
  for (BannerKind::View field : kSmallBanner.views) {
    if (const std::shared_ptr<engine::BannerView>& view = this->*field) {
      view->Hide();
      IsSBannerBeingDisplayed = false;
    }
  }
}

void AdmobAdsManager::HideSmallAdaptiveBannerEvent() {
  // The mark is the one the small banner uses, so this line can also be written while that banner
  // is the one on display.
  if (IsSBannerBeingDisplayed) Logging::Log("QV >> Admob:smallAdaptiveBanner:Hide");
  for (BannerKind::View field : kSmallAdaptiveBanner.views) {
    if (const std::shared_ptr<engine::BannerView>& view = this->*field) {
      view->Hide();
      IsSBannerBeingDisplayed = false;
    }
  }
}

// Works on the current tier's view alone and has no mark to clear; its line is written on each
// call, even when there is no view.
void AdmobAdsManager::HideSmallSmartBannerEvent() {
  Logging::Log("QV >> Admob:smallSmartBanner:Hide");
  const BannerKind& kind = kSmallSmartBanner;
  if (const std::shared_ptr<engine::BannerView>& view = this->*kind.views[kind.CurrentTier()])
    view->Hide();
}

// The medium banner has a mark of its own, so hiding it does not affect the small and adaptive
// kinds.
void AdmobAdsManager::HideMediumBannerEvent() {
  Logging::Log("QV >> Admob:mediumBanner:Hide");
  for (BannerKind::View field : kMediumBanner.views) {
    if (const std::shared_ptr<engine::BannerView>& view = this->*field) {
      isMBannerBeingDisplayed = false;
      view->Hide();
    }
  }
}

// --- the views' events, handed off to the game thread

void AdmobAdsManager::BindBanner(const BannerKind& kind, int tier) {
  // Dereferences the field without a test, so it may run just after LoadBanner has put a view
  // there. The handlers go to this view object; a view created later has to be bound again.
  engine::BannerView& view = *(this->*kind.views[tier]);
  // The lambdas below capture h by value, so each holds its own copy of the handler pointers and
  // does not depend on this reference after the method returns. They capture the manager as a bare
  // pointer, which keeps nothing alive.
  const BannerKind::Handlers& h = kind.handlers[tier];
  view.OnBannerAdLoaded += [this, h] { HandOff([this, h] { (this->*h.loaded)(); }); };
  // The error is taken by value and copied into the inner lambda, because the handler runs later,
  // when the event's own argument may be gone.
  view.OnBannerAdLoadFailed +=
      [this, h](engine::LoadAdError e) { HandOff([this, h, e] { (this->*h.failed)(e); }); };
  view.OnAdFullScreenContentOpened += [this, h] { HandOff([this, h] { (this->*h.opened)(); }); };
  // Just the high view writes such a line. The pointer can be captured as it is because it refers
  // to a string literal, which lives as long as the program.
  const char* closedAtOnce = tier == kHigh ? kind.closedAtOnce : nullptr;
  view.OnAdFullScreenContentClosed += [this, h, closedAtOnce] {
    if (closedAtOnce) Logging::Log(closedAtOnce);
    HandOff([this, h] { (this->*h.closed)(); });
  };
  // Kinds without a click handler get no subscription at all; calling through the null member
  // pointer would be undefined.
  if (!h.clicked) return;
  const char* clickedAtOnce = tier == kHigh ? kind.clickedAtOnce : nullptr;
  view.OnAdClicked += [this, h, clickedAtOnce] {
    if (clickedAtOnce) Logging::Log(clickedAtOnce);
    HandOff([this, h] { (this->*h.clicked)(); });
  };
}

// Marks the kind as loaded, which makes LoadBanner turn down further requests until the flag is
// cleared by a failure or a refresh.
void AdmobAdsManager::BannerLoaded(const BannerKind& kind, int tier) {
  // An event counts just while its tier is current. If the high view reports after the kind has
  // moved down to medium, the report is dropped and the medium request's state stays intact. The
  // other handlers below start with the same test.
  if (!*kind.tiers[tier]) return;
  *kind.status = AdLoadingStatus::Loaded;
  Logging::Log(kind.LineOr(kind.loadedLines, "Loaded", tier));
  AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::SmallBannerLoaded_H_Ecpm, kind.index, tier));
  kind.loaded(*this) = true;
  // Takes back the entry LoadBanner registered, as the next tier is no longer needed. At high (0)
  // this is the medium list, at medium (1) the low list; low has no list, and index 2 would be
  // past the end.
  if (tier != kLow) kind.fallbacks[tier]->Remove({this, kind.load});
}

// Records the failure and steps down one tier. Example: the high request fails, the medium flag is
// set, the medium list is invoked, and LoadBanner runs again, now reading medium and registering
// itself in the low list. If that fails too, low is tried, and a low failure ends the chain.
void AdmobAdsManager::BannerFailedToLoad(const BannerKind& kind, int tier,
                                         const engine::LoadAdError& error) {
  if (!*kind.tiers[tier]) return;
  *kind.status = kind.failedStatus;
  Logging::Log(kind.Line("NoInventory", tier) + " :: " + error.GetMessage());
  AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::SmallBannerNoInventory_H_Ecpm, kind.index, tier));
  // Must be cleared before the entries are invoked, since LoadBanner returns early while it is
  // set.
  kind.loaded(*this) = false;
  if (tier == kLow) {
    // Only the flag moves back; no request is made here, so the high tier is tried at the next
    // call from outside.
    if (kind.lowFailureReturnsToHigh) OnlyTier(kind.tiers, kHigh);
    return;
  }
  // The flag has to move before Invoke: LoadBanner reads the tier from the flags and would
  // otherwise ask at the failed tier again. Low has already returned, so tier + 1 is at most 2.
  OnlyTier(kind.tiers, tier + 1);
  // The next tier's event: each entry asks again once, at the new tier.
  if (Fallback& next = *kind.fallbacks[tier]; next.size() > 0) next.Invoke();
}

// Reports the opening and takes the fallback entry out of the next tier's list, as BannerLoaded
// does. The status and the loaded flag stay as they are.
void AdmobAdsManager::BannerOpened(const BannerKind& kind, int tier) {
  if (!*kind.tiers[tier]) return;
  Logging::Log(kind.LineOr(kind.displayedLines, "Displayed", tier));
  AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::SmallBannerDisplayed_H_Ecpm, kind.index, tier));
  if (tier != kLow) kind.fallbacks[tier]->Remove({this, kind.load});
}

// Changes neither the loaded flag nor the display mark, so a closed banner still counts as loaded
// for LoadBanner.
void AdmobAdsManager::BannerClosed(const BannerKind& kind, int tier) {
  if (!*kind.tiers[tier]) return;
  Logging::Log(kind.LineOr(kind.closedLines, "Closed", tier));
  AdmobGA_Helper::GA_Log(EventOf(AdmobGAEvents::SmallBannerClosed_H_Ecpm, kind.index, tier));
  if (tier != kLow) kind.fallbacks[tier]->Remove({this, kind.load});
}

// Reached by the adaptive and smart kinds alone, as the other two have a null click handler. The
// line and the event name no tier.
void AdmobAdsManager::BannerClicked(const BannerKind& kind, int tier) {
  if (!*kind.tiers[tier]) return;
  Logging::Log(std::string("QV >> Admob:") + kind.word + ":Clicked");
  // The smart kind, for example, has index 2 and so uses the event two places after
  // SmallBannerClicked.
  AdmobGA_Helper::GA_Log(
      static_cast<AdmobGAEvents>(static_cast<int>(AdmobGAEvents::SmallBannerClicked) + kind.index));
  if (tier != kLow) kind.fallbacks[tier]->Remove({this, kind.load});
}

// LoadBanner calls these through the bind pointer of the tier's row, which takes no argument, so
// each one fixes a kind and a tier. In the names here and below, no digit means high, 2 means
// medium and 3 means low.
void AdmobAdsManager::BindSmallBannerEvents() {
  BindBanner(kSmallBanner, kHigh);
}
void AdmobAdsManager::BindSmallBannerEvents2() {
  BindBanner(kSmallBanner, kMedium);
}
void AdmobAdsManager::BindSmallBannerEvents3() {
  BindBanner(kSmallBanner, kLow);
}
void AdmobAdsManager::BindSmallAdaptiveBannerEvents() {
  BindBanner(kSmallAdaptiveBanner, kHigh);
}
void AdmobAdsManager::BindSmallAdaptiveBannerEvents2() {
  BindBanner(kSmallAdaptiveBanner, kMedium);
}
void AdmobAdsManager::BindSmallAdaptiveBannerEvents3() {
  BindBanner(kSmallAdaptiveBanner, kLow);
}
void AdmobAdsManager::BindSmallSmartBannerEvents() {
  BindBanner(kSmallSmartBanner, kHigh);
}
void AdmobAdsManager::BindSmallSmartBannerEvents2() {
  BindBanner(kSmallSmartBanner, kMedium);
}
void AdmobAdsManager::BindSmallSmartBannerEvents3() {
  BindBanner(kSmallSmartBanner, kLow);
}
void AdmobAdsManager::BindMediumBannerEvents() {
  BindBanner(kMediumBanner, kHigh);
}
void AdmobAdsManager::BindMediumBannerEvents2() {
  BindBanner(kMediumBanner, kMedium);
}
void AdmobAdsManager::BindMediumBannerEvents3() {
  BindBanner(kMediumBanner, kLow);
}

// The small banner's handlers, reached through its table once HandOff runs them. Each passes on
// its own fixed tier, which the shared step compares with the current one; a wrong constant here
// would make it test another tier's flag.
void AdmobAdsManager::SmallBanner_HandleOnAdLoaded() {
  BannerLoaded(kSmallBanner, kHigh);
}
void AdmobAdsManager::SmallBanner_HandleOnAdLoaded2() {
  BannerLoaded(kSmallBanner, kMedium);
}
void AdmobAdsManager::SmallBanner_HandleOnAdLoaded3() {
  BannerLoaded(kSmallBanner, kLow);
}
void AdmobAdsManager::SmallBanner_HandleOnAdFailedToLoad(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallBanner, kHigh, error);
}
void AdmobAdsManager::SmallBanner_HandleOnAdFailedToLoad2(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallBanner, kMedium, error);
}
void AdmobAdsManager::SmallBanner_HandleOnAdFailedToLoad3(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallBanner, kLow, error);
}
void AdmobAdsManager::SmallBanner_HandleOnAdOpened() {
  BannerOpened(kSmallBanner, kHigh);
}
void AdmobAdsManager::SmallBanner_HandleOnAdOpened2() {
  BannerOpened(kSmallBanner, kMedium);
}
void AdmobAdsManager::SmallBanner_HandleOnAdOpened3() {
  BannerOpened(kSmallBanner, kLow);
}
void AdmobAdsManager::SmallBanner_HandleOnAdClosed() {
  BannerClosed(kSmallBanner, kHigh);
}
void AdmobAdsManager::SmallBanner_HandleOnAdClosed2() {
  BannerClosed(kSmallBanner, kMedium);
}
void AdmobAdsManager::SmallBanner_HandleOnAdClosed3() {
  BannerClosed(kSmallBanner, kLow);
}

// The handlers without a prefix belong to the adaptive kind.
void AdmobAdsManager::HandleAdLoaded() {
  BannerLoaded(kSmallAdaptiveBanner, kHigh);
}
void AdmobAdsManager::HandleAdLoaded2() {
  BannerLoaded(kSmallAdaptiveBanner, kMedium);
}
void AdmobAdsManager::HandleAdLoaded3() {
  BannerLoaded(kSmallAdaptiveBanner, kLow);
}
void AdmobAdsManager::HandleAdFailedToLoad(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallAdaptiveBanner, kHigh, error);
}
void AdmobAdsManager::HandleAdFailedToLoad2(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallAdaptiveBanner, kMedium, error);
}
void AdmobAdsManager::HandleAdFailedToLoad3(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallAdaptiveBanner, kLow, error);
}
void AdmobAdsManager::HandleAdOpened() {
  BannerOpened(kSmallAdaptiveBanner, kHigh);
}
void AdmobAdsManager::HandleAdOpened2() {
  BannerOpened(kSmallAdaptiveBanner, kMedium);
}
void AdmobAdsManager::HandleAdOpened3() {
  BannerOpened(kSmallAdaptiveBanner, kLow);
}
void AdmobAdsManager::HandleAdClosed() {
  BannerClosed(kSmallAdaptiveBanner, kHigh);
}
void AdmobAdsManager::HandleAdClosed2() {
  BannerClosed(kSmallAdaptiveBanner, kMedium);
}
void AdmobAdsManager::HandleAdClosed3() {
  BannerClosed(kSmallAdaptiveBanner, kLow);
}
// The adaptive table stores these in its clicked slot, so they run on the view's OnAdClicked
// event.
void AdmobAdsManager::HandleAdLeftApplication() {
  BannerClicked(kSmallAdaptiveBanner, kHigh);
}
void AdmobAdsManager::HandleAdLeftApplication2() {
  BannerClicked(kSmallAdaptiveBanner, kMedium);
}
void AdmobAdsManager::HandleAdLeftApplication3() {
  BannerClicked(kSmallAdaptiveBanner, kLow);
}

// The smart banner's handlers, with the same pattern of kind and tier.
void AdmobAdsManager::SmartBanner_HandleAdLoaded() {
  BannerLoaded(kSmallSmartBanner, kHigh);
}
void AdmobAdsManager::SmartBanner_HandleAdLoaded2() {
  BannerLoaded(kSmallSmartBanner, kMedium);
}
void AdmobAdsManager::SmartBanner_HandleAdLoaded3() {
  BannerLoaded(kSmallSmartBanner, kLow);
}
void AdmobAdsManager::SmartBanner_HandleAdFailedToLoad(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallSmartBanner, kHigh, error);
}
void AdmobAdsManager::SmartBanner_HandleAdFailedToLoad2(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallSmartBanner, kMedium, error);
}
void AdmobAdsManager::SmartBanner_HandleAdFailedToLoad3(const engine::LoadAdError& error) {
  BannerFailedToLoad(kSmallSmartBanner, kLow, error);
}
void AdmobAdsManager::SmartBanner_HandleAdOpened() {
  BannerOpened(kSmallSmartBanner, kHigh);
}
void AdmobAdsManager::SmartBanner_HandleAdOpened2() {
  BannerOpened(kSmallSmartBanner, kMedium);
}
void AdmobAdsManager::SmartBanner_HandleAdOpened3() {
  BannerOpened(kSmallSmartBanner, kLow);
}
void AdmobAdsManager::SmartBanner_HandleAdClosed() {
  BannerClosed(kSmallSmartBanner, kHigh);
}
void AdmobAdsManager::SmartBanner_HandleAdClosed2() {
  BannerClosed(kSmallSmartBanner, kMedium);
}
void AdmobAdsManager::SmartBanner_HandleAdClosed3() {
  BannerClosed(kSmallSmartBanner, kLow);
}
// As with the adaptive kind, these are the click handlers. For the high view, the clickedAtOnce
// line has been written before this runs.
void AdmobAdsManager::SmartBanner_HandleAdLeftApplication() {
  BannerClicked(kSmallSmartBanner, kHigh);
}
void AdmobAdsManager::SmartBanner_HandleAdLeftApplication2() {
  BannerClicked(kSmallSmartBanner, kMedium);
}
void AdmobAdsManager::SmartBanner_HandleAdLeftApplication3() {
  BannerClicked(kSmallSmartBanner, kLow);
}

// The medium banner's handlers. Medium names the kind here, not the tier: the digit at the end
// still chooses the tier, so the method without a digit serves the high one.
void AdmobAdsManager::MediumBanner_HandleOnAdLoaded() {
  BannerLoaded(kMediumBanner, kHigh);
}
void AdmobAdsManager::MediumBanner_HandleOnAdLoaded2() {
  BannerLoaded(kMediumBanner, kMedium);
}
void AdmobAdsManager::MediumBanner_HandleOnAdLoaded3() {
  BannerLoaded(kMediumBanner, kLow);
}
void AdmobAdsManager::MediumBanner_HandleOnAdFailedToLoad(const engine::LoadAdError& error) {
  BannerFailedToLoad(kMediumBanner, kHigh, error);
}
void AdmobAdsManager::MediumBanner_HandleOnAdFailedToLoad2(const engine::LoadAdError& error) {
  BannerFailedToLoad(kMediumBanner, kMedium, error);
}
void AdmobAdsManager::MediumBanner_HandleOnAdFailedToLoad3(const engine::LoadAdError& error) {
  BannerFailedToLoad(kMediumBanner, kLow, error);
}
void AdmobAdsManager::MediumBanner_HandleOnAdOpened() {
  BannerOpened(kMediumBanner, kHigh);
}
void AdmobAdsManager::MediumBanner_HandleOnAdOpened2() {
  BannerOpened(kMediumBanner, kMedium);
}
void AdmobAdsManager::MediumBanner_HandleOnAdOpened3() {
  BannerOpened(kMediumBanner, kLow);
}
void AdmobAdsManager::MediumBanner_HandleOnAdClosed() {
  BannerClosed(kMediumBanner, kHigh);
}
void AdmobAdsManager::MediumBanner_HandleOnAdClosed2() {
  BannerClosed(kMediumBanner, kMedium);
}
void AdmobAdsManager::MediumBanner_HandleOnAdClosed3() {
  BannerClosed(kMediumBanner, kLow);
}
