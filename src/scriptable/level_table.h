#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a level's hoop moves: a sine sway about its resting place.
enum class HoopMotionKind { None, Slide, Bob, Depth, Circle };

// One row of the level design table.
struct LevelRow {
  int mode = 0;
  int level = 0;
  int goals = 1;
  int shots = 1;
  bool timed = false;
  float seconds = 0;
  glm::vec3 rim{0.0f};  // where the rim's center rests, in court coordinates
  HoopMotionKind motion = HoopMotionKind::None;
  float amplitude = 0;
  float period = 0;
};

// The level design table: one row per mode and level, read from assets/levels.csv.
class LevelTable {
 public:
  // Parses the CSV text; on a fault returns nothing and sets `error` to "line N: reason".
  static std::optional<LevelTable> Parse(std::string_view csv, std::string& error);
  // The table shipped with the game; an error line and an empty table if it cannot be read.
  static const LevelTable& Shipped();

  const LevelRow* Find(int mode, int level) const;

 private:
  std::vector<LevelRow> rows_;
};

// The folder of the game's data files (the source tree's assets/ unless RIMSHOT_ASSETS says).
std::filesystem::path AssetsDir();
