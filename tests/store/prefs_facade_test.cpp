#include <gtest/gtest.h>

#include "platform/store/prefs.h"

namespace engine {
namespace {

TEST(PrefsFacade, ForwardsToTheBoundStoreAndRestoresTheOneBefore) {
  auto outer = PreferenceStore::InMemory();
  auto inner = PreferenceStore::InMemory();
  Prefs::Binding bindOuter(*outer);
  Prefs::SetInt("coins", 1);
  {
    Prefs::Binding bindInner(*inner);
    EXPECT_EQ(&Prefs::Store(), inner.get());
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_TRUE(Prefs::Batch([] {
      Prefs::SetFloat("volume", 0.5f);
      Prefs::SetString("name", "Ann");
    }));
  }
  // The inner binding has ended, but its store lives on, so the batch's values can be looked up
  // there directly.
  EXPECT_EQ(&Prefs::Store(), outer.get());
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
  EXPECT_FALSE(Prefs::HasKey("volume"));
  EXPECT_EQ(inner->GetFloat("volume"), 0.5f);
  EXPECT_EQ(inner->GetString("name"), "Ann");
  EXPECT_TRUE(Prefs::DeleteKey("coins"));
  EXPECT_EQ(outer->GetInt("coins", -1), -1);
}

TEST(PrefsFacade, WithNothingBoundAStoreInMemoryStandsIn) {
  Prefs::Bind(nullptr);
  PreferenceStore& standIn = Prefs::Store();
  EXPECT_FALSE(standIn.persistent());
  EXPECT_TRUE(Prefs::SetString("Unbound.Key", "kept"));
  EXPECT_EQ(Prefs::GetString("Unbound.Key"), "kept");
  EXPECT_EQ(Prefs::GetInt("Unbound.Missing", 4), 4);
  EXPECT_EQ(&Prefs::Store(), &standIn);

  auto mine = PreferenceStore::InMemory();
  Prefs::Bind(mine.get());
  EXPECT_FALSE(Prefs::HasKey("Unbound.Key"));
  Prefs::Bind(nullptr);
  EXPECT_EQ(&Prefs::Store(), &standIn);
}

}  // namespace
}  // namespace engine
