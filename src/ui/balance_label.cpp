/*
 * Both callbacks lead to one refresh, which reads the saved balance and writes it to the Text on
 * the same object.
 */
#include "ui/balance_label.h"

#include <string>

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/text.h"

void BalanceLabel::OnEnable() {
  Show();
}

void BalanceLabel::OnFrame() {
  Show();
}

void BalanceLabel::Show() {
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  const int balance = Constants::Getprefs(diamonds ? Constants::Daimond : Constants::Totalreward);
  std::string shown = std::to_string(balance);
  // Written only on a difference, so an unchanged balance leaves the Text alone.
  if (label->text != shown) label->text = std::move(shown);
}

void BalanceLabel::Reflect(engine::TypeBuilder<BalanceLabel>& t) {
  t.Field("diamonds", &BalanceLabel::diamonds);
}
