/*
 * Shows the timed tips, tapped pages, message banners and the choice box that scripts ask for.
 * Each panel is put on eventNode or rootNode, mostly under a fixed name, and is taken away by its
 * last action or by a tap. Where a script step waits for the panel, that same moment calls back
 * into the interpreter. The choice box can also open a scrolling list of the party's views, whose
 * delayed scroll is cancelled once an answer is chosen.
 */
#include <cmath>

#include "common/GameFonts.h"
#include "common/MyClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "map/DiscussionScroll.h"
#include "map/LineFit.h"
#include "map/MapScene.h"
#include "map/MapStartPictures.h"
#include "map/TapMenus.h"

// The tips panels, choice boxes and the memorandum page of the script events.

namespace {

constexpr const char* kTipsPanel = "special_tips_node";
constexpr const char* kSelectBox = "select_node";
constexpr const char* kDiscussionView = "discussion_view";
constexpr const char* kDiscussionScroll = "eventSelectBoxCallBack2";
// The tip's lines stand 30 points apart, one line each: a long one is drawn smaller to stay on the screen.
constexpr float kWidestTipLine = 680;

engine::Node* fullScreenNode(const char* name) {
  auto* node = engine::Node::create();
  node->setContentSize(engine::Size(720, 1280));
  node->setName(name);
  return node;
}

// Layers of one tip have their own text keys: for "a" they are "a", "a_2" and, from layer 3 on,
// "a_3".
std::string layerKey(const std::string& key, int layer) {
  return layer == 1 ? key : layer == 2 ? key + "_2" : key + "_3";
}

void colourLayer(engine::Node* label, int layer) {
  if (layer == 2) label->setColor(engine::Color3B(255, 255, 0));
  if (layer >= 3) label->setColor(engine::Color3B(255, 0, 0));
}

}  // namespace

// Shows tips one below the other, each starting 2 seconds after the one before. value1 is the
// number of coloured layers, at least 1, and value2 picks the style: 1 draws a plain label, 2
// three zooming copies, and any other value nothing. The last line must draw something, because
// its final label is the one that closes the panel.
void MapScene::showSpecialTips(const std::vector<MyEventSpecialTipsItem>& lines, bool endsStep) {
  auto* panel = fullScreenNode(kTipsPanel);
  eventNode->addChild(panel, 10);
  for (size_t p = 0; p < lines.size(); ++p) {
    const MyEventSpecialTipsItem& line = lines[p];
    // A line lasts 0.5 + 1.5 + 0.5 = 2.5 seconds, so the next one begins to appear while this one
    // fades out.
    const float start = 2 * static_cast<float>(p);
    const bool last = p + 1 == lines.size();
    for (int layer = 1; layer <= std::max(line.value1, 1); ++layer) {
      const int copies = line.value2 == 2 ? 3 : line.value2 == 1 ? 1 : 0;
      for (int c = 0; c < copies; ++c) {
        auto* label = engine::Label::createWithTTF(text(layerKey(line.text, layer)), kBrushFont, 26);
        label->setAnchorPoint(engine::Vec2(0.5f, 1));
        label->setPosition(360, 540 - 30 * static_cast<float>(p));
        label->setOpacity(0);
        colourLayer(label, layer);
        // Lower layers lie on top: layer 1 gets z 4, layer 2 z 3.
        panel->addChild(label, 5 - layer);
        const float fit = lineFitScale(*label, kWidestTipLine);
        label->setScale(fit);
        engine::FiniteTimeAction* appear = engine::FadeTo::create(0.5f, 200);
        if (line.value2 == 2) {
          // The three copies start at 3.6, 3.8 and 4.0 times the fitted size and shrink onto each
          // other. Each is fainter than a plain label, 150 against 200, since they overlap.
          label->setScale(fit * (3.6f + 0.2f * static_cast<float>(c)));
          // A spawn lasts as long as its longest part, here 0.5 seconds, so both styles keep the
          // same timing.
          appear = engine::Spawn::create(engine::FadeTo::create(0.5f, 150), engine::ScaleTo::create(0.3f, fit));
        }
        // True for one label only, the last copy of the last layer of the last line. The panel is
        // therefore closed once and the step ended at most once.
        const bool closes = last && layer == std::max(line.value1, 1) && c == copies - 1;
        label->runAction(engine::Sequence::create(engine::DelayTime::create(start), appear,
                                                  engine::DelayTime::create(1.5f), engine::FadeTo::create(0.5f, 0),
                                                  engine::CallFunc::create([this, closes, endsStep] {
                                                    if (!closes) return;
                                                    eventNode->removeChildByName(kTipsPanel);
                                                    if (endsStep) interpreter.eventSpecialTipsActionCallBack();
                                                  })));
      }
    }
  }
}

