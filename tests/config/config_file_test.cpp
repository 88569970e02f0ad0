/*
 * Checks how ConfigFile turns JSON into texts looked up by key, and which input it refuses with
 * what message. Parse is tried on strings alone; Read is tried on a folder of real files, pipes
 * and links, because its rules concern what a path leads to. Errors begin with the file's name,
 * then the key or the reason.
 */
#include "platform/config/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(ConfigFile, TextsAndSectionsOfTextsReadByKeyInFileOrder) {
  auto config = ConfigFile::Parse("x.json", R"({"b": "two", "s": {"k": "", "j": "1"}, "a": "x"})");
  ASSERT_TRUE(config) << config.error();
  EXPECT_EQ(config->name(), "x.json");
  // A text inside a section is listed as section, dot, key. The order is that of the file, not the
  // alphabet: b comes before a, and s.k before s.j.
  EXPECT_EQ(config->keys(), (std::vector<std::string>{"b", "s.k", "s.j", "a"}));
  ASSERT_NE(config->Find("s.j"), nullptr);
  EXPECT_EQ(*config->Find("s.j"), "1");
  // An empty text is still a value: Find gives a pointer to it, while null is kept for keys that
  // are absent.
  EXPECT_EQ(*config->Find("s.k"), "");
  EXPECT_EQ(*config->Find("b"), "two");
  EXPECT_EQ(config->Find("s"), nullptr) << "a section is no text";
  EXPECT_EQ(config->Find("k"), nullptr);
  EXPECT_EQ(config->Find("s.x"), nullptr);
}

TEST(ConfigFile, AnythingButTextsAndSectionsOfTextsIsRefusedNamingTheKey) {
  // A dot inside a key is refused because "a.b" at the top would read the same as b in section a.
  // An empty key in section s is reported as "s.", the path built so far.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": "x",})", "x.json: malformed JSON: parse error at line 1"},
      {"", "x.json: malformed JSON:"},
      {R"(["a"])", "x.json: expected an object, found an array"},
      {R"({"a": 1})", "x.json: a: expected a text or a section, found a number"},
      {R"({"a": ["x"]})", "x.json: a: expected a text or a section, found an array"},
      {R"({"s": {"b": true}})", "x.json: s.b: expected a text, found true or false"},
      {R"({"s": {"b": {"c": "d"}}})", "x.json: s.b: expected a text, found an object"},
      {R"({"s": {"b": null}})", "x.json: s.b: expected a text, found null"},
      {R"({"a.b": "x"})", "x.json: \"a.b\": a key is a name without dots"},
      {R"({"s": {"": "x"}})", "x.json: \"s.\": a key is a name without dots"},
  };
  for (auto [text, error] : cases) {
    auto config = ConfigFile::Parse("x.json", text);
    ASSERT_FALSE(config) << text;
    // Only the start has to match, since the JSON parser's own words follow the malformed cases.
    EXPECT_EQ(config.error().rfind(error, 0), 0u) << config.error();
  }
}

// A configuration is a regular file of the folder it is named in, links resolved, of a few
// kilobytes: a device, a pipe or a file elsewhere is refused before a byte is read.
TEST(ConfigFile, ReadsARegularFileOfItsFolderAndNamesWhyAnyOtherIsRefused) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("rimshot-config-" + std::to_string(getpid()));
  const fs::path dir = root / "assets";
  fs::remove_all(root);
  // Makes the parent folders too, and folder.json itself is a directory, so its name alone looks
  // like a configuration.
  fs::create_directories(dir / "folder.json");
  std::ofstream(dir / "good.json") << R"({"s": {"k": "v"}})";
  std::ofstream(root / "passwd") << R"({"root": "x"})";
  // The braces, key and quotes add 9 bytes to kMaxBytes letters, so the file is just past the
  // limit of 65536.
  std::ofstream(dir / "big.json") << "{\"k\": \"" << std::string(ConfigFile::kMaxBytes, 'v')
                                  << "\"}";
  ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.json");
  // A relative target counts from the link's own folder, so this one reaches passwd beside assets,
  // while in.json stays inside.
  fs::create_symlink("../passwd", dir / "out.json");
  fs::create_symlink("good.json", dir / "in.json");

  for (const char* name : {"good.json", "in.json"}) {
    auto good = ConfigFile::Read(dir / name);
    ASSERT_TRUE(good) << good.error();
    // The name is the one asked for: in.json keeps its own name though the text comes from
    // good.json.
    EXPECT_EQ(good->name(), name);
    EXPECT_EQ(*good->Find("s.k"), "v");
  }
  // Resolved because the temporary folder may itself lie behind a link, and the message names the
  // real folder.
  const std::string real = fs::canonical(dir).string();
  const struct {
    fs::path file;
    std::string error;
  } cases[] = {
      {dir / "missing.json",
       "missing.json: cannot be read (" + (dir / "missing.json").string() + ")"},
      {dir / "folder.json",
       "folder.json: not a regular file but a directory (" + (dir / "folder.json").string() + ")"},
      {dir / "fifo.json",
       "fifo.json: not a regular file but a pipe (" + (dir / "fifo.json").string() + ")"},
      {dir / "big.json", "big.json: larger than 65536 bytes (" + (dir / "big.json").string() + ")"},
      {dir / "zero.json",
       "zero.json: leads out of " + real + " (" + (dir / "zero.json").string() + " is /dev/zero)"},
      {dir / "out.json", "out.json: leads out of " + real + " (" + (dir / "out.json").string() +
                             " is " + fs::canonical(root / "passwd").string() + ")"},
      {"/dev/zero", "zero: not a regular file but a device (/dev/zero)"},
  };
  // The same device is refused for two reasons: through zero.json it leads out of the folder,
  // while named directly it lies in its own folder, /dev, and fails for being a device.
  for (const auto& c : cases) {
    auto bad = ConfigFile::Read(c.file);
    if (bad) {
      ADD_FAILURE() << c.file << " was read";
      continue;
    }
    EXPECT_EQ(bad.error(), c.error);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine
