#pragma once

// The graphics quality level the player picked in Settings, kept across runs under
// "GraphicsQuality" (int, 0 to 2). Until the player picks one, each run starts with the level
// the device's memory suggests.
struct GraphicsQualityChoice {
  static void Save(int level);
  // The saved level, or `suggested` while none is saved. A stored value that is no level, which
  // only a damaged store holds, reads as none, with one error line naming it.
  static int Saved(int suggested);
};
