#include "platform/scene/resource_loader.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/component_registry.h"

namespace {

namespace fs = std::filesystem;

class Card : public engine::Behaviour<Card> {
 public:
  std::string name;
  static void Reflect(engine::TypeBuilder<Card>& t) { t.Field("name", &Card::name); }
};

// An assets folder of its own, with a card that is a regular file and every kind that is not.
struct ResourceFiles : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("rimshot-resources-" + std::to_string(getpid()));
  fs::path cards = root / "assets" / "resources" / "Cards";
  engine::ComponentRegistry registry;

  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(cards / "Folder.json");
    std::ofstream(cards / "Good.json") << R"({"Card": {"name": "Ace"}})";
    std::ofstream(root / "Secret.json") << R"({"Card": {"name": "stolen"}})";
    std::ofstream(cards / "Big.json")
        << std::string(engine::ResourceLoader::kMaxFileBytes + 1, ' ');
    ASSERT_EQ(mkfifo((cards / "Fifo.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", cards / "Zero.json");
    fs::create_symlink(root / "Secret.json", cards / "Out.json");
    setenv("RIMSHOT_ASSETS", (root / "assets").c_str(), 1);
    registry.Add<Card>("Card");
  }
  void TearDown() override {
    unsetenv("RIMSHOT_ASSETS");
    fs::remove_all(root);
  }
  engine::Status Read(const std::string& path) {
    Card card;
    return engine::ResourceLoader::Read(*registry.Find("Card"), path, card);
  }
};

// A record is a regular file below the resources folder, links resolved: a device, a pipe, a
// folder, a link or a path that leads elsewhere is refused before a byte is read, and the list
// of a folder names each of them, so the check refuses them too.
TEST_F(ResourceFiles, ARecordIsARegularFileOfTheResourcesFolderOrAFaultNamingIt) {
  EXPECT_TRUE(Read("Cards/Good")) << "a sound record";
  const std::string resources = fs::canonical(root / "assets" / "resources").string();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {"Cards/Zero", "resources/Cards/Zero.json: leads out of " + resources + " ("},
      {"Cards/Out", "resources/Cards/Out.json: leads out of " + resources + " ("},
      {"Cards/Fifo", "resources/Cards/Fifo.json: not a regular file but a pipe ("},
      {"Cards/Folder", "resources/Cards/Folder.json: not a regular file but a directory ("},
      {"Cards/Big", "resources/Cards/Big.json: larger than 65536 bytes ("},
      {"Cards/Missing", "resources/Cards/Missing.json: cannot be read ("},
      {"../../Secret", "resources/../../Secret.json: resource ../../Secret is not a path inside "},
      {(root / "Secret").string(), "resources/" + (root / "Secret").string() + ".json: resource " +
                                       (root / "Secret").string() + " is not a path inside "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const engine::Status read = Read(c.path);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().rfind(c.error, 0), 0u) << read.error();
  }
  EXPECT_EQ(engine::ResourceLoader::List("Cards"),
            (std::vector<std::string>{"Cards/Big", "Cards/Fifo", "Cards/Folder", "Cards/Good",
                                      "Cards/Out", "Cards/Zero"}));
}

}  // namespace
