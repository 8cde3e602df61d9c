// A slider is drawn as an empty track with its fill over the part up to the thumb: every slider of
// the pack's layouts has both pictures, and they are not one picture, or 0 % would look full. Its
// two ends stand clear of the buttons beside it, or the last steps lie out of sight and out of
// reach under them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/ImageHeader.h"
#include "engine/layout/LayoutParser.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = GRAVELIGHT_ASSETS;

template <typename Visit>
void forEachNode(const engine::LayoutNodeData& node, Visit& visit) {
  visit(node);
  for (const engine::LayoutNodeData& child : node.children) forEachNode(child, visit);
}

// Calls visit(file, layout) for every layout file of the pack.
template <typename Visit>
void forEachLayout(Visit visit) {
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".csb") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = fs::relative(entry.path(), kAssets).string();
    if (const std::optional<engine::LayoutDocument> layout = engine::parseLayout(text.str(), file))
      visit(file, *layout);
  }
}

TEST(SliderPicturesTest, EverySliderHasATrackAndADifferentFill) {
  int sliders = 0;
  forEachLayout([&](const std::string& file, const engine::LayoutDocument& layout) {
    auto check = [&](const engine::LayoutNodeData& node) {
      if (node.type != "Slider") return;
      ++sliders;
      const std::string where = file + " " + node.getString("name");
      const engine::LayoutPicture* track = node.picture("bar");
      const engine::LayoutPicture* fill = node.picture("progress");
      ASSERT_TRUE(track && fill) << where << " lacks its track or its fill";
      EXPECT_NE(track->path, fill->path) << where << " draws its track with its fill";
      for (const engine::LayoutPicture* picture : {track, fill})
        EXPECT_TRUE(fs::exists(kAssets / picture->path)) << where << ": " << picture->path;
    };
    forEachNode(layout.root, check);
  });
  EXPECT_GE(sliders, 5);
}

// The box a button's normal picture covers in its parent.
std::optional<engine::Rect> buttonBox(const engine::LayoutNodeData& button) {
  const engine::LayoutPicture* picture = button.picture("normal");
  if (!picture) return std::nullopt;
  const std::optional<engine::ImageSize> size = engine::readImageSize((kAssets / picture->path).string());
  if (!size) return std::nullopt;
  const engine::Vec2 at = button.getVec2("position");
  const engine::Vec2 anchor = button.getVec2("anchor", {0.5f, 0.5f});
  return engine::Rect(at.x - size->width * anchor.x, at.y - size->height * anchor.y, size->width, size->height);
}

TEST(SliderPicturesTest, NoButtonBesideASliderCoversEitherEnd) {
  int checked = 0;
  forEachLayout([&](const std::string& file, const engine::LayoutDocument& layout) {
    auto check = [&](const engine::LayoutNodeData& parent) {
      for (const engine::LayoutNodeData& slider : parent.children) {
        if (slider.type != "Slider") continue;
        const engine::Vec2 at = slider.getVec2("position");
        const float half = slider.getSize("size").width / 2;
        for (const engine::LayoutNodeData& button : parent.children) {
          if (button.type != "Button") continue;
          const std::optional<engine::Rect> box = buttonBox(button);
          if (!box) continue;
          ++checked;
          for (float end : {at.x - half, at.x + half}) {
            EXPECT_FALSE(box->containsPoint({end, at.y}))
                << file << ": " << button.getString("name") << " covers the end of " << slider.getString("name")
                << " at x " << end;
          }
        }
      }
    };
    forEachNode(layout.root, check);
  });
  EXPECT_GE(checked, 10);
}

}  // namespace
