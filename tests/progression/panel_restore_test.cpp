#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "global/array_prefs.h"
#include "global/pref_keys.h"
#include "menu_fixture.h"
#include "platform/store/prefs.h"

using engine::Prefs;

namespace {

// Each selection panel, shown in a new run, highlights the choice saved in an earlier one, and
// only that.
TEST(PanelRestore, EveryPanelHighlightsTheChoiceSavedInAnEarlierRun) {
  struct Case {
    const char* key;
    int saved;
    int panel;  // its position in the panel list
    std::vector<std::string> highlights;
  };
  const std::vector<Case> cases = {
      {"LastSelectedVehicle",
       2,
       1,
       {"Canvas/BallPanel/Row/Ball0/Hover", "Canvas/BallPanel/Row/Ball1/Hover",
        "Canvas/BallPanel/Row/Ball2/Hover"}},
      {"lastselectedMode",
       1,
       2,
       {"Canvas/ModePanel/Mode1/Hover", "Canvas/ModePanel/Mode2/Hover",
        "Canvas/ModePanel/Mode3/Hover"}},
      {"SelectTheme",
       2,
       4,
       {"Canvas/ThemePanel/Classic/Hover", "Canvas/ThemePanel/Royal/Hover",
        "Canvas/ThemePanel/Mint/Hover"}},
      {"lastselectedEnv",
       1,
       5,
       {"Canvas/EnvironmentPanel/Arena/Hover", "Canvas/EnvironmentPanel/Playground/Hover",
        "Canvas/EnvironmentPanel/Rooftop/Hover"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    GameWorld world;
    // Everything is open, so the saved choice is one the panel can show.
    ArrayPrefs::SetBoolArray("GunsUnlocked", std::vector<bool>(20, true));
    ArrayPrefs::SetBoolArray(PrefKeys::kModesUnlocked, std::vector<bool>(5, true));
    Prefs::SetInt(c.key, c.saved);
    SelectionMenu menu{world};
    menu.ShowPanel(c.panel);
    for (int k = 0; k < static_cast<int>(c.highlights.size()); ++k)
      EXPECT_EQ(menu.Shown(c.highlights[static_cast<size_t>(k)]), k == c.saved)
          << c.highlights[static_cast<size_t>(k)];
  }
}

}  // namespace
