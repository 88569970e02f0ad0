#pragma once

#include <string>
#include <vector>

#include "global/generic_singleton_class.h"
#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The menu scene's panel list: one full-screen panel at a time, stepped forward and back or
// jumped to, and the popups other screens open.
class UIManager : public GenericSingletonClass<UIManager> {
 public:
  static void Reflect(engine::TypeBuilder<UIManager>& t);

  static constexpr const char* kObjectName = "UIManager";

  using Panel = engine::Ref<engine::GameObject>;

  int curUiIndex = 0;
  Panel curUIObj;
  std::vector<Panel> uiList;
  int shopIndex = 3;

  Panel MessagePopup;
  Panel LowCoinUnlockCar_Panel;
  Panel Quit_Panel;
  Panel Settings_Panel;
  Panel Shop_Panel;
  Panel AvataarSelection;
  Panel ThemeSelection;
  Panel PrivacyPolicy;
  Panel Gameplay_Loading;
  Panel UIDummy_Loading;

  bool DirectShowingShop() const { return directShowingShop; }
  void DirectShowingShop(bool value) { directShowingShop = value; }

  void OnCreate() override;

  // Shows the panel at `_index` and hides the one shown last. Nothing changes while the
  // current position is outside the list, or for an `_index` outside it.
  void ShowUI(int _index);
  void ShowNextUI();
  void ShowPrevUI();
  void DirectShowShop();
  void DirectShowShopAfterLevelComplete();
  void DirectShowMain();
  void DirectShowLevelSelection() {}
  void ShowBanner() {}
  void Load_NextScene(const std::string& scenename, float _delay);

 private:
  bool InList(int index) const { return index >= 0 && index < static_cast<int>(uiList.size()); }

  bool directShowingShop = false;
};
