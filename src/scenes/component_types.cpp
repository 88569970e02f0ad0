/*
 * Fills one registry that ties the type names written in scene files to C++ component classes. The
 * engine's own types go in first, then the game's, grouped by area, each entered once through Add
 * or AddPlain. Nothing is kept between calls: a caller gets a fresh registry, and GameRuntime
 * builds its scene list from the one it holds. A new game component needs its header above and a
 * line here before a scene file can name it.
 */
#include "scenes/component_types.h"

#include "ads/admob_ads_manager.h"
#include "ads/analytics/analytics_bootstrap.h"
#include "ads/gdpr_script.h"
#include "ads/rewarded_offer.h"
#include "ads/show_medium_banner.h"
#include "ads/show_small_banner.h"
#include "ads/ump_consent_manager.h"
#include "economy/daily_reward_btn_listner.h"
#include "economy/daily_reward_handler.h"
#include "economy/daily_reward_listner.h"
#include "economy/store_listner.h"
#include "gameplay/animation_triggers.h"
#include "gameplay/cull_distance.h"
#include "gameplay/environment_manager.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hoop_motion.h"
#include "gameplay/level_handler.h"
#include "gameplay/levels_manager.h"
#include "gameplay/place_at_rim.h"
#include "gameplay/player_trigger_listener.h"
#include "gameplay/rotate_always.h"
#include "gameplay/theme_manager.h"
#include "gameplay/time_manager.h"
#include "global/db.h"
#include "platform/scene/platform_types.h"
#include "progression/avatar_selection.h"
#include "progression/chosen_avatar.h"
#include "progression/chosen_ball_look.h"
#include "progression/chosen_ball_picture.h"
#include "progression/envselectionlistener.h"
#include "progression/gun_selection_gun.h"
#include "progression/level_button_listner.h"
#include "progression/level_selection_listner.h"
#include "progression/levels_data.h"
#include "progression/levels_thumbnail.h"
#include "progression/low_coin_vehicle_buy.h"
#include "progression/mode_selection.h"
#include "progression/theme_selection_listener.h"
#include "progression/vehicle_selection_listner.h"
#include "settings/controls_listener.h"
#include "settings/full_screen_toggle.h"
#include "settings/quality_settings_adjuster.h"
#include "settings/settings_listner.h"
#include "shooting/ball_cleanup.h"
#include "shooting/goal_area.h"
#include "shooting/goal_celebration.h"
#include "shooting/goal_hoop.h"
#include "shooting/net_swish.h"
#include "shooting/shooter.h"
#include "shooting/shot_ball.h"
#include "ui/animated_loading.h"
#include "ui/balance_label.h"
#include "ui/game_manager.h"
#include "ui/go_back.h"
#include "ui/goal_pop.h"
#include "ui/hud_listner.h"
#include "ui/level_complete_listner.h"
#include "ui/level_fail_listner.h"
#include "ui/loading_listner.h"
#include "ui/main_menu_listner.h"
#include "ui/message_listner.h"
#include "ui/pause_listner.h"
#include "ui/popup_panel.h"
#include "ui/privacy_policy_listner.h"
#include "ui/quit_listner.h"
#include "ui/rate_us_listner.h"
#include "ui/revive_listner.h"
#include "ui/scene_load_on_show.h"
#include "ui/screen_loader.h"
#include "ui/sounds_manager.h"
#include "ui/splash_manager.h"
#include "ui/splashloading.h"
#include "ui/splashscene.h"
#include "ui/store_refused_notice.h"
#include "ui/sure_listner.h"
#include "ui/swipe_hint.h"
#include "ui/ui_manager.h"

