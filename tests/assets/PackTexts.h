// What the pack's text tests share: the text dictionary, the layouts' text nodes and, where SDL is
// there, the ink a text takes in its real face and size.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/io/PropertyList.h"
#include "engine/layout/LayoutParser.h"
#include "tests/support/TestPaths.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlText.h"
#endif

namespace pack_texts {

inline const std::filesystem::path kAssets = GRAVELIGHT_ASSETS;

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline engine::Value::Map strings() {
  return engine::readPropertyList(readFile(kAssets / "fonts/string.xml"), "fonts/string.xml");
}

inline std::string textOf(const engine::Value::Map& texts, const std::string& key) {
  const engine::Value* value = texts.find(key);
  return value ? value->asString() : std::string();
}

// The last node of that name under `root`, `root` itself included.
inline std::optional<engine::LayoutNodeData> nodeNamed(const engine::LayoutNodeData& root, const std::string& name) {
  std::optional<engine::LayoutNodeData> found;
  auto walk = [&](const engine::LayoutNodeData& node, auto& self) -> void {
    if (node.getString("name") == name) found = node;
    for (const engine::LayoutNodeData& child : node.children) self(child, self);
  };
  walk(root, walk);
  return found;
}

// The node of that name in a layout file; with `within`, the one inside the node of that name.
inline std::optional<engine::LayoutNodeData> layoutNode(const std::string& file, const std::string& name,
                                                        const std::string& within = {}) {
  const std::optional<engine::LayoutDocument> layout = engine::parseLayout(readFile(kAssets / file), file);
  if (!layout) return std::nullopt;
  if (within.empty()) return nodeNamed(layout->root, name);
  const std::optional<engine::LayoutNodeData> outer = nodeNamed(layout->root, within);
  return outer ? nodeNamed(*outer, name) : std::nullopt;
}

// A box a screen shows one text in: the text's face and size, and the room it has.
struct Box {
  std::string where;
  std::string font;  // empty: the default face
  float size;
  float width;
  float height;      // 0: one line, unwrapped
  float wrapAt = 0;  // where the screen wraps the text, when not at the box's width
};

#ifdef GRAVELIGHT_HAVE_SDL

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }

  engine::Size inkOf(const Box& box, const std::string& text) {
    engine::TextStyle style;
    style.fontFile = box.font;
    style.fontSize = box.size;
    if (box.height > 0) style.maxLineWidth = box.wrapAt > 0 ? box.wrapAt : box.width;
    return engine::textSurfaceSize(*fonts, style, text);
  }

  // Fails, naming `what`, when the text runs past the box.
  void expectFits(const Box& box, const std::string& text, const std::string& what) {
    const engine::Size ink = inkOf(box, text);
    EXPECT_LE(ink.width, box.width) << box.where << ", " << what << ": \"" << text << "\"";
    if (box.height > 0) {
      EXPECT_LE(ink.height, box.height) << box.where << ", " << what << ": \"" << text << "\"";
    }
  }

  std::unique_ptr<engine::SdlFontCache> fonts = std::make_unique<engine::SdlFontCache>();
};

#endif

}  // namespace pack_texts
