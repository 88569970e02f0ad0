#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/rewarded_offer.h"
#include "menu_fixture.h"
#include "platform/store/prefs.h"

namespace {

const std::vector<std::string> kPopups = {"Canvas/MessagePopup", "Canvas/LowCoinPopup",
                                          "Canvas/AvatarPanel"};

// The paths of the buttons shown under `root`.
void ShownButtons(const engine::GameObject& object, const std::string& path,
                  std::vector<std::string>& out) {
  if (!object.activeInHierarchy()) return;
  if (object.GetComponent<engine::Button>()) out.push_back(path);
  for (const engine::GameObject* child : object.children())
    ShownButtons(*child, path + "/" + child->name(), out);
}

std::vector<std::string> ShownButtons(const SelectionMenu& menu, const std::string& root) {
  std::vector<std::string> out;
  ShownButtons(menu.Object(root), root, out);
  return out;
}

std::string PanelPath(const SelectionMenu& menu, int index) {
  return "Canvas/" + menu.ui().uiList[static_cast<size_t>(index)]->name();
}

// Coins for every ball, so a purchase goes through as well as the short-of-coins popup.
void Start(int coins, int panel, SelectionMenu& menu) {
  engine::Prefs::SetInt("TotalLevelreward", coins);
  menu.ShowPanel(panel);
}

// Whatever a player presses on a selection panel, something with a way back is shown: a popup
// with a control that closes it, a panel with its Back control, or the loading scene on its way.
TEST(SelectionWiring, EveryControlLeadsSomewhereWithAWayBack) {
  for (int panel = 1; panel <= 5; ++panel) {
    // Coins matter on the ball panel only: without them a purchase opens the popup.
    for (int coins : panel == 1 ? std::vector<int>{0, 1000000} : std::vector<int>{0}) {
      std::vector<std::string> controls;
      {
        GameWorld world;
        SelectionMenu menu{world};
        Start(coins, panel, menu);
        controls = ShownButtons(menu, PanelPath(menu, panel));
      }
      ASSERT_FALSE(controls.empty()) << "panel " << panel;
      for (const std::string& control : controls) {
        SCOPED_TRACE(control + (coins ? " with coins" : " without coins"));
        GameWorld world;
        SelectionMenu menu{world};
        Start(coins, panel, menu);
        // Without ads a watch-video offer is greyed with its reason, and cannot be pressed.
        if (!menu.Get<engine::Button>(control).IsInteractable()) {
          EXPECT_NE(menu.Object(control).GetComponent<RewardedOffer>(), nullptr)
              << "greyed, but no offer";
          continue;
        }
        const unsigned long long loads = world.engine.scenesLoaded();
        menu.Press(control);
        world.Run(1.2);
        if (world.engine.scenesLoaded() != loads) {
          EXPECT_EQ(world.engine.currentSceneIndex(), 2) << "only the loading scene is loaded";
          continue;
        }
        bool popup = false;
        for (const std::string& p : kPopups) {
          if (!menu.Shown(p)) continue;
          popup = true;
          const std::vector<std::string> closes = ShownButtons(menu, p);
          ASSERT_FALSE(closes.empty()) << p << " has no control";
          menu.Press(closes.back());
          EXPECT_FALSE(menu.Shown(p)) << closes.back() << " does not close " << p;
        }
        const int now = menu.Current();
        ASSERT_GE(now, 0) << "no panel shown" << (popup ? " behind the popup" : "");
        if (now > 0) {
          const std::string back = PanelPath(menu, now) + "/Back";
          EXPECT_TRUE(menu.Shown(back)) << back;
        }
      }
    }
  }
}

}  // namespace
