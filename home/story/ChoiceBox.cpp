/*
 * Builds the whole choice list as one node tree and returns it for the caller to add: a stretched
 * panel, a backdrop behind it, and a content node with the title, the question and a menu. Heights
 * grow by 71 points an item, and the title and question move up by the same amount. Texts are
 * looked up under keys made from the prefix, "_wen" for the question and "_0", "_1" and so on for
 * the choices. A tap hands the item to the caller's callback and does not remove the box.
 */
#include "home/story/ChoiceBox.h"

#include <vector>

#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr float kWidth = 640;
constexpr engine::Vec2 kCentre{360, 690};
constexpr const char* kPanelPicture = "map/event/select_box/event_select_box_bg.9.png";
constexpr const char* kItemPicture = "map/event/select_box/event_selectbox_item_bg.png";
engine::Label* label(const std::string& text, float size, engine::Color4B colour, engine::Size box = {}) {
  engine::Label* l = engine::Label::createWithTTF(text, UploadUserdata::getInstance()->getFontname(), size, box);
  l->setTextColor(colour);
  return l;
}

}  // namespace

engine::Node* ChoiceBox::create(const std::string& prefix, int items, const Lookup& text, const Chosen& chosen) {
  const float h = static_cast<float>(panelHeight(items));
  engine::Node* root = engine::Node::create();

  // A picture widget, so that the panel's picture stretches as the box grows.
  engine::ImageView* panel = engine::ImageView::create(kPanelPicture);
  // Without this the widget would keep the picture's own size and not take the one set next.
  panel->ignoreContentAdaptWithSize(false);
  panel->setContentSize({kWidth, h});
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setPosition(kCentre);
  root->addChild(panel, 10, "select_node");

  if (engine::Sprite* backdrop = engine::Sprite::create("yixiangsu_bantouming.png")) {
    // The scales multiply the picture's own size, so a picture of one point covers 720 by 1280.
    backdrop->setScaleX(720);
    backdrop->setScaleY(1280);
    backdrop->setAnchorPoint({0, 0});
    backdrop->setPosition(0, 0);
    // Order 9 keeps the backdrop behind the panel at 10, though it is added later.
    root->addChild(backdrop, 9, "bantouming");
  }

  engine::Node* top = engine::Node::create();
  top->setContentSize({kWidth, h});
  top->setAnchorPoint({0, 1});
  // Its upper left corner meets the panel's, and both have height h, so positions inside count
  // from the panel's lower left corner.
  top->setPosition(0, h);
  panel->addChild(top, 0, "top_node");

  const float n = static_cast<float>(items);
  engine::Label* title = label(text("JuQing_XuanZe_biaoti"), 30, {190, 170, 148, 255});
  title->setAnchorPoint({0.5f, 1});
  title->setPosition(320, 71 * n + 220);
  top->addChild(title, 1);

  engine::Label* question = label(text(prefix + "_wen"), 26, {164, 161, 156, 255}, {560, 96});
  question->setAnchorPoint({0, 1});
  question->setPosition(40, 71 * n + 120);
  top->addChild(question, 1);

  std::vector<engine::MenuItem*> choices;
  for (int i = 0; i < items; ++i) {
    // The callback is captured by value, because taps come after create has returned and the
    // caller's object may be gone by then.
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        kItemPicture, kItemPicture, [chosen](engine::Ref* sender) { chosen(static_cast<engine::Node*>(sender)); });
    item->setAnchorPoint({0, 1});
    // With three items the panel is 458 high and the tops are 228, 157 and 86; the question's box
    // ends at 237, just above the first.
    item->setPosition(40, static_cast<float>(itemTop(items, i)));
    item->setTag(kItemTag + i);
    engine::Label* words = label(text(engine::format("%s_%d", prefix.c_str(), i)), 32, {160, 160, 160, 255});
    words->setAnchorPoint({0.5f, 0.5f});
    words->setPosition(280, 27);
    item->addChild(words, 2);
    choices.push_back(item);
  }
  engine::Menu* menu = engine::Menu::createWithArray(choices);
  menu->setAnchorPoint({0, 0});
  menu->setPosition(0, 0);
  top->addChild(menu, 1);
  return root;
}
