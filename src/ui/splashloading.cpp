/*
 * Cycles two texts on repeating timers, each with its own counter that the default case of a
 * switch sets back to 0.
 */
#include "ui/splashloading.h"

#include "platform/scene/component_registry.h"

void Splashloading::OnStart() {
  InvokeRepeating("LaodingDots", 0.5f, 0.5f, [this] { LaodingDots(); });
  InvokeRepeating("Laodassets", 1.5f, 1.5f, [this] { Laodassets(); });
}

void Splashloading::LaodingDots() {
  const char* shown = ". . .";
  // Switches on the value before the increment: 0 shows one dot, 1 shows two, and 2 reaches
  // default, which keeps the three dots and resets the counter.
  switch (dot++) {
    case 0:
      shown = ".";
      break;
    case 1:
      shown = ". .";
      break;
    default:
      dot = 0;
      break;
  }
  if (LOADINDOT) LOADINDOT->text = shown;
}

void Splashloading::Laodassets() {
  // Tested before the counter moves, so index stands still without a text, whereas dot counts on.
  if (!Assetloadingtext) return;
  const char* shown = "READY";
  switch (index++) {
    case 0:
      shown = "LOADING .";
      break;
    case 1:
      shown = "LOADING . .";
      break;
    case 2:
      shown = "LOADING . . .";
      break;
    case 3:
      shown = "LOADING DONE";
      break;
    default:
      index = 0;
      break;
  }
  Assetloadingtext->text = shown;
}

void Splashloading::Reflect(engine::TypeBuilder<Splashloading>& t) {
  t.Field("Assetloadingtext", &Splashloading::Assetloadingtext)
      .Field("LOADINDOT", &Splashloading::LOADINDOT)
      .Field("dot", &Splashloading::dot)
      .Field("index", &Splashloading::index)
      .Operation("LaodingDots", &Splashloading::LaodingDots)
      .Operation("Laodassets", &Splashloading::Laodassets);
}
