/*
 * Starts a program as a child process, reads its two output pipes until both end or the limit
 * passes, then reaps it for its exit code and peak memory. Runs of the game take the same path
 * with the binary put in front of the arguments, and the consent helper uses such a run to store a
 * preference. Screen dumps are searched as plain text, not parsed as JSON.
 */
#include "run_program.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

extern char** environ;

size_t Result::Count(const std::string& text) const {
  size_t n = 0;
  // The search moves on by one character, so overlapping matches count: "aa" occurs twice in
  // "aaa".
  for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
  return n;
}

Result RunProgram(std::vector<std::string> args, std::chrono::steady_clock::duration limit) {
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int outFds[2];
  int errFds[2];
  EXPECT_EQ(pipe(outFds), 0);
  EXPECT_EQ(pipe(errFds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errFds[1], STDERR_FILENO);
  for (int fd : {outFds[0], outFds[1], errFds[0], errFds[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copies of the write ends must go, or the reads below would never see the end of
  // the output.
  close(outFds[1]);
  close(errFds[1]);
  Result r;
  pollfd streams[2] = {{outFds[0], POLLIN, 0}, {errFds[0], POLLIN, 0}};
  std::string* into[2] = {&r.stdOut, &r.stdErr};
  std::array<char, 4096> buffer;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (int open = 2; open > 0;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Once killed, what it wrote before is still read: its pipes end when it is gone.
    const int wait = r.timedOut ? -1 : static_cast<int>(std::max<int64_t>(left.count(), 0));
    const int ready = r.timedOut || left.count() > 0 ? poll(streams, 2, wait) : 0;
    if (ready == 0) {
      r.timedOut = true;
      // There is no child to kill, and with `pid` still 0 the signal would go to the test's own
      // process group.
      if (spawned != 0) break;
      kill(pid, SIGKILL);
      continue;
    }
    if (ready < 0) break;
    for (int i = 0; i < 2; ++i) {
      // A pipe whose writer is gone may report POLLHUP alone; read still drains what is left, then
      // returns 0.
      if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = read(streams[i].fd, buffer.data(), buffer.size());
      if (n > 0) {
        into[i]->append(buffer.data(), static_cast<size_t>(n));
        r.out.append(buffer.data(), static_cast<size_t>(n));
        continue;
      }
      close(streams[i].fd);
      streams[i].fd = -1;  // poll skips it from now on
      --open;
    }
  }
  for (const pollfd& stream : streams)
    if (stream.fd >= 0) close(stream.fd);
  if (spawned != 0) return r;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  r.peakRssKb = usage.ru_maxrss;
  // A run ended by SIGKILL at its limit gives -1 here, beside `timedOut`.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

Result Rimshot(std::vector<std::string> args, std::chrono::steady_clock::duration limit) {
  args.insert(args.begin(), RIMSHOT_BINARY);
  return RunProgram(std::move(args), limit);
}

void ConsentAnsweredBefore(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "consent.txt") << "consent\n";
  const Result set = Rimshot(
      {"prefs", "set", "PrivacyPolicyAgreeStatus", "int", "1", "--data-dir", dataDir.string()});
  ASSERT_EQ(set.exitCode, 0) << set.out;
}

std::string ControlText(const std::filesystem::path& dump, const std::string& path) {
  std::stringstream written;
  written << std::ifstream(dump).rdbuf();
  const std::string text = written.str();
  // The closing quote makes the whole path match, so HUD/Pause does not find HUD/PauseButton. The
  // result is the first "text" value after that point.
  const size_t at = text.find("\"path\": \"" + path + "\"");
  if (at == std::string::npos) return "(absent)";
  const std::string key = "\"text\": \"";
  const size_t from = text.find(key, at) + key.size();
  return text.substr(from, text.find('"', from) - from);
}
