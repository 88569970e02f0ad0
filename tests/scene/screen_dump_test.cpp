/*
 * Builds a small canvas, writes it out with WriteScreenDump and reads the JSON back, so the checks
 * cover both the format and the numbers in it. Boxes are expected in pixels of the given 540 by
 * 960 screen, not in canvas units. Points and banners come from the caller and are expected back
 * with the same values.
 */
#include "platform/scene/screen_dump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace {

TEST(ScreenDump, ListsTheControlsOnScreenWithTheirBoxesTextsAndTheGivenPoints) {
  engine::Engine engine;
  engine::GameObject& canvas = engine::ui::MakeCanvas(engine, "Canvas").gameObject();
  engine::ui::MakeButton(canvas, "Play", "PLAY",
                         engine::UiPlacement::Pinned({0.5f, 0}, {0, 420}, {620, 170}), {});
  auto greyed = engine::ui::MakeButton(canvas, "Greyed", "LATER",
                                       engine::UiPlacement::Centered({0, 0}, {300, 100}), {});
  // Greyed stays in the dump with interactable false, while Hidden, which is inactive, is left out
  // altogether.
  greyed.button.interactable = false;
  engine::ui::MakeButton(canvas, "Hidden", "GONE", engine::UiPlacement::Fill(), {})
      .object()
      .SetActive(false);
  engine::ui::MakeText(canvas, "Title", "RIMSHOT", engine::UiPlacement::TopBand(100));

  // The process id in the name keeps test processes running at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("rimshot-dump-" + std::to_string(getpid()) + ".json");
  ASSERT_TRUE(engine::WriteScreenDump(file, engine, {540, 960},
                                      {{"ball", glm::vec2(270, 120)}, {"rim", std::nullopt}},
                                      {{"unit/1", {{36, 0}, {504, 60}}, true}}));
  const nlohmann::json dump = nlohmann::json::parse(std::ifstream(file));
  // The file goes before the checks, so a failing ASSERT below leaves nothing behind.
  std::filesystem::remove(file);

  ASSERT_EQ(dump["controls"].size(), 2u) << "hidden objects and plain texts are not controls";
  const auto& play = dump["controls"][0];
  EXPECT_EQ(play["path"], "Canvas/Play");
  EXPECT_EQ(play["text"], "PLAY");
  EXPECT_EQ(play["interactable"], true);
  // 540 px wide for a 1080-unit canvas: half a pixel per unit.
  EXPECT_FLOAT_EQ(play["rect"]["min"][0].get<float>(), 270 - 155);
  // Pinned 420 units down and 170 high: 420 / 2 = 210 for the top edge and (420 + 170) / 2 = 295
  // for the bottom.
  EXPECT_FLOAT_EQ(play["rect"]["min"][1].get<float>(), 210);
  EXPECT_FLOAT_EQ(play["rect"]["max"][0].get<float>(), 270 + 155);
  EXPECT_FLOAT_EQ(play["rect"]["max"][1].get<float>(), 295);
  EXPECT_EQ(dump["controls"][1]["interactable"], false);
  EXPECT_EQ(dump["points"]["ball"], nlohmann::json::array({270, 120}));
  // A point without a position keeps its key and is written as null.
  EXPECT_TRUE(dump["points"]["rim"].is_null());
  ASSERT_EQ(dump["banners"].size(), 1u);
  EXPECT_EQ(dump["banners"][0]["unit"], "unit/1");
  EXPECT_EQ(dump["banners"][0]["rect"]["min"], nlohmann::json::array({36, 0}));
  EXPECT_EQ(dump["banners"][0]["rect"]["max"], nlohmann::json::array({504, 60}));
  EXPECT_EQ(dump["banners"][0]["loaded"], true);

  // A path whose directory does not exist gives a false result, not an exception.
  EXPECT_FALSE(engine::WriteScreenDump("/nonexistent-dir/x.json", engine, {540, 960}, {}));
}

}  // namespace
