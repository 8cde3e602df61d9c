// Each monster kind's figure has a shape of its own, so that a player tells the monsters apart by
// more than their tint.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/TestPaths.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include "engine/backends/sdl/SdlImage.h"
#endif

namespace {

namespace fs = std::filesystem;

#ifdef GRAVELIGHT_HAVE_SDL

// Where the picture is solid: one character a texel, row by row.
std::string silhouette(const SDL_Surface& picture) {
  std::string shape;
  for (int y = 0; y < picture.h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch);
    for (int x = 0; x < picture.w; ++x) shape += (row[x] >> 24) > 127 ? '#' : '.';
    shape += '\n';
  }
  return shape;
}

TEST(MonsterFiguresTest, NoTwoFiguresShareOneShape) {
  const fs::path figures = fs::path(GRAVELIGHT_ASSETS) / "battle/monster_action";
  std::map<std::string, std::string> owner;  // silhouette to figure
  for (const auto& folder : fs::directory_iterator(figures)) {
    if (!folder.is_directory()) continue;
    const std::string key = folder.path().filename().string();
    SDL_Surface* sheet = engine::decodePicture((folder.path() / (key + "0.png")).string());
    ASSERT_NE(sheet, nullptr) << key;
    const auto [it, added] = owner.try_emplace(silhouette(*sheet), key);
    EXPECT_TRUE(added) << key << " is drawn in the shape of " << it->second;
    SDL_FreeSurface(sheet);
  }
  EXPECT_GT(owner.size(), 10u) << "the pack has few figures";
}

#endif

}  // namespace
