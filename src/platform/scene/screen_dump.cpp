/*
 * Turns the state of the engine's objects into one JSON file. Controls are gathered from the
 * objects, while points and banners come ready from the caller; they are joined with the screen
 * size before the file is opened.
 */
#include "platform/scene/screen_dump.h"

#include <fstream>

#include "platform/core/engine.h"
#include "platform/scene/json.h"
#include "platform/ui/pressable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace engine {

namespace {

Json Pair(const glm::vec2& v) {
  return Json::array({v.x, v.y});
}

}  // namespace

Status WriteScreenDump(const std::filesystem::path& file, const Engine& engine,
                       const glm::vec2& screenSize, const std::vector<ScreenPoint>& points,
                       const std::vector<ScreenBanner>& banners) {
  Json controls = Json::array();
  for (const auto& object : engine.objects()) {
    if (!object->activeInHierarchy()) continue;
    const Pressable* control = object->GetComponent<Pressable>();
    const UiRect* rect = object->GetComponent<UiRect>();
    // An object needs both to be listed, and one whose rectangle gives no screen box is left out
    // too.
    if (!control || !rect) continue;
    const auto box = rect->ScreenBox(screenSize);
    if (!box) continue;
    const Text* label = object->GetComponentInChildren<Text>();
    controls.push_back({{"path", object->Path()},
                        {"rect", {{"min", Pair(box->min)}, {"max", Pair(box->max)}}},
                        {"text", label ? label->text : ""},
                        {"interactable", control->IsInteractable()}});
  }
  Json named = Json::object();
  // A point without a place stays in the file as null, which differs from a name never given. A
  // repeated name keeps its last value.
  for (const ScreenPoint& p : points) named[p.name] = p.at ? Pair(*p.at) : Json();
  Json shown = Json::array();
  for (const ScreenBanner& b : banners)
    shown.push_back({{"unit", b.unitId},
                     {"rect", {{"min", Pair(b.rect.min)}, {"max", Pair(b.rect.max)}}},
                     {"loaded", b.loaded}});
  const Json dump = {
      {"screen", Pair(screenSize)}, {"controls", controls}, {"points", named}, {"banners", shown}};
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << dump.dump(2) << "\n";
  // Closing flushes the buffer, so the one test after it catches a failed open, write or flush.
  out.close();
  if (!out) return Fail("cannot write " + file.string());
  return {};
}

}  // namespace engine
