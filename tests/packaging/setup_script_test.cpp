#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// scripts/setup run against a stand-in dpkg and apt: a copy of the script beside a package list
// of the test's own, with dpkg-query answering from a file of installed names and apt-get
// "installing" by adding to it and rewriting dpkg's database, as the real one does. Every call
// of either is written to a log.
struct SetupScript : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("rimshot-setup-" + std::to_string(getpid()));
  fs::path log = dir / "calls.log";
  fs::path installed = dir / "installed.txt";
  fs::path status = dir / "dpkg/status";
  fs::path list = dir / "scripts/packages.txt";
  fs::path stamp = dir / "build/.packages-installed";

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "scripts");
    fs::create_directories(dir / "stubs");
    fs::create_directories(status.parent_path());
    fs::copy_file(fs::path(RIMSHOT_SOURCE_DIR) / "scripts/setup", dir / "scripts/setup");
    Write(status, "");
    Write(installed, "");
    Stub("dpkg-query", "echo \"dpkg-query $*\" >> '" + log.string() +
                           "'\n"
                           "for a in \"$@\"; do case $a in -*) ;; *)\n"
                           "  if grep -qx \"$a\" '" +
                           installed.string() +
                           "'; then echo \"$a installed\"; else echo \"$a not-installed\"; fi;;\n"
                           "esac; done\n");
    Stub("apt-get", "echo \"apt-get $*\" >> '" + log.string() +
                        "'\n"
                        "[ \"$1\" = install ] || exit 0\n"
                        "[ -f '" +
                        (dir / "apt-fails").string() +
                        "' ] && exit 100\n"
                        "for a in \"$@\"; do case $a in -*|install) ;; *) echo \"$a\" >> '" +
                        installed.string() + "';; esac; done\ntouch '" + status.string() + "'\n");
    Stub("sudo", "exec \"$@\"\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  void Stub(const std::string& name, const std::string& body) {
    const fs::path file = dir / "stubs" / name;
    Write(file, "#!/bin/bash\n" + body);
    fs::permissions(file, fs::perms::owner_all);
  }
  // Moves `file`'s time on, as an edit of the list or an install since the last check would.
  static void Changed(const fs::path& file) {
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(10));
  }

  // Runs the script; returns its exit code, and what it called since the last run in `calls`.
  int Run(std::string& calls, const std::string& arguments = "") {
    fs::remove(log);
    const std::string command = "env -i PATH='" + (dir / "stubs").string() +
                                "':/usr/bin:/bin DPKG_ADMINDIR='" + status.parent_path().string() +
                                "' bash '" + (dir / "scripts/setup").string() + "' " + arguments +
                                " >/dev/null 2>&1";
    const int code = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    calls = text.str();
    return WIFEXITED(code) ? WEXITSTATUS(code) : -1;
  }
};

bool Asked(const std::string& calls) {
  return calls.find("dpkg-query") != std::string::npos;
}
bool Installs(const std::string& calls, const std::string& packages) {
  return calls.find("install -y -q --no-install-recommends " + packages + "\n") !=
         std::string::npos;
}

TEST_F(SetupScript, InstallsWhatIsMissingAndChecksAgainOnlyWhenTheListOrDpkgChanged) {
  Write(list, "# a comment\nalpha\n\nbeta\n");
  Write(installed, "alpha\n");
  std::string calls;

  ASSERT_EQ(Run(calls), 0);
  EXPECT_TRUE(Installs(calls, "beta")) << calls;
  EXPECT_TRUE(fs::exists(stamp));

  ASSERT_EQ(Run(calls), 0);
  EXPECT_EQ(calls, "") << "nothing changed, so nothing is asked";

  // A package removed since: dpkg's database is newer than the stamp.
  Write(installed, "alpha\n");
  Changed(status);
  ASSERT_EQ(Run(calls), 0);
  EXPECT_TRUE(Installs(calls, "beta")) << calls;

  // A package added to the list.
  Write(list, "alpha\nbeta\ngamma\n");
  Changed(list);
  ASSERT_EQ(Run(calls), 0);
  EXPECT_TRUE(Installs(calls, "gamma")) << calls;

  // The list edited with everything installed: asked, nothing installed.
  Write(list, "beta\nalpha\n");
  Changed(list);
  ASSERT_EQ(Run(calls), 0);
  EXPECT_TRUE(Asked(calls)) << calls;
  EXPECT_EQ(calls.find("apt-get"), std::string::npos) << calls;
  ASSERT_EQ(Run(calls), 0);
  EXPECT_EQ(calls, "");
}

TEST_F(SetupScript, AFailedInstallFailsAndLeavesTheCheckToBeDoneAgain) {
  Write(list, "alpha\n");
  Write(dir / "apt-fails", "");
  std::string calls;
  EXPECT_NE(Run(calls), 0);
  EXPECT_TRUE(Installs(calls, "alpha")) << calls;
  EXPECT_FALSE(fs::exists(stamp));
  EXPECT_NE(Run(calls), 0);
  EXPECT_TRUE(Installs(calls, "alpha")) << calls;

  fs::remove(dir / "apt-fails");
  EXPECT_EQ(Run(calls), 0);
  EXPECT_TRUE(Installs(calls, "alpha")) << calls;
  EXPECT_EQ(Run(calls), 0);
  EXPECT_EQ(calls, "");
}

TEST_F(SetupScript, TheWebSetInstallsItsOwnListBesideTheDesktops) {
  Write(list, "alpha\n");
  Write(dir / "scripts/packages-web.txt", "# the web build's\nalpha\nwebby\n");
  std::string calls;

  ASSERT_EQ(Run(calls, "web"), 0);
  EXPECT_TRUE(Installs(calls, "alpha webby")) << calls;
  EXPECT_TRUE(fs::exists(dir / "build-web/.packages-installed"));
  EXPECT_FALSE(fs::exists(stamp)) << "the desktop's check is still to be done";
  ASSERT_EQ(Run(calls, "web"), 0);
  EXPECT_EQ(calls, "");

  // The desktop's run installs nothing of the web's list.
  Write(installed, "");
  Changed(status);
  ASSERT_EQ(Run(calls), 0);
  EXPECT_TRUE(Installs(calls, "alpha")) << calls;

  EXPECT_EQ(Run(calls, "phone"), 2) << "an unknown set is an error, not the desktop's";
  EXPECT_EQ(calls, "");
}

}  // namespace
