#include "ui/hud_listner.h"

#include <string>

#include "gameplay/gameplay_controller.h"
#include "platform/scene/component_registry.h"
#include "global/pref_keys.h"
#include "platform/store/prefs.h"

namespace {

void ShowParent(const engine::Ref<engine::Text>& label, bool show) {
  if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(show);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void HUDListner::Set_goalcounter(int goalcounter) {
  if (textgoal) textgoal->text = std::to_string(goalcounter) + "/" + std::to_string(Totalgoal);
  if (goalcounter >= Totalgoal) StartRoutine(GameplayController::Instance().LevelComplete_Delay(1));
}

void HUDListner::Set_Shootcounter(int shotcounter) {
  if (textshot) textshot->text = std::to_string(shotcounter) + "/" + std::to_string(TotalChance);
  if (shotcounter >= TotalChance) GameplayController::Instance().LevelFail_Delay(3);
}

void HUDListner::set_statusLevelCounter(bool val) {
  if (levelText) {
    levelText->gameObject().SetActive(val);
    levelText->text =
        "LEVEL " + std::to_string(engine::Prefs::GetInt(PrefKeys::kLastSelectedLevel) + 1);
  }
  ShowParent(textshot, val);
  ShowParent(textgoal, val);
}

void HUDListner::setstatus_FadeEffect(bool _val) {
  Show(Fadeimage, _val);
}

void HUDListner::Set_TimeStatus(bool val) {
  Show(TimeBar, val);
}

void HUDListner::Reflect(engine::TypeBuilder<HUDListner>& t) {
  t.Field("inGameuiPanel", &HUDListner::inGameuiPanel)
      .Field("FailPanel", &HUDListner::FailPanel)
      .Field("CompletePanel", &HUDListner::CompletePanel)
      .Field("RevivePanel", &HUDListner::RevivePanel)
      .Field("Fadeimage", &HUDListner::Fadeimage)
      .Field("levelText", &HUDListner::levelText)
      .Field("textgoal", &HUDListner::textgoal)
      .Field("textshot", &HUDListner::textshot)
      .Field("TimeBar", &HUDListner::TimeBar)
      .Field("TotalChance", &HUDListner::TotalChance)
      .Field("Totalgoal", &HUDListner::Totalgoal);
}
