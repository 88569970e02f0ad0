/*
 * Turns script text into a time-sorted list of steps and runs them as their times come due. Load
 * ties each line to a registered command and lets that command check the arguments, so BeginFrame
 * can run steps without testing them again. Steps point into the command list, so commands must be
 * registered before Load.
 */
#include "platform/automation/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/quoted.h"

namespace engine {

// The number must fill the whole text: "1.5s" stops at the s and is refused, as are infinities and
// NaN.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = FromChars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

Status ExpectCount(const ScriptRunner::Args& args, size_t count) {
  if (args.size() == count) return {};
  return Fail("expected " + std::to_string(count) + " argument(s), got " +
              std::to_string(args.size()));
}

Status ExpectNumbers(const ScriptRunner::Args& args, size_t count) {
  if (Status counted = ExpectCount(args, count); !counted) return counted;
  for (const std::string& a : args)
    if (!ParseNumber(a)) return Fail("not a number: " + Quoted(a));
  return {};
}

void ScriptRunner::Register(Command command) {
  commands_.push_back(std::move(command));
}

const ScriptRunner::Command* ScriptRunner::Find(std::string_view name) const {
  for (const Command& c : commands_)
    if (c.name == name) return &c;
  return nullptr;
}

Status ScriptRunner::Load(std::string_view text, std::string_view sourceName) {
  const std::string source(sourceName);
  if (text.size() > kMaxBytes)
    return Fail(source + ": larger than " + std::to_string(kMaxBytes) + " bytes");
  std::vector<Step> steps;
  // The count goes up in the loop header, so blank and comment lines count too and errors give the
  // line's true place in the text.
  for (size_t start = 0, number = 1; start < text.size(); ++number) {
    // A last line without a newline ends at the text's size; start then lands one past it and ends
    // the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    auto fail = [&](const std::string& why) {
      return Fail(source + ":" + std::to_string(number) + ": " + why + " in " + Quoted(line));
    };
    if (line.size() > kMaxLineLength)
      return fail("line longer than " + std::to_string(kMaxLineLength) + " characters");
    std::istringstream words{std::string(line)};
    std::vector<std::string> tokens;
    // Splitting on whitespace also drops the carriage return of a Windows line ending, and never
    // yields an empty token, so tokens[0][0] exists.
    for (std::string w; words >> w;) tokens.push_back(w);
    if (tokens.empty() || tokens[0][0] == '#') continue;
    if (tokens[0] != "at" || tokens.size() < 3) return fail("expected \"at SECONDS COMMAND ...\"");
    const std::optional<double> at = ParseNumber(tokens[1]);
    if (!at || *at < 0) return fail("bad time " + Quoted(tokens[1]));
    const Command* command = Find(tokens[2]);
    if (!command) return fail("unknown command " + Quoted(tokens[2]));
    Args args(tokens.begin() + 3, tokens.end());
    if (command->check)
      if (Status checked = command->check(args); !checked)
        return fail(checked.error() + " (usage: " + command->usage + ")");
    steps.push_back({*at, command, std::move(args)});
  }
  // Lines may come in any order; equal times keep their order.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const Step& a, const Step& b) { return a.at < b.at; });
  // Reached only once every line has passed: a failed load leaves the earlier steps and position
  // as they were.
  steps_ = std::move(steps);
  next_ = 0;
  return {};
}

void ScriptRunner::BeginFrame() {
  const double now = engine_.time().unscaledTime;
  // The small tolerance keeps a step from slipping a frame through rounding. All steps due by now
  // run in this frame, in order.
  while (next_ < steps_.size() && steps_[next_].at <= now + 1e-9) {
    const Step& step = steps_[next_++];
    step.command->run(step.args);
  }
}

}  // namespace engine
