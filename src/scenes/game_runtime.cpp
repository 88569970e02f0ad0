/*
 * Owns the engine and the services around it, and wires them together for a run. The constructor
 * provides the services, adds the systems in the order they must see a frame, registers the script
 * commands, sets up the ads and last checks that no required service is missing; after that Step
 * moves the game on by one frame. Each script command pairs a check of its arguments with an
 * action, and the action relies on the check having passed.
 */
#include "scenes/game_runtime.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "ads/ad_unit_tiers.h"
#include "ads/admob_ads_manager.h"
#include "ads/ads_config.h"
#include "global/required_services.h"
#include "platform/core/log.h"
#include "platform/ui/banner_layout.h"
#include "scenes/component_types.h"
#include "scenes/game_points.h"

namespace scenes {

namespace {

// The banner views on the screen, where they are drawn.
std::vector<engine::ScreenBanner> ShownBanners(const engine::MobileAds& ads,
                                               const glm::vec2& size) {
  // Boxes are worked out for `size`, so it must be the screen size the dump itself uses. Banners
  // still loading are listed too, with their loaded flag false.
  std::vector<engine::ScreenBanner> banners;
  for (const engine::MobileAds::ShownBanner& b : ads.shownBanners())
    banners.push_back({b.unitId, engine::BannerScreenBox(b.size, b.position, size), b.loaded});
  return banners;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here: registry,
// meshes, textures and assets must be declared before engine, whose scene list is made from them.
// The audio device is taken over, while clips stays the caller's and must outlive the runtime.
GameRuntime::GameRuntime(std::unique_ptr<engine::AudioDevice> audio, engine::ClipLibrary& clips,
                         const engine::SceneCatalog& scenes,
                         const engine::DeviceSettings& deviceSettings)
    : audioDevice(std::move(audio)),
      device(deviceSettings),
      registry(MakeComponentRegistry()),
      assets(meshes, textures, &clips),
      engine(scenes.MakeSceneList(registry, assets)),
      windowed_(deviceSettings.windowed) {
  // Preparing textures and keeping them on disk are for windowed runs; without a default directory
  // the disk is left out.
  assets.prepareTextures = windowed_;
  if (const auto dir = engine::TextureDiskCache::DefaultDir(); dir && windowed_)
    textures.UseDisk(*dir);
  // A run starts with no ad loaded and every waterfall at its high tier.
  AdmobAdsManager::ResetRunState();
  // Each service is provided as the type in angle brackets, whatever the member's own class.
  engine.Provide<engine::Screen>(screen);
  engine.Provide<engine::AudioDevice>(*audioDevice);
  engine.Provide<engine::ClipLibrary>(clips);
  engine.Provide<engine::Haptics>(haptics);
  engine.Provide<engine::Analytics>(analytics);
  engine.Provide<engine::Device>(device);
  engine.Provide<engine::GraphicsQuality>(quality);
  engine.Provide<engine::RenderResolution>(resolution);
  engine.Provide<engine::PhysicsWorld>(physics);
  engine.Provide<engine::Pointer>(pointer);
  engine.Provide<engine::BackKey>(backKey);
  engine.Provide<engine::PointerScript>(gestures);
  engine.Provide<engine::UiSystem>(ui);
  engine.Provide<engine::MobileAds>(ads);
  engine.Provide<engine::ConsentInformation>(consent);
  // Scripted input is fed before the pointer settles its frame; the UI reads the settled one.
  engine.AddSystem(script);
  // The SDKs deliver after the script, so a scripted close or answer is taken in its frame.
  engine.AddSystem(ads);
  engine.AddSystem(consent);
  engine.AddSystem(gestures);
  engine.AddSystem(pointer);
  engine.AddSystem(backKey);
  // An ad or the consent form over the game takes the pointer before the UI and the game see it.
  engine.AddSystem(sdkScreen);
  engine.AddSystem(ui);
  // Physics is added last, after the frame's input and UI.
  engine.AddSystem(physics);
  // This lambda and the ones below capture `this`, so the runtime must stay at one address.
  gestures.SetPressResolver([this](std::string_view path) { return ui.PressPoint(path); });
  RegisterScriptCommands();
  RegisterSdkCommands();
  // Asked at each check, so the ads follow the device's state instead of the one at start-up.
  ads.SetNetworkCheck([this] { return device.online(); });
  if (const engine::Status configured = ConfigureAds(""); !configured)
    engine::Log::Error(configured.error());
  // Components count on these from here on; a missing one is a wiring mistake above.
  if (const engine::Status services = CheckRequiredServices(engine); !services) {
    // Logged before the assert, because a build with NDEBUG drops the assert and the log line is
    // then the only trace.
    engine::Log::Error(services.error());
    assert(!"GameRuntime provides every required service");
  }
}

// Audio ticks after the engine, so it follows what the components did in this frame.
void GameRuntime::Step(float dt) {
  engine.Step(dt);
  audioDevice->Tick(dt);
}

// Settings are layered: defaults for a window or for none, then the unit tiers if the config can
// be read, then the seed; `text` is parsed with the result as its base.
engine::Status GameRuntime::ConfigureAds(std::string_view text, uint64_t seed) {
  engine::AdsSettings base = windowed_ ? engine::AdsSettings::Window() : engine::AdsSettings{};
  std::vector<std::string> faults;
  if (const std::optional<AdsConfig> config = AdsConfig::Read(AdsConfig::File(), faults))
    base.unitTiers = AdUnitTiers(*config);
  base.seed = seed;
  engine::Result<engine::AdsSettings> settings = engine::ParseAdsSettings(text, base);
  // Returning before Configure leaves the ads with the settings they had.
  if (!settings) return engine::Fail(settings.error());
  ads.Configure(std::move(*settings));
  return {};
}

void GameRuntime::KeepConsentIn(const std::filesystem::path& file) {
  // A changed copy goes back whole, so the other consent settings survive the new file path.
  engine::ConsentSettings settings = consent.settings();
  settings.stateFile = file;
  consent.Configure(std::move(settings));
}

void GameRuntime::RegisterSdkCommands() {
  using Args = engine::ScriptRunner::Args;
  script.Register({"ad", "ad close|skip|click|hold",
                   [](const Args& a) -> engine::Status {
                     // The count is checked first, since a[0] exists only once there is an
                     // argument.
                     if (engine::Status counted = engine::ExpectCount(a, 1); !counted)
                       return counted;
                     if (a[0] != "close" && a[0] != "skip" && a[0] != "click" && a[0] != "hold")
                       return engine::Fail("expected close, skip, click or hold");
                     return {};
                   },
                   [this](const Args& a) {
                     // Only a notice: "ad close" with no ad up logs it and still calls CloseAd.
                     // "hold" makes sense without an ad, so it is not reported.
                     if (!ads.showing() && a[0] != "hold")
                       engine::Log::Info("ad " + a[0] + ": no ad on screen");
                     if (a[0] == "close") ads.CloseAd();
                     if (a[0] == "skip") ads.SkipAd();
                     if (a[0] == "click") ads.ClickAd();
                     if (a[0] == "hold") ads.HoldAds();
                   }});
  script.Register({"consent", "consent accept|decline",
                   [](const Args& a) -> engine::Status {
                     if (engine::Status counted = engine::ExpectCount(a, 1); !counted)
                       return counted;
                     if (a[0] != "accept" && a[0] != "decline")
                       return engine::Fail("expected accept or decline");
                     return {};
                   },
                   [this](const Args& a) {
                     if (!consent.formShowing())
                       engine::Log::Info("consent " + a[0] + ": no consent form on screen");
                     // The check let through two words only, so anything but "accept" is a
                     // decline.
                     consent.Answer(a[0] == "accept");
                   }});
}

void GameRuntime::RegisterScriptCommands() {
  using Args = engine::ScriptRunner::Args;
  gestures.RegisterCommands(script);
  auto none = [](const Args& a) { return engine::ExpectCount(a, 0); };
  auto onOff = [](const Args& a) -> engine::Status {
    if (engine::Status counted = engine::ExpectCount(a, 1); !counted) return counted;
    // Strict here, because the actions compare with "on" alone and would take a typing error for
    // "off".
    if (a[0] != "on" && a[0] != "off") return engine::Fail("expected on or off");
    return {};
  };
  script.Register({"pause", "pause", none, [this](const Args&) { engine.SendAppPause(true); }});
  script.Register({"resume", "resume", none, [this](const Args&) { engine.SendAppPause(false); }});
  script.Register({"focus", "focus off|on", onOff,
                   [this](const Args& a) { engine.SendAppFocus(a[0] == "on"); }});
  script.Register({"back", "back", none, [this](const Args&) { backKey.FeedPress(); }});
  script.Register({"quit", "quit", none, [this](const Args&) { engine.RequestQuit(); }});
  script.Register(
      {"clock", "clock +SECONDS",
       [](const Args& a) -> engine::Status {
         if (engine::Status counted = engine::ExpectCount(a, 1); !counted) return counted;
         // The command moves the clock on; the sign is there to say so. (-1 stands for a
         // missing number.)
         const double seconds =
             a[0].starts_with('+') ? engine::ParseNumber(a[0].substr(1)).value_or(-1) : -1;
         // "+90" gives 90 and passes; "90" has no sign, becomes -1 and is refused. signbit also
         // refuses -0.0, which a test for less than 0 would let by.
         if (std::signbit(seconds)) return engine::Fail("expected +SECONDS, 0 or more");
         if (seconds > engine::Clock::kMaxMoveSeconds)
           return engine::Fail("moves the clock beyond " + engine::DateTime::MaxValue().ToString());
         // The action dereferences ParseNumber's result untested, which holds only because this
         // check has parsed the same text.
         return {};
       },
       [this](const Args& a) { device.clock().Advance(*engine::ParseNumber(a[0].substr(1))); }});
  script.Register({"network", "network on|off", onOff, [this](const Args& a) {
                     // Both words set an override: "on" forces a local network and does not return
                     // to the device's own reading.
                     device.OverrideReachability(a[0] == "on"
                                                     ? engine::Reachability::LocalAreaNetwork
                                                     : engine::Reachability::NotReachable);
                   }});
  script.Register({"dump", "dump FILE", [](const Args& a) { return engine::ExpectCount(a, 1); },
                   [this](const Args& a) {
                     // One size serves both the dump and the banner boxes, so their coordinates
                     // agree.
                     const glm::vec2 size(static_cast<float>(screen.width),
                                          static_cast<float>(screen.height));
                     if (engine::Status written = engine::WriteScreenDump(
                             a[0], engine, size, GamePoints(engine), ShownBanners(ads, size));
                         !written)
                       engine::Log::Error("dump: " + written.error());
                   }});
}

}  // namespace scenes
