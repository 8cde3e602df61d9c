/*
 * Shows what the player receives or finds on the map, as panels built from sprites, menus and
 * labels. The gift panel lists props in a grid and the special item panel shows a picture with
 * fading text; both wait for a tap, take themselves down and then hand control back to interpreter
 * through its callbacks. The nodes are found again by the names set here, so creation and removal
 * must use the same constants. A further helper takes the glint off a container.
 */
#include "common/GameFonts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/Decorations.h"
#include "map/MapScene.h"
#include "map/TapMenus.h"

namespace {

constexpr const char* kGiftPanel = "get_items_and_prompt_node";
constexpr const char* kSpecialItemMenu = "event_show_special_tips_bg";
constexpr const char* kSpecialItemText = "event_show_special_tips_bg_label";

// Numbers without a case of their own, 1 or 3 for instance, get the boshu picture set at the top.
std::string specialItemPicture(int number) {
  const char* file = "special_tips_bg_boshu.jpg";
  switch (number) {
    case 2:
      file = "special_tips_bg_zhujian.jpg";
      break;
    case 5:
      file = "special_tips_bg_shu.jpg";
      break;
    case 7:
      file = "special_tips_bg_yuanpan.jpg";
      break;
    case 8:
      file = "special_tips_bg_zitiao.jpg";
      break;
    case 9:
      file = "special_tips_bg_lingpai.jpg";
      break;
    case 10:
      file = "special_tips_bg_guijia.jpg";
      break;
    default:
      break;
  }
  return std::string("map/event/special_tips_bg/") + file;
}

}  // namespace

// The glint sits in one of two places: under the inner node huid11_31 where the sprite has one,
// otherwise directly on the sprite under up to two names. A tile without a sprite is left alone.
void MapScene::removeContainerGlint(engine::Vec2 tile) {
  engine::Node* sprite = mapNode->getChildByName(decorationNodeName("d_sprite", tile));
  if (!sprite) return;
  if (engine::Node* inner = sprite->getChildByName("huid11_31")) {
    inner->removeChildByName("baoguang");
    return;
  }
  sprite->removeChildByName("baoguang");
  sprite->removeChildByName("baoguang1");
}

// An empty gift list still gives a panel with its confirm button, so the script can go on.
void MapScene::showGiftPanel(const std::vector<Prop>& gifts, bool goOn) {
  auto* panel = engine::Node::create();
  panel->setContentSize(engine::Size(720, 1280));
  panel->setName(kGiftPanel);
  eventNode->addChild(panel, 10);
  auto* background = engine::Sprite::create("map/event/get_items_and_prompt/get_items_and_prompt_bg.png");
  background->setPosition(360, 640);
  panel->addChild(background, 0);
  // The blocker swallows taps on the rest of the screen.
  auto* blocker = engine::MenuItemImage::create("map/event/speak/people_speak_menu_bg.png",
                                                "map/event/speak/people_speak_menu_bg.png", [](engine::Ref*) {});
  blocker->setName("close_prompt");
  blocker->setTag(100);
  blocker->setAnchorPoint(engine::Vec2(0, 0));
  blocker->setScaleX(720);
  blocker->setScaleY(1280);
  auto* blockerMenu = engine::Menu::createWithItem(blocker);
  blockerMenu->setPosition(0, 0);
  // Sits below everything else in the panel; the menu with the confirm button and the icons is
  // added at 100.
  panel->addChild(blockerMenu, -11);
  auto* confirm = engine::MenuItemImage::create("map/event/get_items_and_prompt/get_items_and_prompt_confirm.png",
                                                "map/event/get_items_and_prompt/get_items_and_prompt_confirm_press.png",
                                                [this, goOn](engine::Ref*) {
                                                  // The panel comes down before the interpreter goes
                                                  // on, so a next step that opens another panel does
                                                  // not meet this one under the same name.
                                                  eventNode->removeChildByName(kGiftPanel);
                                                  interpreter.eventGetItemsAndPromptCallBack(goOn);
                                                });
  confirm->setTag(goOn ? -1 : -2);
  confirm->setPosition(360, 480);
  std::vector<engine::MenuItem*> items = {confirm};
  for (size_t k = 0; k < gifts.size(); ++k) {
    const Prop& gift = gifts[k];
    // Three icons to a row, 133 points apart, with rows going down by 132. The fifth gift has k =
    // 4, so column 1 and row 1, which puts it at (360, 585).
    const engine::Vec2 at(227.0f + 133.0f * static_cast<float>(k % 3), 717.0f - 132.0f * static_cast<float>(k / 3));
    auto* icon = engine::MenuItemImage::create("prop/" + gift.iconFile, "prop/" + gift.iconFile, [](engine::Ref*) {});
    icon->setTag(gift.id + 1000);
    icon->setPosition(at);
    items.push_back(icon);
    auto* stacks = engine::Label::createWithTTF(engine::format("%d", propStackCount(gift)), kPlainFont, 16);
    stacks->setPosition(at + engine::Vec2(-30, 34));
    panel->addChild(stacks, 13);
    // A long name wraps within its own column, 133 points wide, rather than running into the next.
    auto* name =
        engine::Label::createWithTTF(gift.name, kPlainFont, 16, engine::Size(126, 0), engine::TextHAlignment::Center);
    name->setPosition(at + engine::Vec2(0, -40));
    panel->addChild(name, 13);
  }
  auto* menu = engine::Menu::createWithArray(items);
  menu->setPosition(0, 0);
  panel->addChild(menu, 100);
}

// The picture menu hangs on rootNode and the words on eventNode, so the tap has to remove both. It
// also shows the lead again, which stays hidden while the panel is open, and only then passes mode
// on to the interpreter.
void MapScene::showSpecialItemPanel(const Prop& item, int mode) {
  const std::string picture = specialItemPicture(item.extraValue);
  auto* tap = engine::MenuItemImage::create(picture, picture, [this, mode](engine::Ref*) {
    // Taps count once the second count has moved on by two, whatever the wall clock does.
    if (engine::Clock::wholeSecondsSinceBoot() - state.lastClickTime <= 1) return;
    if (leadNode) leadNode->setVisible(true);
    rootNode->removeChildByName(kSpecialItemMenu);
    eventNode->removeChildByName(kSpecialItemText);
    interpreter.showSpecialItemCallBack(mode);
  });
  rootNode->addChild(fadingTapMenu(tap, kSpecialItemMenu, 220, 0.1f), 14);
  state.lastClickTime = engine::Clock::wholeSecondsSinceBoot();
  lastSaveTime = engine::Clock::secondsSinceBoot();
  if (leadNode) leadNode->setVisible(false);
  auto* words = engine::Label::createWithTTF(item.effectText, kBrushFont, 30, engine::Size(500, 0));
  words->setPosition(360, 720);
  // Starts invisible for the actions below: after 0.3 seconds the words rise 15 points and fade in
  // together, and they are fully shown at 0.8 seconds.
  words->setOpacity(0);
  words->setName(kSpecialItemText);
  eventNode->addChild(words, 10);
  words->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.3f),
      engine::Spawn::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 15)), engine::FadeTo::create(0.5f, 255))));
}
