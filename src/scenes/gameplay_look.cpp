/*
 * Fills a table of five scene looks and hands out references to its entries by scene index. Each
 * entry starts from the defaults in GameplayLook and overwrites only what differs, so a field not
 * assigned here keeps its header value, and changing a header default changes the looks that rely
 * on it. The table is built on the first request and kept for the rest of the run, so a returned
 * reference stays valid.
 */
#include "scenes/gameplay_look.h"

namespace scenes {

namespace {

// Returned by value, so the two looks that call this hold separate copies, but an edit here
// recolours both. The three colours in a row are backdrop, stands and accent, in that order.
std::array<ThemeLook, 3> ArenaThemes() {
  return {{{"Classic", {0.16f, 0.20f, 0.32f}, {0.55f, 0.12f, 0.14f}, {0.95f, 0.75f, 0.2f}},
           {"Royal", {0.20f, 0.12f, 0.30f}, {0.35f, 0.22f, 0.60f}, {0.95f, 0.85f, 0.4f}},
           {"Mint", {0.10f, 0.26f, 0.26f}, {0.12f, 0.48f, 0.42f}, {0.98f, 0.55f, 0.3f}}}};
}

std::array<GameplayLook, 5> MakeLooks() {
  std::array<GameplayLook, 5> looks;
  // GamePlay1: a sunny outdoor court.
  looks[0].mode = 0;
  looks[0].court = {
      {0.72f, 0.34f, 0.22f}, {0.28f, 0.45f, 0.30f}, {0.20f, 0.42f, 0.70f}, {0.97f, 0.97f, 0.95f}};
  looks[0].clearColor = {0.45f, 0.68f, 0.95f, 1};
  looks[0].themes = {{{"Park", {0.40f, 0.62f, 0.42f}, {0.52f, 0.44f, 0.36f}, {0.95f, 0.8f, 0.3f}},
                      {"Dusk", {0.75f, 0.45f, 0.40f}, {0.40f, 0.30f, 0.36f}, {1.0f, 0.6f, 0.3f}},
                      {"City", {0.55f, 0.58f, 0.64f}, {0.35f, 0.37f, 0.42f}, {0.3f, 0.8f, 0.9f}}}};
  // GamePlay2: the main indoor arena, warm floodlights.
  looks[1].mode = 1;
  // This look assigns no court, so it keeps the colours a default CourtColors holds.
  looks[1].sunDirection = {-0.2f, -1.0f, 0.3f};
  looks[1].sunColor = {1.0f, 0.93f, 0.82f};
  looks[1].sunIntensity = 1.1f;
  looks[1].clearColor = {0.06f, 0.07f, 0.12f, 1};
  looks[1].skyAmbient = {0.38f, 0.36f, 0.40f};
  looks[1].themes = ArenaThemes();
  // GamePlay3: a training gym with cool light.
  looks[2].mode = 2;
  looks[2].court = {
      {0.80f, 0.70f, 0.52f}, {0.20f, 0.30f, 0.45f}, {0.65f, 0.20f, 0.22f}, {0.96f, 0.96f, 0.96f}};
  // Sun direction, sun intensity, ground ambient and rim colour stay at their defaults here.
  looks[2].sunColor = {0.88f, 0.94f, 1.0f};
  looks[2].clearColor = {0.12f, 0.14f, 0.18f, 1};
  looks[2].skyAmbient = {0.40f, 0.44f, 0.52f};
  looks[2].themes = ArenaThemes();
  // GamePlay4: a street court at night under orange lamps.
  looks[3].mode = 3;
  looks[3].court = {
      {0.30f, 0.32f, 0.36f}, {0.18f, 0.19f, 0.22f}, {0.75f, 0.35f, 0.10f}, {0.95f, 0.92f, 0.50f}};
  looks[3].sunDirection = {0.5f, -1.0f, 0.2f};
  looks[3].sunColor = {1.0f, 0.72f, 0.45f};
  looks[3].sunIntensity = 0.95f;
  looks[3].skyAmbient = {0.18f, 0.20f, 0.34f};
  looks[3].groundAmbient = {0.10f, 0.08f, 0.10f};
  looks[3].clearColor = {0.03f, 0.04f, 0.10f, 1};
  // The one look that changes the rim paint; BuildHoop reads this colour for the torus.
  looks[3].rimColor = {1.0f, 0.55f, 0.1f};
  looks[3].themes = {{{"Alley", {0.22f, 0.20f, 0.26f}, {0.30f, 0.18f, 0.16f}, {1.0f, 0.3f, 0.5f}},
                      {"Neon", {0.10f, 0.06f, 0.20f}, {0.20f, 0.10f, 0.35f}, {0.2f, 1.0f, 0.9f}},
                      {"Docks", {0.12f, 0.18f, 0.24f}, {0.25f, 0.26f, 0.28f}, {1.0f, 0.8f, 0.2f}}}};
  // GamePlay5: a beach court in late sun.
  looks[4].mode = 4;
  looks[4].court = {
      {0.93f, 0.82f, 0.60f}, {0.90f, 0.76f, 0.52f}, {0.15f, 0.55f, 0.70f}, {0.99f, 0.99f, 0.98f}};
  looks[4].sunDirection = {-0.6f, -0.8f, 0.5f};
  looks[4].sunColor = {1.0f, 0.88f, 0.70f};
  looks[4].sunIntensity = 1.15f;
  looks[4].clearColor = {0.55f, 0.78f, 0.98f, 1};
  looks[4].skyAmbient = {0.50f, 0.55f, 0.62f};
  looks[4].themes = {
      {{"Lagoon", {0.20f, 0.62f, 0.72f}, {0.85f, 0.70f, 0.45f}, {1.0f, 0.4f, 0.4f}},
       {"Palms", {0.30f, 0.55f, 0.30f}, {0.75f, 0.60f, 0.40f}, {1.0f, 0.9f, 0.3f}},
       {"Sunset", {0.90f, 0.50f, 0.35f}, {0.60f, 0.40f, 0.35f}, {0.5f, 0.3f, 0.8f}}}};
  return looks;
}

}  // namespace

const GameplayLook& LookOfScene(int sceneIndex) {
  static const std::array<GameplayLook, 5> looks = MakeLooks();
  // The range test comes before the cast because a negative int would turn into a huge size_t.
  // Index 4 gives the last look, while -1 and 5 both fall back to the first, so at() has no bad
  // index to throw on.
  return looks.at(static_cast<size_t>(sceneIndex < 0 || sceneIndex > 4 ? 0 : sceneIndex));
}

}  // namespace scenes
