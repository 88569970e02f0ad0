#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The popup that tells the player the coins are short of a ball's price.
class LowCoinVehicleBuy : public engine::Behaviour<LowCoinVehicleBuy> {
 public:
  static void Reflect(engine::TypeBuilder<LowCoinVehicleBuy>& t);

  int CurVehicle() const { return curVehicle; }
  void CurVehicle(int value) { curVehicle = value; }

  void OnPress_Close();
  void OnPress_Unlock();

 private:
  int curVehicle = 0;
};
