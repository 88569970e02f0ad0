/*
 * Turns the level CSV into rows and looks them up by mode and level. Shipped reads the file once,
 * hands its text to Parse and keeps the result for the whole run. Parse splits each line, converts
 * its cells strictly and gives up at the first bad row, so a caller gets a full table or none.
 */
#include "scriptable/level_table.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace {

// An empty cell between commas is kept, but a trailing comma adds none: "a,,b" gives three cells
// and "a,b," gives two.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// The whole cell must be one number: from_chars stops at the x of "12x", so ptr falls short of end
// and the cell is refused.
template <class T>
bool ParseCell(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

std::optional<HoopMotionKind> MotionFromName(const std::string& name) {
  if (name == "none") return HoopMotionKind::None;
  if (name == "slide") return HoopMotionKind::Slide;
  if (name == "bob") return HoopMotionKind::Bob;
  if (name == "depth") return HoopMotionKind::Depth;
  if (name == "circle") return HoopMotionKind::Circle;
  return std::nullopt;
}

constexpr const char* kHeader =
    "mode,level,goals,shots,timed,seconds,hoop_x,hoop_y,hoop_z,motion,amplitude,period";

}  // namespace

std::optional<LevelTable> LevelTable::Parse(std::string_view csv, std::string& error) {
  LevelTable table;
  std::istringstream in{std::string(csv)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank lines are counted before they are skipped, so the number in an error matches the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (number == 1) {
      if (line != kHeader) {
        error = "line 1: unexpected header";
        return std::nullopt;
      }
      continue;
    }
    const auto c = SplitCsvLine(line);
    LevelRow row;
    int timed = 0;
    // The size must be tested before c[9] is read; a row of another length leaves motion empty and
    // is refused below.
    const std::optional<HoopMotionKind> motion =
        c.size() == 12 ? MotionFromName(c[9]) : std::nullopt;
    const bool ok = c.size() == 12 && ParseCell(c[0], row.mode) && ParseCell(c[1], row.level) &&
                    ParseCell(c[2], row.goals) && ParseCell(c[3], row.shots) &&
                    ParseCell(c[4], timed) && ParseCell(c[5], row.seconds) &&
                    ParseCell(c[6], row.rim.x) && ParseCell(c[7], row.rim.y) &&
                    ParseCell(c[8], row.rim.z) && motion && ParseCell(c[10], row.amplitude) &&
                    ParseCell(c[11], row.period);
    if (!ok) {
      error = "line " + std::to_string(number) + ": malformed row";
      return std::nullopt;
    }
    row.timed = timed != 0;
    row.motion = *motion;
    table.rows_.push_back(row);
  }
  return table;
}

// The first match wins if a mode and level repeat. The pointer leads into rows_, so it lasts no
// longer than the table.
const LevelRow* LevelTable::Find(int mode, int level) const {
  for (const LevelRow& r : rows_)
    if (r.mode == mode && r.level == level) return &r;
  return nullptr;
}

std::filesystem::path AssetsDir() {
  // A variable set to an empty string counts as unset.
  if (const char* dir = std::getenv("RIMSHOT_ASSETS"); dir && *dir) return dir;
  return std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets";
}

const LevelTable& LevelTable::Shipped() {
  static const LevelTable table = [] {
    const std::filesystem::path file = AssetsDir() / "levels.csv";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // This text stands when the file cannot be opened; Parse replaces it with the line at fault.
    std::string error = "cannot read the file";
    if (in) {
      if (auto parsed = Parse(text.str(), error)) return *parsed;
    }
    engine::Log::Error("Level table " + file.string() + ": " + error);
    return LevelTable{};
  }();
  return table;
}
