/*
 * Shows an entry by creating a label for each character up front, all transparent, and giving each
 * a delay that grows with its index, so no timer has to drive the writing. bwlPage decides what a
 * tap means; showBwlPage opens it, the delayed calls to eventUpdateBwlBgAnimation1 report progress
 * to it, and PopupBwl acts on its answer. The page, the tap menu and the characters are found
 * again by name, so these names must stay the same where they are created and looked up.
 */
#include "common/GameFonts.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "map/GlyphFlow.h"
#include "map/MapScene.h"

// The memorandum page: an entry written character by character, finished by a tap, closed by
// the next.

namespace {

constexpr const char* kPageLayout = "donghua/beiwanglu.csb";
constexpr const char* kPageName = "special_bwl_tips_bg";
constexpr const char* kTapMenuName = "bwl_tap_menu";
constexpr float kTextDelay = 0.8f;
constexpr float kCharDelay = 0.12f;
constexpr float kCharFade = 0.2f;
constexpr float kFirstX = 125;
constexpr float kFirstY = 740;
// Fifteen cells of 30 units; flowGlyphs breaks the lines at this width.
constexpr float kLineWidth = 15 * 30;
constexpr float kLineStep = 40;

// Used both to name a character and to find it again in finishBwlWriting.
std::string glyphName(int i) {
  return engine::format("bwl_char_%d", i);
}

// Plays a range of the page's own animation once: 25 to 35 when it opens, 125 to 135 when it
// closes.
void playPageFrames(engine::Node* page, int first, int last) {
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(kPageLayout);
  page->runAction(timeline);
  timeline->gotoFrameAndPlay(first, last, false);
}

}  // namespace

void MapScene::showBwlPage(const std::vector<std::string>& characters) {
  // The state is opened before the tap menu exists, so the first tap already meets an open page.
  bwlPage.open();
  // An invisible picture at double size that catches the taps. Its menu stands at 1000, above the
  // page at 100.
  auto* tap = engine::MenuItemImage::create("shadow_bg.png", "shadow_bg.png", [this](engine::Ref*) { PopupBwl(); });
  tap->setPosition(360, 640);
  tap->setScale(2);
  tap->setOpacity(0);
  auto* tapMenu = engine::Menu::createWithItem(tap);
  tapMenu->setPosition(0, 0);
  tapMenu->setName(kTapMenuName);
  rootNode->addChild(tapMenu, 1000);
  engine::Node* page = engine::LayoutLoader::getInstance().createNode(kPageLayout);
  page->setAnchorPoint(engine::Vec2(0, 0));
  page->setPosition(0, 0);
  page->setName(kPageName);
  rootNode->addChild(page, 100);
  playPageFrames(page, 25, 35);
  rootNode->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { yinxiao(23); })));
  // Kept for finishBwlWriting, which runs later and no longer has the characters.
  bwlCharCount = static_cast<int>(characters.size());
  std::vector<engine::Label*> glyphs;
  std::vector<float> widths;
  // All labels are made before any is placed, because the line breaks depend on the measured
  // widths.
  for (const std::string& character : characters) {
    glyphs.push_back(engine::Label::createWithTTF(character, kPlainFont, 28));
    widths.push_back(glyphs.back()->getContentSize().width);
  }
  // Letters of any width stand at their own widths apart, as wide as fifteen full-width cells.
  const std::vector<GlyphPlace> places = flowGlyphs(characters, widths, kLineWidth);
  for (int i = 0; i < bwlCharCount; ++i) {
    engine::Label* glyph = glyphs[static_cast<size_t>(i)];
    const GlyphPlace& place = places[static_cast<size_t>(i)];
    glyph->setColor(engine::Color3B(31, 11, 11));
    glyph->setAnchorPoint(engine::Vec2(0, 0));
    glyph->setPosition(kFirstX + place.x, kFirstY - kLineStep * static_cast<float>(place.line));
    glyph->setOpacity(0);
    glyph->setName(glyphName(i));
    page->addChild(glyph, 150);
    // Character 10 waits 0.8 + 0.12 * 10 = 2 seconds and is fully visible at 2.2.
    glyph->runAction(engine::Sequence::create(engine::DelayTime::create(kTextDelay),
                                              engine::DelayTime::create(kCharDelay * static_cast<float>(i)),
                                              engine::FadeTo::create(kCharFade, 255)));
  }
  // For 50 characters the call comes after 50 * 0.12 + 0.5 = 6.5 seconds. It runs on the page, so
  // closing the page, which stops the page's actions, cancels it too.
  page->runAction(
      engine::Sequence::create(engine::DelayTime::create(static_cast<float>(bwlCharCount) * kCharDelay + 0.5f),
                               engine::CallFunc::create([this] { bwlPage.eventUpdateBwlBgAnimation1(); })));
}

// Asks bwlPage what this tap means and carries it out; the class itself keeps no other record of
// the page's progress here.
void MapScene::PopupBwl() {
  switch (bwlPage.PopupBwl()) {
    case BwlPage::Tap::Finish:
      rootNode->runAction(engine::Sequence::create(engine::DelayTime::create(1.3f),
                                                   engine::CallFunc::create([this] { finishBwlWriting(); })));
      break;
    case BwlPage::Tap::Close: {
      // Back to normal speed first, so that the closing frames and the 0.3 second wait are not
      // hurried.
      engine::Director::getInstance()->getScheduler().setTimeScale(1);
      if (engine::Node* page = rootNode->getChildByName(kPageName)) {
        page->stopAllActions();
        playPageFrames(page, 125, 135);
      }
      // Runs on rootNode because it removes the page itself. The characters are children of the
      // page and go with it; the tap menu has to be removed separately.
      rootNode->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::CallFunc::create([this] {
                                                     rootNode->removeChildByName(kPageName);
                                                     rootNode->removeChildByName(kTapMenuName);
                                                   })));
      break;
    }
    case BwlPage::Tap::Ignored:
      break;
  }
}

void MapScene::finishBwlWriting() {
  engine::Node* page = rootNode->getChildByName(kPageName);
  // The page may have been closed during the 1.3 seconds between the tap and this call.
  if (!page) return;
  // The characters still hidden follow each other quickly.
  int m = 0;
  for (int i = 0; i < bwlCharCount; ++i) {
    engine::Node* glyph = page->getChildByName(glyphName(i));
    // A character that has begun to fade in is left to its own action. Hidden ones get a second,
    // earlier fade; their old one still runs later and ends at the same 255.
    if (!glyph || glyph->getOpacity() != 0) continue;
    ++m;
    // m counts hidden characters alone, so those already shown leave no gap: the first starts
    // after 0.04 seconds, the fifth after 0.12.
    glyph->runAction(engine::Sequence::create(engine::DelayTime::create(0.02f * static_cast<float>(m) + 0.02f),
                                              engine::FadeTo::create(0.02f, 255)));
  }
  // The wait is the same for any length of text; the 63rd hidden character is complete at exactly
  // 0.02 * 63 + 0.04 = 1.3 seconds.
  rootNode->runAction(engine::Sequence::create(
      engine::DelayTime::create(1.3f), engine::CallFunc::create([this] { bwlPage.eventUpdateBwlBgAnimation1(); })));
  rootNode->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.35f), engine::CallFunc::create([this] { yinxiao(24); })));
}
