/*
 * Handles the two buttons of the low-coin popup; both play the click and hide the popup, since
 * OnPress_Unlock only forwards to OnPress_Close.
 */
#include "progression/low_coin_vehicle_buy.h"

#include "platform/scene/component_registry.h"
#include "progression/panel_steps.h"

void LowCoinVehicleBuy::OnPress_Close() {
  panel::Click();
  gameObject().SetActive(false);
}

void LowCoinVehicleBuy::OnPress_Unlock() {
  OnPress_Close();
}

void LowCoinVehicleBuy::Reflect(engine::TypeBuilder<LowCoinVehicleBuy>& t) {
  t.Operation("OnPress_Close", &LowCoinVehicleBuy::OnPress_Close)
      .Operation("OnPress_Unlock", &LowCoinVehicleBuy::OnPress_Unlock);
}