// Shows a single line of finished text, not a text key. It takes 1.5 + 0.5 + 1.5 + 0.5 = 4 seconds
// and then ends the script step.
void MapScene::showTipLine(const std::string& words) {
  auto* panel = fullScreenNode(kTipsPanel);
  eventNode->addChild(panel, 10);
  auto* label = engine::Label::createWithTTF(words, kBrushFont, 26);
  label->setScale(lineFitScale(*label, kWidestTipLine));
  label->setAnchorPoint(engine::Vec2(0.5f, 1));
  label->setPosition(360, 540);
  label->setOpacity(0);
  panel->addChild(label, 50);
  label->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::FadeTo::create(0.5f, 200),
                                            engine::DelayTime::create(1.5f), engine::FadeTo::create(0.5f, 0),
                                            engine::CallFunc::create([this] {
                                              eventNode->removeChildByName(kTipsPanel);
                                              interpreter.eventSpecialTipsActionCallBack();
                                            })));
}

// Shows a picture with one page of text at a time, and a tap on the picture goes to the next page.
// Both lambdas hold copies of the pages, because taps come after this method has returned.
void MapScene::showSpecialTipsBG(const std::string& picture, const std::vector<MyEventSpecialTipsItem>& pages) {
  auto showPage = [this, pages](size_t k) {
    const MyEventSpecialTipsItem& page = pages[k];
    const int layers = std::max(page.value1, 1);
    for (int layer = 1; layer <= layers; ++layer) {
      // A page with several layers is drawn only when value2 is 1; a page with one layer is drawn
      // whatever value2 is.
      if (layers >= 2 && page.value2 != 1) continue;
      // Layered texts get a fixed box 300 high, anchored at its top, so that all layers start on
      // the same line. A single text has free height and is centred on the same point.
      auto* label = engine::Label::createWithTTF(text(layerKey(page.text, layer)), kBrushFont, 30,
                                                 engine::Size(500, layers >= 2 ? 300 : 0));
      label->setAnchorPoint(layers >= 2 ? engine::Vec2(0.5f, 1) : engine::Vec2(0.5f, 0.5f));
      label->setPosition(360, 720);
      label->setOpacity(0);
      colourLayer(label, layer);
      label->setName(engine::format("event_special_tips_bg_label_%d", layer));
      eventNode->addChild(label, layers >= 2 ? 5 - layer : 0);
      label->runAction(engine::Sequence::create(
          engine::DelayTime::create(k == 0 ? 0.3f : 0),
          engine::Spawn::create(engine::MoveBy::create(0.6f, engine::Vec2(0, 15)), engine::FadeTo::create(0.6f, 255))));
    }
  };
  auto* tap = engine::MenuItemImage::create(picture, picture, [this, pages, showPage](engine::Ref* sender) {
    auto* item = static_cast<engine::Node*>(sender);
    // Labels are removed by the numbers 1 to 3, so a page must not have more than three layers.
    for (int i = 1; i <= 3; ++i) eventNode->removeChildByName(engine::format("event_special_tips_bg_label_%d", i));
    // The item's tag carries the page index from tap to tap. With three pages, a tap while it is 2
    // ends the event, as 3 is no longer below the size.
    const size_t k = static_cast<size_t>(item->getTag());
    if (k + 1 >= pages.size()) {
      // The lead was hidden when the picture opened and is shown again before the interpreter goes
      // on.
      leadNode->setVisible(true);
      rootNode->removeChildByName("event_special_tips_bg");
      interpreter.eventSpecialTipsBgCallBack();
      return;
    }
    item->setTag(static_cast<int>(k + 1));
    showPage(k + 1);
  });
  rootNode->addChild(fadingTapMenu(tap, "event_special_tips_bg", 210, 0.2f), 14);
  leadNode->setVisible(false);
  // Reads the first page without a check, so the list must hold at least one.
  showPage(0);
}

