#include "tools/screen_explorer.h"

#include <algorithm>

#include "platform/core/random.h"

namespace {

// FNV-1a: the same on every run, so a seed replays a run.
constexpr uint64_t kBasis = 0xcbf29ce484222325ull;
uint64_t Hash(std::string_view text, uint64_t hash = kBasis) {
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return hash;
}

}  // namespace

std::string ScreenExplorer::Family(std::string_view path) {
  std::string family;
  for (const char c : path) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit) family += c;
    if (digit && (family.empty() || family.back() != '#')) family += '#';
  }
  return family;
}

uint64_t ScreenExplorer::ScreenOf(const std::vector<std::string>& paths) {
  // The families shown, whatever their order: a panel showing Buy instead of Select is another
  // screen, one showing another ball of the row is not.
  std::vector<std::string> families;
  for (const std::string& p : paths) families.push_back(Family(p));
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  uint64_t hash = kBasis;
  for (const std::string& f : families) hash = Hash(f + '\n', hash);
  return hash;
}

uint64_t ScreenExplorer::PressOf(uint64_t screen, std::string_view path) {
  return Hash(path, screen);
}

int ScreenExplorer::VisitsOf(uint64_t screen) const {
  const auto it = visits_.find(screen);
  return it == visits_.end() ? 0 : it->second;
}

int ScreenExplorer::visits(const std::vector<std::string>& paths) const {
  return VisitsOf(ScreenOf(paths));
}

void ScreenExplorer::Look(const std::vector<std::string>& paths) {
  // A screen without controls is on its way somewhere (a loading screen): where a press led
  // is the next screen with something to press.
  if (paths.empty()) return;
  const uint64_t screen = ScreenOf(paths);
  ++visits_[screen];
  if (pending_) leads_[*pending_] = screen;
  pending_.reset();
}

std::vector<float> ScreenExplorer::Weights(const std::vector<std::string>& paths) const {
  const uint64_t screen = ScreenOf(paths);
  const float here = static_cast<float>(1 + VisitsOf(screen));
  std::vector<std::string> families;
  for (const std::string& p : paths) families.push_back(Family(p));
  std::vector<float> weights;
  for (size_t i = 0; i < paths.size(); ++i) {
    float curiosity = kUntried;
    if (const auto led = leads_.find(PressOf(screen, paths[i])); led != leads_.end())
      curiosity =
          led->second == screen
              ? 1.0f
              : std::clamp(here / static_cast<float>(1 + VisitsOf(led->second)), kLeast, kMost);
    const auto members = std::count(families.begin(), families.end(), families[i]);
    weights.push_back(curiosity / static_cast<float>(members));
  }
  return weights;
}

std::optional<size_t> ScreenExplorer::Choose(const std::vector<std::string>& paths,
                                             engine::Random& random) {
  if (paths.empty()) return std::nullopt;
  const std::vector<float> weights = Weights(paths);
  float total = 0;
  for (const float w : weights) total += w;
  float draw = random.Range(0.0f, total);
  size_t picked = 0;
  while (picked + 1 < paths.size() && draw >= weights[picked]) draw -= weights[picked++];
  pending_ = PressOf(ScreenOf(paths), paths[picked]);
  return picked;
}