namespace scenes {

// The strings are what scene files hold, so they outlive the class names: a class can be renamed
// if its string stays, but a changed string cuts off every scene still using the old one.
// Spellings such as "Listner" are part of those names.
engine::ComponentRegistry MakeComponentRegistry() {
  engine::ComponentRegistry r;
  engine::RegisterPlatformComponents(r);
  // Saved data
  r.Add<DB>("DB");
  // Shooting
  r.Add<Shooter>("Shooter");
  r.Add<GoalArea>("GoalArea");
  r.AddPlain<GoalHoop>("GoalHoop");
  r.AddPlain<ShotBall>("ShotBall");
  // Inside this namespace the name would find scenes::BallCleanup first if that header were
  // included; the include above is the one under shooting.
  r.Add<BallCleanup>("BallCleanup");
  r.Add<NetSwish>("NetSwish");
  r.Add<GoalCelebration>("GoalCelebration");
  // Gameplay
  r.Add<GameplayController>("GameplayController");
  r.Add<LevelsManager>("LevelsManager");
  r.Add<LevelHandler>("LevelHandler");
  r.Add<HoopMotion>("HoopMotion");
  r.Add<ThemeManager>("ThemeManager");
  r.Add<EnvironmentManager>("EnvironmentManager");
  r.AddPlain<CullDistance>("CullDistance");
  r.Add<AnimationTriggers>("AnimationTriggers");
  r.Add<PlayerTriggerListener>("PlayerTriggerListener");
  r.Add<RotateAlways>("RotateAlways");
  r.Add<PlaceAtRim>("PlaceAtRim");
  // Screens and sound
  r.Add<HUDListner>("HUDListner");
  // Callers test the pointer from SoundsManager::Instance(), so without a manager panel::Click is
  // silent.
  r.Add<SoundsManager>("SoundsManager");
  r.Add<GoalPop>("GoalPop");
  r.Add<SwipeHint>("SwipeHint");
  // Level screens
  r.Add<PauseListner>("PauseListner");
  r.Add<ReviveListner>("ReviveListner");
  r.Add<TimeManager>("TimeManager");
  r.Add<LevelCompleteListner>("LevelCompleteListner");
  r.Add<LevelFailListner>("LevelFailListner");
  r.Add<RateUsListner>("RateUsListner");
  // Front end
  r.Add<GoBack>("GoBack");
  r.Add<FullScreenToggle>("FullScreenToggle");
  r.Add<GameManager>("GameManager");
  // Unlike the sound manager, this one is reached as a reference, and the panels use it without a
  // test.
  r.Add<UIManager>("UIManager");
  // panel::Message looks for this component on the popup it opens; a popup without it is still
  // shown, but its text is not updated.
  r.Add<MessageListner>("MessageListner");
  r.Add<StoreRefusedNotice>("StoreRefusedNotice");
  // Menu flow
  r.Add<SplashManager>("SplashManager");
  r.Add<Splashscene>("Splashscene");
  r.Add<Splashloading>("Splashloading");
  r.Add<ScreenLoader>("ScreenLoader");
  r.Add<AnimatedLoading>("AnimatedLoading");
  r.AddPlain<LoadingListner>("LoadingListner");
  r.Add<MainMenuListner>("MainMenuListner");
  r.Add<BalanceLabel>("BalanceLabel");
  r.Add<QuitListner>("QuitListner");
  r.Add<PrivacyPolicyListner>("PrivacyPolicyListner");
  r.Add<SureListner>("SureListner");
  r.Add<PopupPanel>("PopupPanel");
  r.Add<SceneLoadOnShow>("SceneLoadOnShow");
  // Daily reward, store and settings
  r.Add<DailyRewardHandler>("DailyRewardHandler");
  r.Add<DailyRewardListner>("DailyRewardListner");
  r.Add<DailyRewardBtnListner>("DailyRewardBtnListner");
  r.Add<StoreListner>("StoreListner");
  r.Add<SettingsListner>("SettingsListner");
  r.Add<ControlsListener>("ControlsListener");
  r.Add<QualitySettingsAdjuster>("QualitySettingsAdjuster");
  // Selection
  r.Add<Mode_Selection>("Mode_Selection");
  r.Add<LevelSelectionListner>("LevelSelectionListner");
  r.Add<LevelButtonListner>("LevelButtonListner");
  r.Add<LevelsThumbnail>("LevelsThumbnail");
  r.Add<LevelsData>("LevelsData");
  r.Add<ThemeSelectionListener>("ThemeSelectionListener");
  r.Add<Envselectionlistener>("Envselectionlistener");
  // Its Reflect also adds a check that the ball records are present, counted by the length of
  // GunsUnlocked: a scene with 8 flags asks GunSelection_Gun::Present(8).
  r.Add<VehicleSelectionListner>("VehicleSelectionListner");
  // The name comes from the type's own constant, so this entry follows any change to it; the other
  // entries here repeat theirs as literals.
  r.Add<GunSelection_Gun>(GunSelection_Gun::kTypeName);
  // The ball panel finds this on the low-coin panel when the coins fall short, and hands it the
  // current ball's index.
  r.Add<LowCoinVehicleBuy>("LowCoinVehicleBuy");
  r.Add<AvatarSelection>("AvatarSelection");
  r.AddPlain<ChosenBallLook>("ChosenBallLook");
  r.AddPlain<ChosenAvatar>("ChosenAvatar");
  r.Add<ChosenBallPicture>("ChosenBallPicture");
  // Advertising and analytics
  r.Add<ShowSmallBanner>("ShowSmallBanner");
  r.Add<ShowMediumBanner>("ShowMediumBanner");
  r.AddPlain<AnalyticsBootstrap>("AnalyticsBootstrap");
  r.Add<AdmobAdsManager>("AdmobAdsManager");
  r.Add<UmpConsentManager>("UmpConsentManager");
  r.AddPlain<GDPRScript>("GDPRScript");
  // The ball panel's trial goes through RewardedOffer::Watch, and the ball is lent only in the
  // callback passed there.
  r.Add<RewardedOffer>("RewardedOffer");
  return r;
}

}  // namespace scenes