void MapScene::showSpecialTipsCSB(const std::string& layout) {
  auto* holder = fullScreenNode("special_tips_csb");
  engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
  // The reader has to be registered before the layout is loaded, so that its root can be built as
  // a MyClass; the cast below depends on it.
  registerMyClassReader();
  engine::Node* node = loader.createNode(layout);
  auto* timeline = loader.createTimeline(layout);
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(0, 500, false);
  if (auto* root = dynamic_cast<MyClass*>(node)) {
    root->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::eventSpecialTipsCSBCallBack));
  }
  holder->addChild(node);
  rootNode->addChild(holder, 100);
}

// Ends the layout tip by handing the map back, without a call to the interpreter.
void MapScene::eventSpecialTipsCSBCallBack(engine::Node*) {
  rootNode->removeChildByName("special_tips_csb");
  handMapBack();
}

// Two banner pictures slide in from the left and right and meet at the centre, where the words
// fade in over them. Nothing is reported back when the message ends.
void MapScene::showMsgbox(const std::string& words) {
  auto* holder = engine::Node::create();
  rootNode->addChild(holder, 9999);
  for (float from : {-360.0f, 1080.0f}) {
    auto* banner = engine::Sprite::create(kNoticeBoxPicture);
    banner->setPosition(from, 900);
    if (from < 0) banner->setOpacity(0);
    holder->addChild(banner, 10);
    banner->runAction(engine::Sequence::create(engine::MoveTo::create(0.3f, engine::Vec2(360, 900)),
                                               engine::DelayTime::create(2),
                                               engine::MoveTo::create(0.5f, engine::Vec2(360, 920))));
    banner->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(2),
                                               engine::FadeOut::create(0.2f)));
  }
  auto* label = engine::Label::createWithTTF(words, kPlainFont, 32);
  label->setPosition(360, 900);
  label->setOpacity(0);
  holder->addChild(label, 1100);
  // The 2.3 seconds equal the banners' 0.3 of sliding and 2 of rest, so the words and the banners
  // rise together.
  label->runAction(
      engine::Sequence::create(engine::DelayTime::create(2.3f), engine::MoveTo::create(0.5f, engine::Vec2(360, 920))));
  // The callback holds its own reference, so the holder still exists when it runs even if its
  // parent has let go of it. It is removed after 0.3 + 0.2 + 2 + 0.2 = 2.7 seconds, just when the
  // banners have faded.
  engine::RefPtr<engine::Node> kept(holder);
  label->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeIn::create(0.2f),
                                            engine::DelayTime::create(2), engine::FadeOut::create(0.2f),
                                            engine::CallFunc::create([kept] { kept->removeFromParent(); })));
}

