/*
 * Checks how ConfigFile turns JSON into a flat list of texts. Parse takes a name and a text, Read
 * takes a path, and both give a config or an error that starts with the file's name. A section
 * adds one level, reached through a dotted key such as s.k, and Find returns null for whatever is
 * not a text.
 */
#include "platform/config/config_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(ConfigFile, TextsAndSectionsOfTextsReadByKeyInFileOrder) {
  auto config = ConfigFile::Parse("x.json", R"({"b": "two", "s": {"k": "", "j": "1"}, "a": "x"})");
  ASSERT_TRUE(config) << config.error();
  EXPECT_EQ(config->name(), "x.json");
  // Neither the top level nor the section is in alphabetical order here, so sorted keys would
  // fail.
  EXPECT_EQ(config->keys(), (std::vector<std::string>{"b", "s.k", "s.j", "a"}));
  ASSERT_NE(config->Find("s.j"), nullptr);
  EXPECT_EQ(*config->Find("s.j"), "1");
  // An empty text is present, unlike a missing key, which gives null.
  EXPECT_EQ(*config->Find("s.k"), "");
  EXPECT_EQ(*config->Find("b"), "two");
  EXPECT_EQ(config->Find("s"), nullptr) << "a section is no text";
  EXPECT_EQ(config->Find("k"), nullptr);
  EXPECT_EQ(config->Find("s.x"), nullptr);
}

TEST(ConfigFile, AnythingButTextsAndSectionsOfTextsIsRefusedNamingTheKey) {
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
    // rfind from position 0 tests for a prefix, because the JSON parser's own wording may follow
    // the part given here.
    EXPECT_EQ(config.error().rfind(error, 0), 0u) << config.error();
  }
}

TEST(ConfigFile, ReadsAFileAndNamesOneThatCannotBeRead) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rimshot-config-" + std::to_string(getpid()));
  // A directory with a file's name: the path exists, yet Read has to report it just like a missing
  // file.
  std::filesystem::create_directories(dir / "folder.json");
  std::ofstream(dir / "good.json") << R"({"s": {"k": "v"}})";

  auto good = ConfigFile::Read(dir / "good.json");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->name(), "good.json");
  EXPECT_EQ(*good->Find("s.k"), "v");
  for (const char* name : {"missing.json", "folder.json"}) {
    auto bad = ConfigFile::Read(dir / name);
    ASSERT_FALSE(bad) << name;
    EXPECT_EQ(bad.error(), std::string(name) + ": cannot be read (" + (dir / name).string() + ")");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
