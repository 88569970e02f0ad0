/*
 * Reads address files through WebAddresses::Read: the shipped one must hold four different https
 * addresses, and a temporary one, rewritten for each case, must give exactly the listed faults. In
 * these cases a value comes back only when the fault list is empty.
 */
#include "ui/web_addresses.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(WebAddresses, TheShippedFileHoldsFourDistinctWebAddresses) {
  std::vector<std::string> faults;
  const auto read = WebAddresses::Read(WebAddresses::File(), faults);
  ASSERT_TRUE(read.has_value()) << (faults.empty() ? "" : faults[0]);
  const std::vector<std::string> all = {read->storeListing, read->moreApps, read->privacyPolicy,
                                        read->socialPage};
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].rfind("https://", 0), 0u) << all[i];
    for (size_t j = 0; j < i; ++j) EXPECT_NE(all[i], all[j]);
  }
  EXPECT_EQ(WebAddresses::Configured().privacyPolicy, read->privacyPolicy);
}

TEST(WebAddresses, EveryFaultOfAFileIsNamedWithItsKey) {
  // The process id keeps test programs running at the same time off each other's file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("rimshot-web-" + std::to_string(getpid()) + ".json");
  // Three valid entries without braces; each case that uses them adds its own ending.
  const std::string good =
      R"("storeListing": "https://a.example", "moreApps": "https://b.example",
         "privacyPolicy": "https://c.example")";
  const struct {
    std::string text;
    // The list is complete as well as ordered: an array for moreApps gives one fault, with no word
    // of the three absent keys.
    std::vector<std::string> faults;  // each a part of one fault line, in order
  } cases[] = {
      {"{" + good + R"(, "socialPage": "https://d.example"})", {}},
      {"{" + good + "}", {": socialPage: missing"}},
      {"{" + good + R"(, "socialPage": "ftp://d.example"})",
       {": socialPage: expected an http or https address"}},
      {"{" + good + R"(, "socialPage": ""})", {": socialPage: expected an http or https address"}},
      {"{" + good + R"(, "socialPage": "https://d.example", "storelisting": "https://e.example"})",
       {": storelisting: unknown key"}},
      {R"({"moreApps": ["https://b.example"]})", {"moreApps"}},
      {"{", {"web"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // Read opens the file.
    std::ofstream(file) << c.text;
    std::vector<std::string> faults;
    const bool sound = WebAddresses::Read(file, faults).has_value();
    EXPECT_EQ(sound, c.faults.empty());
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(faults.size(), c.faults.size()) << (faults.empty() ? "" : faults[0]);
    for (size_t i = 0; i < faults.size(); ++i)
      EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
  }
  std::filesystem::remove(file);
}
