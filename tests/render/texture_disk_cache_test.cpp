// Painted pixels kept between runs: a sound file is read instead of painting, and a file that
// is anything else (cut short, damaged, stale, in the way) is painted over, never a failure.
#include "platform/render/texture_disk_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/texture_cache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Where a cache file's pixels begin: its header's size.
constexpr size_t kHeader = 48;

// Leaves the other settings at their defaults, so two recipes differ only in what a test changes.
TextureRecipe Recipe(TextureRecipe::Kind kind, int size) {
  TextureRecipe recipe;
  recipe.kind = kind;
  recipe.size = size;
  return recipe;
}

// Holds one recipe and one folder per process. Tests reach the recipe's file in two ways: through
// a TextureCache, as a program would, and as raw bytes, to inspect or spoil it.
class TextureDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("rimshot_texture_cache_" + std::to_string(getpid()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  const TextureRecipe recipe = Recipe(TextureRecipe::Kind::Net, 32);
  fs::path dir;

  // A new cache for each call has nothing in memory, so the pixels come from the disk or the
  // painter. The cache is gone when the caller reads them, so the returned texture must work
  // without it.
  std::shared_ptr<const Texture> FromFreshCache() {
    TextureCache cache;
    cache.UseDisk(dir);
    return cache.Get(recipe);
  }
  // Builds the path from the cache's own key and naming, so the tests follow any change to either.
  fs::path File() const { return TextureDiskCache(dir).FileFor(TextureCache::Key(recipe)); }
  // A file that cannot be opened reads as no bytes.
  Bytes FileBytes() const {
    std::ifstream in(File(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Makes the folder first, as a stream will not. The temporary stream closes at the end of its
  // statement, so the bytes are on file before anything reads them.
  void WriteFile(const Bytes& bytes) const {
    fs::create_directories(dir);
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(TextureDiskCacheTest, APaintedTextureIsKeptAndReadBackInsteadOfPainted) {
  const Bytes painted = ProceduralTextures::Net(32)->pixels();
  EXPECT_EQ(FromFreshCache()->pixels(), painted);
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_EQ(TextureDiskCache(dir).Read(TextureCache::Key(recipe), 32, 32), painted);
  // Pixels no painter makes, in a sound file: a texture showing them came from the disk.
  const Bytes kept(32 * 32 * 4, 7);
  // Replaces the painted file under the same key.
  TextureDiskCache(dir).Write(TextureCache::Key(recipe), 32, 32, kept);
  EXPECT_EQ(FromFreshCache()->pixels(), kept);
}

TEST_F(TextureDiskCacheTest, AnUnsoundFileIsPaintedOverAndWrittenAnew) {
  const Bytes painted = ProceduralTextures::Net(32)->pixels();
  (void)FromFreshCache()->pixels();
  // The read above left a good file behind; each case spoils a copy of its bytes.
  const Bytes sound = FileBytes();
  // The pixels are stored uncompressed: 48 + 32 * 32 * 4 = 4144 bytes.
  ASSERT_EQ(sound.size(), kHeader + painted.size());
  struct Case {
    const char* what;
    std::function<Bytes(Bytes)> spoil;
  };
  const Case cases[] = {
      {"empty", [](Bytes) { return Bytes{}; }},
      {"cut in the header", [](Bytes b) { return Bytes(b.begin(), b.begin() + 20); }},
      {"cut in the pixels", [](Bytes b) { return Bytes(b.begin(), b.end() - 1); }},
      {"a pixel changed",
       [](Bytes b) {
         // Byte 148 of the file lies among the pixels and the length stays right, so only a check
         // of the content can notice.
         b[kHeader + 100] ^= 0x40;
         return b;
       }},
      {"another file's magic",
       [](Bytes b) {
         b[0] = 'X';
         return b;
       }},
      {"older painters",
       [](Bytes b) {
         b[4] ^= 0x01;
         return b;
       }},
      {"another version",
       [](Bytes b) {
         b[8] ^= 0x01;
         return b;
       }},
      {"another size",
       [](Bytes b) {
         // The length still fits 32x32, so the header alone gives this one away.
         b[24] = 16;
         return b;
       }},
      {"something after the pixels",
       [](Bytes b) {
         b.push_back(0);
         return b;
       }},
      {"noise", [](Bytes b) { return Bytes(b.size(), 0x5a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // spoil takes its argument by value, which leaves sound whole for the next case and the
    // comparison below.
    WriteFile(c.spoil(sound));
    EXPECT_EQ(FromFreshCache()->pixels(), painted);
    // Equal byte for byte, so the header may hold nothing that changes between writes, such as a
    // time.
    EXPECT_EQ(FileBytes(), sound);
  }
}

TEST_F(TextureDiskCacheTest, ACacheThatCannotBeUsedStillGivesThePaintedTexture) {
  const Bytes painted = ProceduralTextures::Net(32)->pixels();
  // A folder where the file would go, and a file where the folder would go.
  fs::create_directories(File());
  // With a folder under the file's name, neither reading nor writing it can work.
  EXPECT_EQ(FromFreshCache()->pixels(), painted);
  // The folder has to go before a plain file can take its name.
  fs::remove_all(dir);
  std::ofstream(dir) << "not a folder";
  EXPECT_EQ(FromFreshCache()->pixels(), painted);
  fs::remove(dir);
}

TEST(TextureDiskCacheKey, EverySettingOfATextureNamesItsOwnFile) {
  const TextureRecipe ball = Recipe(TextureRecipe::Kind::Basketball, 256);
  TextureRecipe bigger = ball;
  bigger.size = 512;
  TextureRecipe court = Recipe(TextureRecipe::Kind::Court, 256);
  TextureRecipe greener = court;
  // Differs from court in a single color, with kind and size the same.
  greener.court.paint = {0.1f, 0.6f, 0.2f};
  const std::vector<TextureRecipe> recipes = {ball, bigger, court, greener};
  for (size_t i = 0; i < recipes.size(); ++i)
    for (size_t j = i + 1; j < recipes.size(); ++j)
      EXPECT_NE(TextureCache::Key(recipes[i]), TextureCache::Key(recipes[j])) << i << " " << j;
  // A copy gives the same key, so the key depends on the settings and not on the object.
  EXPECT_EQ(TextureCache::Key(court), TextureCache::Key(TextureRecipe{court}));
}

TEST(TextureDiskCacheDir, FollowsTheCacheFolderOfTheUser) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // Copied because setenv may invalidate the text getenv returned. Below, xdg only tells whether
  // the variable was set, so that unset and empty are restored differently.
  const std::string saved = xdg ? xdg : "";
  setenv("XDG_CACHE_HOME", "/tmp/somewhere", 1);
  EXPECT_EQ(TextureDiskCache::DefaultDir(), fs::path("/tmp/somewhere/rimshot"));
  setenv("XDG_CACHE_HOME", "", 1);
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(TextureDiskCache::DefaultDir(), fs::path(home) / ".cache/rimshot");
  }
  if (xdg) {
    setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CACHE_HOME");
  }
}

}  // namespace
}  // namespace engine
