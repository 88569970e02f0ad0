#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Random;
}

// Chooses which control on screen a bot presses, the way a curious player does. A screen is
// known by the controls it shows; the explorer remembers where each press led and leans towards
// presses that lead to screens seen less often than the one it is on, and towards presses it
// has not tried there. Controls that differ only in their numbers (Level1 to Level50) are one
// family: together they are as likely as one control of their own, so a grid of fifty buttons
// does not drown a panel's one way on.
class ScreenExplorer {
 public:
  // How much likelier than a press that changes nothing a press is that was never tried, and
  // the most and least a known press to another screen can be.
  static constexpr float kUntried = 4.0f;
  static constexpr float kMost = 4.0f;
  static constexpr float kLeast = 0.25f;

  // The screen at a decision, as the paths of its controls: counts a visit, and is where the
  // last press led.
  void Look(const std::vector<std::string>& paths);
  // Which of the controls of the screen last looked at to press (an index into `paths`), or
  // nothing when there are none.
  std::optional<size_t> Choose(const std::vector<std::string>& paths, engine::Random& random);

  // How likely a press of each control is, in proportion (for tests and reports).
  std::vector<float> Weights(const std::vector<std::string>& paths) const;
  int visits(const std::vector<std::string>& paths) const;

  // The path with every run of digits written as '#'.
  static std::string Family(std::string_view path);

 private:
  static uint64_t ScreenOf(const std::vector<std::string>& paths);
  static uint64_t PressOf(uint64_t screen, std::string_view path);
  int VisitsOf(uint64_t screen) const;

  std::unordered_map<uint64_t, int> visits_;      // by screen
  std::unordered_map<uint64_t, uint64_t> leads_;  // press on a screen -> the screen it led to
  std::optional<uint64_t> pending_;               // the last press, until the next look
};