// Builds the question box with one button per answer and, if there are views to hear, one more
// button that opens them. The chosen answer's value goes to the interpreter after the box and the
// shade are gone.
void MapScene::showSelectBox(const std::string& question, const std::vector<MyEventSelectBoxItem>& answers,
                             const std::vector<SpeechLine>& discussion) {
  const float n = static_cast<float>(answers.size());
  // Each answer takes 71 points and the rest 245, so three answers give a height of 458.
  const float height = 71 * n + 245;
  // A picture widget, so that the box's picture stretches as the box grows.
  auto* box = engine::ImageView::create("map/event/select_box/event_select_box_bg.9.png");
  // Without this the widget would keep the size of its picture and ignore the size set next.
  box->ignoreContentAdaptWithSize(false);
  box->setContentSize(engine::Size(640, height));
  box->setPosition(360, 690);
  box->setName(kSelectBox);
  eventNode->addChild(box, 10);
  auto* shade = engine::Sprite::create("yixiangsu_bantouming.png");
  shade->setAnchorPoint(engine::Vec2(0, 0));
  shade->setScaleX(720);
  shade->setScaleY(1280);
  shade->setName("bantouming");
  eventNode->addChild(shade, 9);
  // Heading, question and answers all hang on this node, so growSelectBox can lift them together
  // when room is needed below.
  auto* top = engine::Node::create();
  top->setContentSize(engine::Size(640, height));
  top->setAnchorPoint(engine::Vec2(0, 1));
  top->setPosition(0, height);
  top->setName("top_node");
  box->addChild(top, 0);
  auto* heading = engine::Label::createWithTTF(text("nijueding"), kPlainFont, 30);
  heading->setColor(engine::Color3B(190, 170, 148));
  heading->setAnchorPoint(engine::Vec2(0.5f, 1));
  heading->setPosition(320, height - 25);
  top->addChild(heading, 1);
  auto* asked = engine::Label::createWithTTF(question, kPlainFont, 26, engine::Size(560, 96));
  asked->setColor(engine::Color3B(164, 161, 156));
  asked->setAnchorPoint(engine::Vec2(0, 1));
  asked->setPosition(40, height - 125);
  top->addChild(asked, 1);
  std::vector<engine::MenuItem*> items;
  for (size_t k = 0; k < answers.size(); ++k) {
    // Copied for the handler, which runs when the answers list may no longer exist.
    const int value = answers[k].value;
    auto* item =
        engine::MenuItemImage::create("map/event/select_box/event_selectbox_item_bg.png",
                                      "map/event/select_box/event_selectbox_item_bg.png", [this, value](engine::Ref*) {
                                        yinxiao(7);
                                        // The delayed scroll belongs to a view inside this box, so
                                        // it is called off before the box goes.
                                        cancelLater(kDiscussionScroll);
                                        eventNode->removeChildByName(kSelectBox);
                                        eventNode->removeChildByName("bantouming");
                                        interpreter.eventSelectBoxCallBack(value);
                                      });
    item->setTag(value);
    item->setAnchorPoint(engine::Vec2(0, 1));
    item->setPosition(40, height - 71 * static_cast<float>(k) - 230);
    auto* label = engine::Label::createWithTTF(text(answers[k].text), kPlainFont, 32);
    label->setColor(engine::Color3B(160, 160, 160));
    label->setPosition(280, 27);
    item->addChild(label, 2);
    items.push_back(item);
  }
  if (!discussion.empty()) {
    auto* open = engine::MenuItemImage::create("map/event/select_box/event_selectbox_item_bg2.png",
                                               "map/event/select_box/event_selectbox_item_bg2.png",
                                               [this, discussion](engine::Ref* sender) {
                                                 // The button works once; a second tap would grow the
                                                 // box again and add a second list.
                                                 static_cast<engine::MenuItem*>(sender)->setEnabled(false);
                                                 openDiscussion(discussion);
                                               });
    open->setName("open_discuss");
    open->setAnchorPoint(engine::Vec2(0, 1));
    // Comes out at 15 above the bottom for any number of answers, for example 458 - 213 - 230.
    // Growing the box by 71 then lifts the button along with the rest.
    open->setPosition(40, height - 71 * n - 230);
    auto* label = engine::Label::createWithTTF(text("tingtingqitarendeyijian"), kPlainFont, 32);
    label->setColor(engine::Color3B(160, 160, 160));
    label->setPosition(280, 27);
    open->addChild(label, 2);
    items.push_back(open);
    growSelectBox(box, 71);
  }
  auto* menu = engine::Menu::createWithArray(items);
  menu->setPosition(0, 0);
  top->addChild(menu, 1);
}

