/*
 * Builds the story screen as one detached node tree: a backdrop, a holder for the text lines and a
 * menu item that catches taps. Timed actions started here do the rest, with no update method: they
 * fade in the lines, scroll the holder and arm the catcher. The caller attaches the returned root
 * and passes the catcher to tappable() before acting on a tap.
 */
#include "home/story/GhostChildStory.h"

#include <vector>

#include "common/UploadUserdata.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr engine::Size kScreen{720, 1280};
constexpr float kScrollAfter = 10;
constexpr float kLineGap = 40;
constexpr float kFirstLineY = 740;
constexpr float kLineSpacing = 50;

}  // namespace

engine::Node* GhostChildStory::create(const Lookup& text, const Tapped& tapped) {
  engine::Node* root = engine::Node::create();
  root->setContentSize(kScreen);
  root->setAnchorPoint({0, 0});
  root->setPosition(0, 0);
  root->setName(kName);

  if (engine::Sprite* backdrop = engine::Sprite::create("yixiangsu_bantouming.png")) {
    backdrop->setPosition(360, 640);
    // These are scale factors, so a picture of one by one pixel would fill the 720 by 1280 screen
    // exactly.
    backdrop->setScaleX(720);
    backdrop->setScaleY(1280);
    root->addChild(backdrop, -1);
  }

  engine::Node* lines = engine::Node::create();
  lines->setContentSize(kScreen);
  lines->setAnchorPoint({0, 0});
  lines->setPosition(0, 0);
  root->addChild(lines);
  // Here 9 - 5 = 4 lines: the holder rises 4 * 40 = 160 units in 4 * 2 = 8 s. Starting at 10 s, it
  // stops at 18 s, just as the catcher is armed.
  const float scrolled = static_cast<float>(kLastLine - 5);
  lines->runAction(engine::Sequence::create(engine::DelayTime::create(kScrollAfter),
                                            engine::MoveBy::create(scrolled * kLineSeconds, {0, scrolled * kLineGap})));

  // The callback passes on each tap without looking at the opacity; the receiver has to do that.
  engine::MenuItemImage* catcher = engine::MenuItemImage::create(
      "hei.png", "hei.png", [tapped](engine::Ref* sender) { tapped(static_cast<engine::Node*>(sender)); });
  catcher->setAnchorPoint({0, 0});
  catcher->setPosition(0, 0);
  catcher->setScale(80);
  catcher->setOpacity(0);
  // Opacity 1 is barely visible but differs from 0, which is all tappable() tests.
  catcher->runAction(engine::Sequence::create(engine::DelayTime::create(kLastLine * kLineSeconds),
                                              engine::CallFuncN::create([](engine::Node* n) { n->setOpacity(1); })));
  engine::Menu* menu = engine::Menu::createWithArray(std::vector<engine::MenuItem*>{catcher});
  menu->setPosition(0, 0);
  root->addChild(menu, 1);

  for (int i = 0; i <= kLastLine; ++i) {
    engine::Label* line = engine::Label::createWithTTF(text(engine::format("juqing_xiaohai_%d", i)),
                                                       UploadUserdata::getInstance()->getHWKTFontname(), 30);
    line->setPosition(360, kFirstLineY - kLineSpacing * static_cast<float>(i));
    line->setOpacity(0);
    lines->addChild(line, 5 - i);
    // Line i starts to show after 2 * i seconds and takes one more to become opaque.
    line->runAction(engine::Sequence::create(engine::DelayTime::create(kLineSeconds * static_cast<float>(i)),
                                             engine::FadeTo::create(1, 255)));
  }
  return root;
}

bool GhostChildStory::tappable(const engine::Node* catcher) {
  return catcher && catcher->getOpacity() != 0;
}
