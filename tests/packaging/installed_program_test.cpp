#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceAssets = fs::path(RIMSHOT_SOURCE_DIR) / "assets";
const std::vector<int> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

struct Output {
  int exitCode = -1;
  std::string text;  // standard output and error together
};

std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

Output Shell(const std::string& command) {
  Output output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer;
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    output.text.append(buffer.data(), n);
  const int status = pclose(pipe);
  output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of its own, absent at the start and removed at the end.
struct Installed : ::testing::Test {
  fs::path dir =
      fs::temp_directory_path() / ("rimshot-packaging-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // This build installed into `prefix`, as `cmake --install` does it.
  void Install(const fs::path& prefix) {
    const Output install = Shell(Quoted(RIMSHOT_CMAKE) + " --install " +
                                 Quoted(RIMSHOT_BINARY_DIR) + " --prefix " + Quoted(prefix));
    ASSERT_EQ(install.exitCode, 0) << install.text;
  }

  // The installed `program` run as a player's desktop would: nothing of the build's
  // environment (RIMSHOT_ASSETS above all), a home of its own.
  Output RunAlone(const fs::path& program, const std::string& args) {
    fs::create_directories(dir / "home");
    return Shell("env -i PATH=/usr/bin:/bin HOME=" + Quoted(dir / "home") + " " + Quoted(program) +
                 " " + args);
  }

  // Checks that `program` of an installed tree runs its game from its own data: a short
  // headless run that writes the player record into a fresh store, the version the build
  // carries, and a start that fails when the installed data (not the source tree's) is broken.
  void ExpectItRunsFromItsOwnData(const fs::path& program, const fs::path& data) {
    const std::string store = "--data-dir " + Quoted(dir / "store");
    const Output run = RunAlone(program, "--headless --max-seconds 2 " + store);
    EXPECT_EQ(run.exitCode, 0) << run.text;
    const Output record = RunAlone(program, "prefs get firstRun5 " + store);
    EXPECT_EQ(record.exitCode, 0) << record.text;
    EXPECT_EQ(record.text, "0\n");
    const Output version = RunAlone(program, "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.text, RIMSHOT_VERSION "\n");
    { std::ofstream(data / "ads.json") << "{"; }
    const Output broken = RunAlone(program, "--headless --max-seconds 2 " + store);
    EXPECT_EQ(broken.exitCode, 2) << broken.text;
    EXPECT_NE(broken.text.find("ads.json"), std::string::npos) << broken.text;
  }
};

TEST_F(Installed, CmakeInstallPutsEveryPartInItsPlace) {
  const fs::path prefix = dir / "prefix";
  ASSERT_NO_FATAL_FAILURE(Install(prefix));
  const fs::path program = prefix / "bin/rimshot";
  EXPECT_TRUE(fs::is_regular_file(program));
  EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
  size_t dataFiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceAssets)) {
    if (!entry.is_regular_file()) continue;
    ++dataFiles;
    const fs::path installed = prefix / "share/rimshot" / fs::relative(entry.path(), kSourceAssets);
    EXPECT_EQ(Read(installed), Read(entry.path())) << installed;
  }
  EXPECT_GT(dataFiles, 0u);
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/rimshot.desktop"));
  for (const int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::string png = Read(prefix / "share/icons/hicolor" / name / "apps/rimshot.png");
    SCOPED_TRACE(name);
    // The PNG signature, then the header chunk: width and height, big-endian, at 16 and 20.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    for (const size_t at : {16u, 20u}) {
      const auto byte = [&](size_t i) { return static_cast<unsigned char>(png[at + i]); };
      EXPECT_EQ((byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3), size);
    }
  }
}

TEST_F(Installed, TheInstalledProgramRunsFromItsOwnDataWithoutTheBuildsEnvironment) {
  const fs::path prefix = dir / "prefix";
  ASSERT_NO_FATAL_FAILURE(Install(prefix));
  ExpectItRunsFromItsOwnData(prefix / "bin/rimshot", prefix / "share/rimshot");
}

