#pragma once

#include "global/generic_singleton_class.h"
#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class LevelHandler;

// Starts a level and decides how it ends: the complete, fail and finish sequences, and the
// revive operations.
class GameplayController : public GenericSingletonClass<GameplayController> {
 public:
  static void Reflect(engine::TypeBuilder<GameplayController>& t);

  static constexpr const char* kObjectName = "GameplayController";

  engine::Ref<engine::GameObject> VictoryParticle;

  LevelHandler* Levelhandler() const { return levelhandler.get(); }
  void Levelhandler(LevelHandler* handler);
  bool LevelComplete() const { return levelComplete; }
  void LevelComplete(bool v) { levelComplete = v; }
  bool LevelFail() const { return levelFail; }
  void LevelFail(bool v) { levelFail = v; }
  bool IsRevived() const { return isRevived; }
  void IsRevived(bool v) { isRevived = v; }
  bool IsFinish() const { return isFinish; }
  void IsFinish(bool v) { isFinish = v; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // The level is still played for: no result decided, no end under way, the goal target not
  // met and a shot left. The launcher takes presses only then.
  bool TakesShots() const;
  // With every shot taken and the goal target unmet, the level is lost once no launched ball
  // can still score (it landed, came to rest or was cleared away): the fail sequence starts.
  void CheckShotsLeft();

  void HUD_Status(bool _val);
  // A timed routine: its caller starts it (the HUD, on its own object).
  engine::Routine LevelComplete_Delay(float delay);
  void LevelCompleteHandling();
  void LevelFail_Delay(float delay);
  void LevelFailHandling();
  void LevelFinished();
  void EndEffect_character();
  void GamePlaysoundPlay();
  void CR_Revive();
  engine::Routine CR_ReviveAfterDelay();
  void RevivePlayer();
  // A paid revive: the pending fail is called off and the shot limit rises by `extraShots`;
  // running out again fails the level.
  void ReviveWithShots(int extraShots);
  void Startenginesound();
  void Gamestart();

 private:
  // A level has ended, won or lost: a ball on trial goes back.
  void EndWeaponTrial();
  engine::Ref<LevelHandler> levelhandler;
  bool levelComplete = false;
  bool levelFail = false;
  bool isRevived = false;
  bool isFinish = false;
  // The fail sequence under way began with the last allowed shot of a level not yet
  // revived: its end offers the revive instead of the fail panel.
  bool offerRevive_ = false;
};
