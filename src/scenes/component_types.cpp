#include "scenes/component_types.h"

#include "ads/analytics/analytics_bootstrap.h"
#include "ads/show_medium_banner.h"
#include "ads/show_small_banner.h"
#include "gameplay/animation_triggers.h"
#include "gameplay/cull_distance.h"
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
#include "shooting/ball_cleanup.h"
#include "shooting/goal_area.h"
#include "shooting/goal_celebration.h"
#include "shooting/goal_hoop.h"
#include "shooting/net_swish.h"
#include "shooting/shooter.h"
#include "shooting/shot_ball.h"
#include "ui/demo_heartbeat.h"
#include "ui/demo_menu.h"
#include "ui/game_manager.h"
#include "ui/goal_pop.h"
#include "ui/hud_listner.h"
#include "ui/level_complete_listner.h"
#include "ui/level_fail_listner.h"
#include "ui/message_listner.h"
#include "ui/pause_listner.h"
#include "ui/rate_us_listner.h"
#include "ui/revive_listner.h"
#include "ui/sounds_manager.h"
#include "ui/ui_manager.h"

namespace scenes {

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
  r.Add<BallCleanup>("BallCleanup");
  r.Add<NetSwish>("NetSwish");
  r.Add<GoalCelebration>("GoalCelebration");
  // Gameplay
  r.Add<GameplayController>("GameplayController");
  r.Add<LevelsManager>("LevelsManager");
  r.Add<LevelHandler>("LevelHandler");
  r.Add<HoopMotion>("HoopMotion");
  r.Add<ThemeManager>("ThemeManager");
  r.AddPlain<CullDistance>("CullDistance");
  r.Add<AnimationTriggers>("AnimationTriggers");
  r.Add<PlayerTriggerListener>("PlayerTriggerListener");
  r.Add<RotateAlways>("RotateAlways");
  r.Add<PlaceAtRim>("PlaceAtRim");
  // Screens and sound
  r.Add<HUDListner>("HUDListner");
  r.Add<SoundsManager>("SoundsManager");
  r.Add<GoalPop>("GoalPop");
  r.Add<DemoMenu>("DemoMenu");
  r.AddPlain<DemoHeartbeat>("DemoHeartbeat");
  // Level screens
  r.Add<PauseListner>("PauseListner");
  r.Add<ReviveListner>("ReviveListner");
  r.Add<TimeManager>("TimeManager");
  r.Add<LevelCompleteListner>("LevelCompleteListner");
  r.Add<LevelFailListner>("LevelFailListner");
  r.Add<RateUsListner>("RateUsListner");
  // Front end
  r.Add<GameManager>("GameManager");
  r.Add<UIManager>("UIManager");
  r.Add<MessageListner>("MessageListner");
  // Advertising and analytics
  r.Add<ShowSmallBanner>("ShowSmallBanner");
  r.Add<ShowMediumBanner>("ShowMediumBanner");
  r.AddPlain<AnalyticsBootstrap>("AnalyticsBootstrap");
  return r;
}

}  // namespace scenes
