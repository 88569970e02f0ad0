#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "gameplay/gameplay_controller.h"
#include "gameplay/level_handler.h"
#include "global/pref_keys.h"
#include "rewards/hud_level.h"
#include "ui/hud_listner.h"
#include "ui/level_complete_listner.h"

using engine::Prefs;

namespace {

// The level with 1,000 coins to spend and an ad network that reports every reward.
struct PanelLevel : HudLevel {
  explicit PanelLevel(RewardedWorld& w) : HudLevel(w, 1000) {}
  // Runs `show`, which brings the result panel up, from the balance and the ledger as they are.
  template <class F>
  void Decide(F show) {
    before = world.Coins();
    ledgerBefore = LedgerLines(log).size();
    show();
    world.Frames(2);
  }
  void Press(const std::string& path) {
    ASSERT_TRUE(world.Shown(path)) << path;
    ASSERT_TRUE(world.At(path).GetComponent<engine::Button>()->Click()) << path;
  }
  int WinReward() const {
    return world.At("HUD/CompletePanel").GetComponent<LevelCompleteListner>()->coinsReward;
  }

  engine::Log::Capture log;
  int before = 0;
  size_t ledgerBefore = 0;
};

void Win(PanelLevel& l) {
  l.Decide([&] { l.controller->LevelCompleteHandling(); });
}
void Lose(PanelLevel& l) {
  l.Decide([&] { l.controller->LevelFailHandling(); });
}

struct PaymentCase {
  const char* name;
  void (*open)(PanelLevel&);
  // What the player does on the panel, up to leaving it.
  void (*act)(PanelLevel&);
  // The label that shows the coins earned last.
  const char* figure;
  // The coins the panel credits, and in how many payments.
  int (*due)(const PanelLevel&);
  size_t payments;
};

void PrintTo(const PaymentCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr char kWinTotal[] = "HUD/CompletePanel/Card/TotalRow/Value";
constexpr char kLossCoins[] = "HUD/FailPanel/Card/CoinsRow/Value";

int OneWin(const PanelLevel& l) {
  return l.WinReward();
}
int TwoWins(const PanelLevel& l) {
  return 2 * l.WinReward();
}
int Consolation(const PanelLevel&) {
  return 100;
}

const PaymentCase kPayments[] = {
    {"a win counted to its end, then Home", Win,
     [](PanelLevel& l) {
       l.world.Run(5);
       l.Press("HUD/CompletePanel/Card/Buttons3/Home");
     },
     kWinTotal, OneWin, 1},
    {"a win left by Home at once", Win,
     [](PanelLevel& l) {
       l.world.Run(0.1);
       l.Press("HUD/CompletePanel/Card/Buttons3/Home");
     },
     kWinTotal, OneWin, 1},
    {"a win left by Next during its count", Win,
     [](PanelLevel& l) {
       l.world.Run(1.3);
       l.Press("HUD/CompletePanel/Card/Buttons3/Next");
     },
     kWinTotal, OneWin, 1},
    {"a win doubled by a video during its count", Win,
     [](PanelLevel& l) {
       l.world.Run(1.1);
       l.Press("HUD/CompletePanel/Double");
       l.world.Run(7);
       l.Press("HUD/CompletePanel/Card/Buttons3/Restart");
     },
     kWinTotal, TwoWins, 2},
    {"a win doubled by a video after its count", Win,
     [](PanelLevel& l) {
       l.world.Run(5);
       l.Press("HUD/CompletePanel/Double");
       l.world.Run(7);
       l.Press("HUD/CompletePanel/Card/Buttons3/Home");
     },
     kWinTotal, TwoWins, 2},
    {"a win after a paid revive",
     [](PanelLevel& l) {
       l.MissBothShots();
       l.Press("HUD/RevivePanel/Card/UseCoins");
       Win(l);
     },
     [](PanelLevel& l) {
       l.world.Run(0.5);
       l.Press("HUD/CompletePanel/Card/Buttons3/Home");
     },
     kWinTotal, OneWin, 1},
    {"a loss counted to its end, then Restart", Lose,
     [](PanelLevel& l) {
       l.world.Run(3);
       l.Press("HUD/FailPanel/Card/Buttons/Restart");
     },
     kLossCoins, Consolation, 1},
    {"a loss left by Home before its count", Lose,
     [](PanelLevel& l) {
       l.world.Run(0.5);
       l.Press("HUD/FailPanel/Card/Buttons/Home");
     },
     kLossCoins, Consolation, 1},
    {"a loss left by Restart during its count", Lose,
     [](PanelLevel& l) {
       l.world.Run(1.1);
       l.Press("HUD/FailPanel/Card/Buttons/Restart");
     },
     kLossCoins, Consolation, 1},
    {"a loss after the revive was declined, left at once",
     [](PanelLevel& l) {
       l.MissBothShots();
       l.Decide([&] { l.Press("HUD/RevivePanel/Card/Close"); });
     },
     [](PanelLevel& l) { l.Press("HUD/FailPanel/Card/Buttons/Home"); }, kLossCoins, Consolation, 1},
    {"a loss after the revive ring ran out, left at once",
     [](PanelLevel& l) {
       l.MissBothShots();
       l.Decide([&] {
         for (int frame = 0; frame < 1200 && !l.world.Shown("HUD/FailPanel"); ++frame)
           l.world.Frames(1);
       });
     },
     [](PanelLevel& l) { l.Press("HUD/FailPanel/Card/Buttons/Restart"); }, kLossCoins, Consolation,
     1},
};

class ResultPayments : public ::testing::TestWithParam<PaymentCase> {};

// What a result panel shows as earned is what it pays: the coins are credited once, at the
// latest when the panel is left, however soon that is, and the last figure the panel shows is
// the coins credited.
TEST_P(ResultPayments, TheLastFigureShownIsWhatWasPaidOnce) {
  const PaymentCase& c = GetParam();
  RewardedWorld world(kOutcomes[0]);
  PanelLevel level(world);
  c.open(level);
  c.act(level);
  const int due = c.due(level);
  EXPECT_EQ(world.Coins() - level.before, due) << "paid by the time the panel is left";
  EXPECT_EQ(world.TextOf(c.figure), std::to_string(due));
  EXPECT_EQ(LedgerLines(level.log).size() - level.ledgerBefore, c.payments);
  // The scene load the button asked for pays nothing more.
  world.Run(3);
  EXPECT_EQ(world.Coins() - level.before, due);
  EXPECT_EQ(LedgerLines(level.log).size() - level.ledgerBefore, c.payments);
}

INSTANTIATE_TEST_SUITE_P(Panels, ResultPayments, ::testing::ValuesIn(kPayments),
                         [](const auto& info) {
                           std::string name;
                           for (const char* ch = info.param.name; *ch; ++ch)
                             if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                           return name;
                         });

}  // namespace
