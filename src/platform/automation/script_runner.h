#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/result.h"
#include "platform/core/system.h"

namespace engine {

// Runs a script of timed commands, one per line: `at T COMMAND ARGS...`, T in seconds of run
// time (unscaled). Blank lines and lines starting with '#' are skipped. Commands are
// registered by whoever serves them; a script is checked as a whole before anything runs.
class ScriptRunner : public System {
 public:
  // A script is small text written by hand or by a tool: anything bigger is not one.
  static constexpr size_t kMaxBytes = 1 << 20;
  static constexpr size_t kMaxLineLength = 4096;

  using Args = std::vector<std::string>;
  struct Command {
    std::string name;
    std::string usage;  // e.g. "swipe X0 Y0 X1 Y1 SECONDS"
    // Fails, saying why, on bad arguments.
    std::function<Status(const Args&)> check;
    std::function<void(const Args&)> run;
  };

  explicit ScriptRunner(Engine& engine) : engine_(engine) {}

  void Register(Command command);

  // Parses and checks every line; on the first fault fails with "NAME:LINE: reason", quoting
  // the line in part, and keeps nothing of the script. Refuses a text over kMaxBytes and a line
  // over kMaxLineLength.
  Status Load(std::string_view text, std::string_view sourceName);
  bool finished() const { return next_ >= steps_.size(); }

  void BeginFrame() override;

 private:
  struct Step {
    double at;
    const Command* command;
    Args args;
  };
  const Command* Find(std::string_view name) const;

  Engine& engine_;
  std::vector<Command> commands_;
  std::vector<Step> steps_;
  size_t next_ = 0;
};

// Argument checks shared by command definitions.
std::optional<double> ParseNumber(std::string_view text);
Status ExpectCount(const ScriptRunner::Args& args, size_t count);
Status ExpectNumbers(const ScriptRunner::Args& args, size_t count);

}  // namespace engine
