// A slider is drawn as an empty track with its fill over the part up to the thumb: every slider of
// the pack's layouts has both pictures, and they are not one picture, or 0 % would look full.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

TEST(SliderPicturesTest, EverySliderHasATrackAndADifferentFill) {
  int sliders = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".csb") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = fs::relative(entry.path(), kAssets).string();
    const std::optional<engine::LayoutDocument> layout = engine::parseLayout(text.str(), file);
    if (!layout) continue;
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
    forEachNode(layout->root, check);
  }
  EXPECT_GE(sliders, 5);
}

}  // namespace
