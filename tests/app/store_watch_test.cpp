/*
 * Checks how a running level reacts when its preference store refuses a payment. Each test has a
 * payment refused under a lock, then plays frames with the watch called after each one, and looks
 * at the popup, the coins and the returned status. What differs is whether the lock outlasts the
 * retry: if it does the run ends with an error, otherwise play goes on.
 */
#include "ui/store_watch.h"

#include <gtest/gtest.h>

#include "global/coin_ledger.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/game_world.h"
#include "support/held_by_another_program.h"

namespace {

// A level's HUD over a store file that another program takes the write lock of, as a payment
// falls due.
class StoreWatchTest : public ::testing::Test {
 protected:
  // The order of these members matters: the binding and the watch are built from `*store_`, and
  // the watch from the engine too. Destruction runs in reverse, so both go before the store, and
  // the folder goes last.
  TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite3";
  GameWorld world_;
  std::unique_ptr<engine::PreferenceStore> store_ = MustOpen(file_);
  engine::Prefs::Binding binding_{*store_};
  StoreWatch watch_{*store_, world_.engine};

  void SetUp() override {
    world_.SpawnHud();
    ASSERT_TRUE(CoinLedger::Set(500));
  }
  bool PopupShown() const { return world_.engine.FindPath("HUD/MessagePopup")->activeSelf(); }
  std::string PopupText(const char* part) const {
    return world_.engine.FindPath(std::string("HUD/MessagePopup/") + part)
        ->GetComponent<engine::Text>()
        ->text;
  }
  // Plays `seconds` on, watching after each frame as the run does.
  engine::Status Play(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 1 still plays one
    // frame.
    for (int i = 0; i < static_cast<int>(seconds / GameWorld::kFrame + 0.5); ++i) {
      world_.Frames(1);
      if (engine::Status kept = watch_.AfterFrame(); !kept) return kept;
    }
    return {};
  }
};

TEST_F(StoreWatchTest, ARefusedPaymentIsToldAndAStoreThatStaysUnwritableEndsTheRun) {
  engine::Log::Capture log;
  HeldByAnotherProgram held(file_);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(CoinLedger::Add(100));
  ASSERT_TRUE(Play(GameWorld::kFrame));
  ASSERT_TRUE(PopupShown()) << "the player is told";
  EXPECT_EQ(PopupText("Title"), "NOT SAVED");
  EXPECT_NE(PopupText("Body").find("WHAT YOU JUST EARNED IS NOT KEPT"), std::string::npos);
  EXPECT_EQ(CoinLedger::Balance(), 500) << "nothing shown that is not stored";

  // Tried again 3 s after the refusal, the store refuses again: the run ends.
  EXPECT_TRUE(Play(StoreWatch::kRetrySeconds - 0.1));
  // The frames so far stop about 0.1 s short of the retry and these 0.2 s cross it, so the end
  // must fall in this short stretch: with a 3 s wait, between about 2.9 s and 3.1 s.
  const engine::Status ended = Play(0.2);
  ASSERT_FALSE(ended);
  EXPECT_EQ(ended.error(), "Preference store " + file_.string() +
                               " refuses writes (cannot write: database is locked); ending the "
                               "run, so that nothing more goes unsaved");
}

TEST_F(StoreWatchTest, AStoreThatTakesWritesAgainLetsTheRunGoOn) {
  engine::Log::Capture log;
  {
    // The lock is let go at the end of this block, about 1 s after the refusal and so before the
    // retry is due.
    HeldByAnotherProgram held(file_);
    EXPECT_FALSE(CoinLedger::Add(100));
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(PopupShown());
  }
  EXPECT_TRUE(Play(StoreWatch::kRetrySeconds + 1)) << "tried again and taken";
  EXPECT_EQ(store_->refusal(), "");
  EXPECT_TRUE(log.Contains("Preference store " + file_.string() + " takes writes again"));
  EXPECT_TRUE(CoinLedger::Add(100));
  // A second opening of the file shows what was really stored: 500 + 100 = 600. The refused 100 is
  // not paid later, which would give 700.
  EXPECT_EQ(MustOpen(file_)->GetInt("TotalLevelreward"), 600);
}

}  // namespace