TEST_F(Installed, TheDesktopEntryStartsTheInstalledProgramWithItsIconAndValidates) {
  const fs::path prefix = dir / "prefix";
  ASSERT_NO_FATAL_FAILURE(Install(prefix));
  const fs::path entry = prefix / "share/applications/rimshot.desktop";
  const Output check = Shell("desktop-file-validate " + Quoted(entry));
  EXPECT_EQ(check.exitCode, 0) << check.text;
  EXPECT_EQ(check.text, "");
  std::map<std::string, std::string> keys;
  std::istringstream lines(Read(entry));
  for (std::string line; std::getline(lines, line);)
    if (const size_t eq = line.find('='); eq != std::string::npos)
      keys[line.substr(0, eq)] = line.substr(eq + 1);
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "Rimshot");
  EXPECT_EQ(keys["Terminal"], "false");
  // Desktops find the program on PATH and the icon in the theme, by these names.
  EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / keys["Exec"])) << keys["Exec"];
  EXPECT_TRUE(
      fs::is_regular_file(prefix / "share/icons/hicolor/48x48/apps" / (keys["Icon"] + ".png")))
      << keys["Icon"];
}

// The fields of a package's control file, by name.
std::map<std::string, std::string> ControlFields(const fs::path& deb) {
  std::map<std::string, std::string> fields;
  for (const char* name : {"Package", "Version", "Architecture", "Depends"})
    fields[name] = Shell("dpkg-deb -f " + Quoted(deb) + " " + name).text;
  for (auto& [name, value] : fields)
    while (!value.empty() && value.back() == '\n') value.pop_back();
  return fields;
}

TEST_F(Installed, ThePackageDependsOnRuntimePackagesOnlyAndRunsOnceUnpacked) {
  const Output pack = Shell(Quoted(RIMSHOT_CPACK) + " --config " +
                            Quoted(fs::path(RIMSHOT_BINARY_DIR) / "CPackConfig.cmake") + " -B " +
                            Quoted(dir / "package"));
  ASSERT_EQ(pack.exitCode, 0) << pack.text;
  std::vector<fs::path> debs;
  for (const auto& entry : fs::directory_iterator(dir / "package"))
    if (entry.path().extension() == ".deb") debs.push_back(entry.path());
  ASSERT_EQ(debs.size(), 1u) << pack.text;
  const fs::path deb = debs[0];

  std::map<std::string, std::string> fields = ControlFields(deb);
  EXPECT_EQ(fields["Package"], "rimshot");
  EXPECT_EQ(fields["Version"], RIMSHOT_VERSION);
  EXPECT_EQ(deb.filename().string(),
            "rimshot_" RIMSHOT_VERSION "_" + fields["Architecture"] + ".deb");
  std::vector<std::string> depends;
  std::istringstream list(fields["Depends"]);
  for (std::string item; std::getline(list, item, ',');) {
    const size_t start = item.find_first_not_of(' ');
    depends.push_back(item.substr(start, item.find_first_of(" (", start) - start));
  }
  for (const std::string& name : depends) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.ends_with("-dev"));
    // A real package, the one this machine runs the game with.
    EXPECT_EQ(Shell("dpkg-query -W -f='${db:Status-Status}' " + name).text, "installed");
  }
  // What the game needs at run time beyond the C and C++ libraries, by the start of the name:
  // Debian names libraries with their ABI version.
  for (const std::string needed : {"libsdl2-2.0", "libsdl2-mixer-2.0", "libbullet", "libsqlite3-",
                                   "libgles2", "fonts-dejavu-core"}) {
    EXPECT_TRUE(std::any_of(depends.begin(), depends.end(),
                            [&](const std::string& name) { return name.starts_with(needed); }))
        << needed << " is not among: " << fields["Depends"];
  }

  const fs::path root = dir / "unpacked";
  const Output unpack = Shell("dpkg-deb -x " + Quoted(deb) + " " + Quoted(root));
  ASSERT_EQ(unpack.exitCode, 0) << unpack.text;
  ExpectItRunsFromItsOwnData(root / "usr/bin/rimshot", root / "usr/share/rimshot");
}

}  // namespace
