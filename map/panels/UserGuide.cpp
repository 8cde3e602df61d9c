/*
 * Runs one timed guide over a scene layer: a nearly transparent menu catches taps while a looping
 * frame range plays for each page. start() puts the guide and the blocker on the layer, a delay
 * leads to showFirstPage(), and showPage() then chains itself by timer until the last page calls
 * close(). In courses with a continue button, continueTapped() cancels the pending timers and
 * turns the page itself. page_ is shared by both paths and decides what a tap does.
 */
#include "map/panels/UserGuide.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "map/MapStartPictures.h"

namespace {

constexpr const char* kCover = kGuideCoverPicture;
constexpr int kBlockerZ = 999;
constexpr int kPageZ = 10;
constexpr int kContinueZ = 1999;

// Left untapped, course 1 lasts 1.5 + 4 * 4.5 = 19.5 seconds. A guide keeps a reference to its
// entry, so the entry must outlive it.
const GuideCourse kCourses[] = {
    {1, 1.5f, {{0, 10}, {12, 22}, {24, 34}, {36, 46}}, true},
    {2, 1.5f, {{48, 58}, {60, 70}}, true},
    {3, 0.5f, {{72, 82}}, false},
    {4, 1.5f, {{84, 94}}, false},
};

}  // namespace

const GuideCourse* guideCourse(int number) {
  for (const GuideCourse& course : kCourses) {
    if (course.number == number) return &course;
  }
  return nullptr;
}

UserGuide* UserGuide::start(engine::Node* layer, const GuideCourse& course, std::string layoutFile,
                            std::function<void()> closed) {
  auto* guide = new UserGuide(course);
  guide->autorelease();
  guide->layer_ = layer;
  guide->layoutFile_ = std::move(layoutFile);
  guide->closed_ = std::move(closed);
  layer->addChild(guide, 0, "user_guide");
  // Taps that would reach the map, its bars and the keys fall on the blocker.
  auto* cover = engine::MenuItemImage::create(kCover, kCover, [](engine::Ref*) {});
  cover->setPosition(360, 640);
  cover->setOpacity(1);
  auto* blocker = engine::Menu::create(cover);
  blocker->setPosition(0, 0);
  layer->addChild(blocker, kBlockerZ, "pingbidianji");
  guide->afterDelay(course.firstDelay, [guide] { guide->showFirstPage(); });
  return guide;
}

void UserGuide::afterDelay(float seconds, std::function<void()> then) {
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))));
}

void UserGuide::showFirstPage() {
  page_ = 0;
  if (course_.hasContinue) {
    auto* item = engine::MenuItemImage::create(kCover, kCover, [this](engine::Ref*) { continueTapped(); });
    item->setPosition(360, 640);
    item->setOpacity(0);
    item->setVisible(false);
    auto* menu = engine::Menu::create(item);
    menu->setPosition(0, 0);
    menu->setVisible(false);
    layer_->addChild(menu, kContinueZ, "tiaoguo");
  }
  engine::Node* pageNode = engine::LayoutLoader::getInstance().createNode(layoutFile_);
  pageNode->setPosition(0, 0);
  layer_->addChild(pageNode, kPageZ, "yindao");
  showPage(1);
  if (!course_.hasContinue) return;
  // showPage(1) has just set page_ to 1; back at 0 it reads as not yet enabled until
  // enableContinue(1) runs.
  page_ = 0;
  afterDelay(kContinueSeconds, [this] { enableContinue(1); });
}

void UserGuide::showPage(int number) {
  engine::Node* pageNode = layer_->getChildByName("yindao");
  if (!pageNode) {
    engine::log(engine::LogLevel::Warning, "map: the guide's page is gone");
    return;
  }
  page_ = number;
  // Ends the previous page's endless loop, which would otherwise go on beside the new one. The
  // guide's own timers sit on another node and are untouched.
  pageNode->stopAllActions();
  // Pages count from 1, the vector from 0: page 2 of course 1 plays frames 12 to 22.
  const GuideCourse::Page& frames = course_.pages[static_cast<size_t>(number - 1)];
  engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(layoutFile_);
  timeline->gotoFrameAndPlay(frames.first, frames.last, true);
  pageNode->runAction(timeline);
  const bool last = number == static_cast<int>(course_.pages.size());
  afterDelay(kPageSeconds, [this, number, last] {
    if (last) {
      close();
    } else {
      showPage(number + 1);
    }
  });
}

void UserGuide::enableContinue(int page) {
  engine::Node* menu = layer_->getChildByName("tiaoguo");
  if (!menu) return;
  menu->setVisible(true);
  for (engine::Node* item : menu->getChildren()) item->setVisible(true);
  page_ = page;
}

void UserGuide::continueTapped() {
  // Drops the pending automatic turn, which would otherwise turn the page a second time.
  stopAllActions();
  if (engine::Node* menu = layer_->getChildByName("tiaoguo")) {
    menu->setVisible(false);
    for (engine::Node* item : menu->getChildren()) item->setVisible(false);
  }
  const int pages = static_cast<int>(course_.pages.size());
  // With four pages, a tap on page 2 shows page 3 at once and brings the button back 1.5 seconds
  // later; a tap on page 4 closes after the same wait.
  if (page_ >= 1 && page_ < pages) {
    const int next = page_ + 1;
    showPage(next);
    afterDelay(kContinueSeconds, [this, next] { enableContinue(next); });
  } else if (page_ == pages) {
    afterDelay(kContinueSeconds, [this] { close(); });
  }
}

void UserGuide::close() {
  for (const char* name : {"yindao", "tiaoguo", "pingbidianji"}) layer_->removeChildByName(name);
  // Taken out of the member first, so the callback can run only once.
  std::function<void()> closed = std::move(closed_);
  // Kept alive through the owner's call: the owner may start the next guide from it.
  retain();
  removeFromParent();
  if (closed) closed();
  release();
}