void MapScene::openDiscussion(const std::vector<SpeechLine>& discussion) {
  engine::Node* box = eventNode->getChildByName(kSelectBox);
  if (!box) return;
  // The box grows downwards by a band that holds the party's views.
  growSelectBox(box, 280);
  auto* separator = engine::Sprite::create("map/event/select_box/event_discussion_fengexian.png");
  separator->setAnchorPoint(engine::Vec2(0, 0));
  separator->setPosition(40, 260);
  box->addChild(separator, 1);
  auto* view = engine::ScrollView::create();
  view->setName(kDiscussionView);
  view->setDirection(engine::ScrollView::Direction::Vertical);
  view->setBounceEnabled(false);
  view->setInertiaScrollEnabled(true);
  view->setClippingEnabled(true);
  view->setContentSize(engine::Size(560, 225));
  view->setAnchorPoint(engine::Vec2(0, 1));
  view->setPosition(40, 240);
  box->addChild(view, 12);
  auto* edge = engine::Sprite::create("map/event/select_box/event_selectbox_bottom_bg.png");
  edge->setAnchorPoint(engine::Vec2(0, 0));
  edge->setPosition(13, 15);
  box->addChild(edge, 13);
  // Speaker by speaker from the bottom up: the first speaker's view is the lowest, the last
  // one's on top, and the top one is shown first.
  auto* list = engine::Node::create();
  list->setAnchorPoint(engine::Vec2(0, 1));
  const size_t speakers = discussion.size();
  float y = 0;
  float listHeight = 0;
  for (size_t j = 0; j < speakers; ++j) {
    auto* name = engine::Label::createWithTTF(discussion[j].portrait, kBrushFont, 32);
    auto* colon = engine::Label::createWithTTF(text("maohao"), kBrushFont, 32);
    const float lead = name->getContentSize().width + colon->getContentSize().width;
    // The speech wraps in what the name and colon leave of the line, less 15: if they take 120, it
    // gets 425.
    auto* speech = engine::Label::createWithTTF(discussion[j].text, kBrushFont, 32, engine::Size(560 - lead - 15, 0));
    // The height of the wrapped speech sets the top, where name and colon are hung, so that they
    // stand beside its first line.
    const float top = y + speech->getContentSize().height;
    name->setAnchorPoint(engine::Vec2(0, 1));
    name->setPosition(0, top);
    colon->setAnchorPoint(engine::Vec2(0, 1));
    colon->setPosition(name->getContentSize().width, top);
    speech->setAnchorPoint(engine::Vec2(0, 0));
    speech->setPosition(lead, y);
    // The top view fades in at once and each lower one 1.5 seconds later; of three speakers, the
    // first waits 3 seconds.
    const float delay = static_cast<float>(speakers - 1 - j) * 1.5f;
    for (engine::Label* label : {name, colon, speech}) {
      label->setColor(engine::Color3B(128, 110, 90));
      label->setOpacity(1);
      list->addChild(label, 2);
      label->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(1.5f, 255)));
    }
    listHeight = top;
    // Leaves a gap of about 10 and rounds down to a whole point: a top of 37.5 puts the next
    // speech at 47.
    y = std::floor(top + 10);
  }
  list->setContentSize(engine::Size(640, listHeight));
  const DiscussionScroll scroll = discussionScroll(listHeight);
  list->setPosition(0, scroll.listTop);
  view->setInnerContainerSize(engine::Size(560, scroll.contentHeight));
  view->addChild(list);
  // Has to come after the content height is set, since that height decides where the top is.
  view->jumpToTop();
  // With zero seconds there is no automatic scroll. Otherwise it starts 3 seconds later, under the
  // key that an answer cancels.
  if (scroll.seconds > 0) {
    const float seconds = scroll.seconds;
    runLater(kDiscussionScroll, 3, [this, seconds] { eventSelectBoxCallBack2(seconds); });
  }
}

// Looks the box and the view up again by name when the delay is over, and does nothing if either
// is gone.
void MapScene::eventSelectBoxCallBack2(float seconds) {
  engine::Node* box = eventNode->getChildByName(kSelectBox);
  auto* view = box ? dynamic_cast<engine::ScrollView*>(box->getChildByName(kDiscussionView)) : nullptr;
  if (view) view->scrollToBottom(seconds, false);
}

// Children are placed from the box's bottom edge, so after growing, "top_node" is raised by the
// same amount to stay at the upper edge. The new room appears below it, and children placed
// directly on the box keep their distance from the bottom.
void MapScene::growSelectBox(engine::Node* box, float by) {
  const engine::Size size = box->getContentSize();
  box->setContentSize(engine::Size(size.width, size.height + by));
  if (engine::Node* top = box->getChildByName("top_node")) top->setPositionY(top->getPositionY() + by);
}
