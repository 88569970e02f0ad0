/*
 * Checks a store of fixed capacity that drops its oldest record for a new one and still counts all
 * that were added.
 */
#include "platform/core/recent_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Copies through the iterators, so a comparison also covers their order.
std::vector<int> Kept(const RecentRecords<int>& records) {
  return {records.begin(), records.end()};
}

TEST(RecentRecords, KeepsTheLastFewOldestFirstAndCountsAll) {
  struct Case {
    int added;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {0, {}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {2, 3, 4}}, {10, {8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.added);
    // With room for 3, ten adds leave 8, 9 and 10; size is then 3 and total 10.
    RecentRecords<int> records(3);
    for (int i = 1; i <= c.added; ++i) records.Add(i);
    EXPECT_EQ(Kept(records), c.kept);
    EXPECT_EQ(records.size(), c.kept.size());
    EXPECT_EQ(records.empty(), c.kept.empty());
    EXPECT_EQ(records.total(), static_cast<uint64_t>(c.added));
    // An empty store has no first or last record to ask for.
    if (!c.kept.empty()) {
      EXPECT_EQ(records[0], c.kept.front());
      EXPECT_EQ(records.back(), c.kept.back());
    }
  }
}

TEST(RecentRecords, ClearStartsOver) {
  RecentRecords<std::string> records(2);
  records.Add("a");
  records.Add("b");
  // This add pushes "a" out, so Clear meets a store that has already dropped a record.
  records.Add("c");
  records.Clear();
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(records.total(), 0u);
  records.Add("d");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], "d");
  EXPECT_EQ(records.total(), 1u);
  EXPECT_EQ(records.capacity(), 2u);
}

}  // namespace
}  // namespace engine
