#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: one entry a line on standard output (or standard error, see EchoTo), "I "
// before info lines and "E " before error lines. Callable from any thread.
class Log {
 public:
  enum class Level { Info, Error };
  enum class Stream { StandardOutput, StandardError };
  struct Line {
    Level level;
    std::string text;
  };

  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static void Write(Level level, std::string_view text);

  // Silences the echo (tests keep their output readable); capture still works.
  static void SetEcho(bool echo);
  // Where the echo goes. The game's log is standard output; a command whose standard output
  // carries its results sends the log to standard error instead.
  static void EchoTo(Stream stream);

  // Collects every line written while it lives, for tests and tools.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> lines() const;
    std::vector<std::string> texts() const;
    bool Contains(std::string_view text) const;  // a line equal to text
    size_t Count(std::string_view text) const;
    bool HasErrors() const;
    void Clear();
    static constexpr int kEveryWrite = -1;
    // While set, info writes throw std::runtime_error(what) instead of writing, so tests can
    // see how callers survive a failing log: the next `times` info writes, or every one while
    // `times` is negative. Empty `what` turns it off.
    void FailInfoWrites(std::string what, int times = kEveryWrite);
    // The same with a thrown object that is no std::exception.
    void FailInfoWritesWithNonStdThrow(int times = kEveryWrite);

   private:
    friend class Log;
    std::vector<Line> lines_;
    std::string failInfo_;
    bool failNonStd_ = false;
    int failsLeft_ = 0;  // negative: every write
  };
};

}  // namespace engine
