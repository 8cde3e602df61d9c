/*
 * Builds the node of one achievement row from a ChengJiuRow, and answers where that row will lie
 * and which pictures it needs without building it. The background sprite is the parent of
 * everything else, so the fixed positions below are in its space. The panel asks for the box first
 * to decide whether a row is in view, then for the node. The three functions share the picture
 * paths and the reward test, and have to stay in step.
 */
#include "screens/ChengJiuRowNode.h"

#include <string>
#include <vector>

#include "common/GameFonts.h"
#include "common/UploadUserdata.h"
#include "engine/base/Color.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kPictures = "du_img/chengjiu/";
const std::string kBackground = std::string(kPictures) + "cengjiu_di.jpg";
const std::string kBadge = std::string(kPictures) + "cengjiu_jiangli.jpg";
const std::string kBar = std::string(kPictures) + "cengjiu_tiao.jpg";
// Texts stand over the bar, and the bar over the icon and badge, which are added at 0.
constexpr int kTextZ = 1100;
constexpr int kBarZ = 100;

// The fixed look of one text; `anchor` is the point of the label that lands on `position`, and so
// decides which way a longer text grows.
struct RowText {
  const char* name;
  engine::Vec2 position;
  engine::Vec2 anchor;
  engine::Color4B color;
  float size;
  const char* font;  // null: the game's label font
};

constexpr RowText kNameText{"name", {122, 73}, {0, 0}, {213, 203, 193, 255}, 22, nullptr};
// Anchored at its right edge: a text 200 wide covers x from 247 to 447, and a longer one grows to
// the left.
constexpr RowText kDescriptionText{"description", {447, 13}, {1, 0}, {207, 174, 141, 255}, 20, nullptr};
constexpr RowText kRewardText{"reward", {505, 26}, {0.5f, 0}, {156, 142, 103, 255}, 24, nullptr};
constexpr RowText kProgressText{"progress", {290, 58}, {0.5f, 0.5f}, {214, 195, 175, 255}, 24, kFigureFont};

void addText(engine::Node* row, const RowText& style, const std::string& text) {
  std::string font = style.font ? style.font : UploadUserdata::getInstance()->getFontname();
  engine::Label* label = engine::Label::createWithTTF(text, font, style.size);
  label->setName(style.name);
  label->setTextColor(style.color);
  label->setAnchorPoint(style.anchor);
  label->setPosition(style.position);
  row->addChild(label, kTextZ);
}

engine::Sprite* addPicture(engine::Node* row, const char* name, const std::string& file, engine::Vec2 position) {
  engine::Sprite* picture = engine::Sprite::create(file);
  picture->setName(name);
  picture->setAnchorPoint({0, 0});
  picture->setPosition(position);
  row->addChild(picture, 0);
  return picture;
}

}  // namespace

engine::Node* createChengJiuRowNode(const ChengJiuRow& row) {
  engine::Sprite* background = engine::Sprite::create(kBackground);
  background->setAnchorPoint({0, 0});
  background->setPosition(row.position);
  // The opacity has to lie in 0 to 255, the range of the byte it becomes.
  background->setOpacity(static_cast<uint8_t>(row.opacity));

  addPicture(background, "icon", row.icon, {17, 18});
  addText(background, kNameText, row.name);
  addText(background, kDescriptionText, row.description);
  // chengJiuRowPictures makes the same test, so a picture added to one belongs in the other.
  if (row.showReward) {
    addPicture(background, "jiangli", kBadge, {464, 18});
    addText(background, kRewardText, row.rewardText);
  }

  engine::ProgressTimer* bar = engine::ProgressTimer::createLeftToRightBar(kBar, row.percent, {119, 42});
  bar->setName("tiao");
  bar->setAnchorPoint({0, 0});
  background->addChild(bar, kBarZ);

  addText(background, kProgressText, row.progressText);
  return background;
}

// Relies on the node's {0, 0} anchor, which makes row.position its lower left corner. The size
// comes from the texture, so the box is known before the node exists; without a texture only the
// position is given.
engine::Rect chengJiuRowBox(const ChengJiuRow& row) {
  const engine::Texture* background = engine::TextureCache::getInstance()->addImage(kBackground);
  return {row.position, background ? background->getContentSize() : engine::Size()};
}

std::vector<std::string> chengJiuRowPictures(const ChengJiuRow& row) {
  std::vector<std::string> pictures{kBackground, row.icon};
  if (row.showReward) pictures.push_back(kBadge);
  pictures.push_back(kBar);
  return pictures;
}
