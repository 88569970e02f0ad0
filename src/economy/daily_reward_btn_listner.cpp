/*
 * Publishes the tile's references and its ball flag to scene files by name; a string changed here
 * no longer matches data saved under it.
 */
#include "economy/daily_reward_btn_listner.h"

#include "platform/scene/component_registry.h"

void DailyRewardBtnListner::Reflect(engine::TypeBuilder<DailyRewardBtnListner>& t) {
  t.Field("Daytxt", &DailyRewardBtnListner::Daytxt)
      .Field("Hover", &DailyRewardBtnListner::Hover)
      .Field("Reward", &DailyRewardBtnListner::Reward)
      .Field("IsDynamicRewrad", &DailyRewardBtnListner::IsDynamicRewrad)
      .Field("Icon", &DailyRewardBtnListner::Icon);
}
