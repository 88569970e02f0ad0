#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

// Small steps every selection panel takes.
namespace panel {

// The button sound, when a sound manager is there.
void Click();
// Shows or hides an object the scene may have left empty.
void Show(const engine::Ref<engine::GameObject>& object, bool show);
// Every one of `objects` hidden, then the one at `index` shown (none when `index` is out of
// range).
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, int index);
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
// The object at `index`, or an empty reference out of range.
engine::Ref<engine::GameObject> At(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                   int index);
// Shows the menu's message popup with `message` under `title`; it closes itself after its
// delay when `timed`.
void Message(const std::string& message, const std::string& title, bool timed);
// The same on the message popup `popup`, which a scene without the menu may hold.
void Message(const engine::Ref<engine::GameObject>& popup, const std::string& message,
             const std::string& title, bool timed);

}  // namespace panel
