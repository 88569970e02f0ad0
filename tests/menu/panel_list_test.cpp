#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "support/game_world.h"
#include "ui/message_listner.h"
#include "ui/ui_manager.h"

namespace {

// Three listed panels and the loading overlay; `shopIndex` as given.
struct PanelList : ::testing::Test {
  GameWorld world;
  UIManager* ui = nullptr;

  void Build(int shopIndex) {
    world.Spawn(R"({"objects": [
      {"name": "P0"}, {"name": "P1", "active": false}, {"name": "P2", "active": false},
      {"name": "Loading", "active": false},
      {"name": "UIManager", "components": {"UIManager": {
        "uiList": ["P0", "P1", "P2"], "Gameplay_Loading": "Loading", "shopIndex": )" +
                std::to_string(shopIndex) + "}}}]}");
    ui = world.engine.FindPath("UIManager")->GetComponent<UIManager>();
  }
  // The shown objects, in list order, the overlay last.
  std::string Shown() const {
    std::string shown;
    for (const char* name : {"P0", "P1", "P2", "Loading"})
      if (world.engine.FindPath(name)->activeSelf())
        shown += shown.empty() ? name : std::string(" ") + name;
    return shown;
  }
};

}  // namespace

// n: ShowNextUI, p: ShowPrevUI, m: DirectShowMain, s: DirectShowShop, 0-2: ShowUI.
TEST_F(PanelList, StepsJumpsAndTheirEnds) {
  const struct {
    const char* presses;
    int shopIndex;
    const char* shown;
    int index;
  } cases[] = {
      {"", 1, "P0", 0},
      {"p", 1, "P0", 0},  // back from the first panel changes nothing
      {"nn", 1, "P2", 2},
      {"nnp", 1, "P1", 1},
      {"nnn", 1, "P2 Loading", 3},   // past the last: the overlay over it
      {"nnn0", 1, "P2 Loading", 3},  // ... and every jump is blocked
      {"nnnm", 1, "P2 Loading", 3},
      {"nnnp", 1, "Loading", 2},  // one back asks for the current panel: it goes
      {"m", 1, "", 0},            // the current panel asked for again goes too
      {"nm", 1, "P0", 0},
      {"s", 1, "P1", 1},
      {"sp", 1, "P0", 0},
      {"s", 3, "P0", 0},  // a shop outside the list: nothing happens
      {"n5", 1, "P1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("presses \"") + c.presses + "\", shop at " +
                 std::to_string(c.shopIndex));
    Build(c.shopIndex);
    for (const char* p = c.presses; *p; ++p) {
      switch (*p) {
        case 'n':
          ui->ShowNextUI();
          break;
        case 'p':
          ui->ShowPrevUI();
          break;
        case 'm':
          ui->DirectShowMain();
          break;
        case 's':
          ui->DirectShowShop();
          break;
        default:
          ui->ShowUI(*p - '0');
      }
    }
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(ui->curUiIndex, c.index);
    for (const char* name : {"P0", "P1", "P2", "Loading", "UIManager"})
      world.engine.Destroy(*world.engine.FindPath(name));
    world.Frames(1);
  }
}

namespace {

struct MessagePopup : ::testing::Test {
  GameWorld world;
  MessageListner* popup = nullptr;

  void SetUp() override {
    world.SpawnSounds();
    world.Spawn(R"({"include": ["dialogs.json"],
                    "objects": [{"use": "Canvas", "children": [{"use": "MessagePopup"}]}]})");
    popup = world.engine.FindPath("Canvas/MessagePopup")->GetComponent<MessageListner>();
    world.Frames(1);
  }
  bool Shown() const { return popup->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(MessagePopup, ShowsItsTextsAndClosesItselfAfterSevenSeconds) {
  ASSERT_FALSE(Shown());
  popup->UpdateTxt("Win level 5 to open this mode", "LOCKED");
  popup->set_statuspanel();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(popup->messageTxt->text, "Win level 5 to open this mode");
  EXPECT_EQ(popup->HeaderTxt->text, "LOCKED");
  world.Run(6.9);
  EXPECT_TRUE(Shown());
  world.Run(0.2);
  EXPECT_FALSE(Shown());
}

// Okay cancels the pending close, so a message shown later is not cut short by it; the same
// holds for an early `off`.
TEST_F(MessagePopup, OkayOrAnEarlyCloseCancelsTheSelfCloseOfTheMessageShownBefore) {
  for (const bool okay : {true, false}) {
    SCOPED_TRACE(okay ? "Okay" : "off");
    popup->UpdateTxt("first", "ONE");
    popup->set_statuspanel();
    world.Run(3);
    if (okay) {
      world.audio.ClearEvents();
      popup->OnPress_Okay();
      ASSERT_EQ(world.audio.events().size(), 1u);
      EXPECT_EQ(world.audio.events()[0].clip, "click_front");
    } else {
      popup->off();
    }
    EXPECT_FALSE(Shown());
    world.Run(1);
    popup->UpdateTxt("second", "TWO");
    world.Run(6);  // past the first message's 7 s
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->messageTxt->text, "second");
    popup->off();
  }
}
