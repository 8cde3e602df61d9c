/*
 * Sets up the item screen and supplies lookup, text and message helpers. init loads the texts and
 * level thresholds; the first OpenCangKu call with a negative mode then builds the layout under
 * rootNode and fills the grid for tab 0, and later calls with a tab number only refill it. Until
 * that build, lookups through node return null. The layout prefix is emptied by init, so a
 * different one has to be set between init and the build.
 */
#include "screens/WuPin.h"

#include <algorithm>
#include <cstdlib>

#include "catalog/ShenQiTable.h"
#include "common/MyClass.h"
#include "common/TextSplit.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/ChengJiu.h"

namespace {

struct Sound {
  int number;
  const char* file;
};
constexpr Sound kSounds[] = {
    {1, "yx/anniu/anniu.mp3"},   {2, "yx/anniu/kai.mp3"},     {3, "yx/anniu/kai.mp3"},
    {4, "yx/jiali/shengji.mp3"}, {5, "yx/jiali/baoxing.mp3"},
};

// The bag shows the fixed artefacts at the top level; it does not read the carried ones' levels.
constexpr int kFixedArtefacts[] = {180, 183, 184, 189, 190, 191};

constexpr const char* kGlowFolder = "qzr_donghua/new_combat/NewParticle/Plist/";

// The negative duration keeps the glow emitting and auto-removal is off, so it stays until the
// picture, its parent, goes. It sits at the centre of the picture's own size, whatever the
// picture's position.
void addGlow(engine::Sprite* picture, const char* file, float scale, int z) {
  auto* glow = engine::ParticleSystem::create(std::string(kGlowFolder) + file);
  const engine::Size size = picture->getContentSize();
  glow->setPosition(size.width / 2, size.height / 2);
  glow->setAutoRemoveOnFinish(false);
  glow->setPositionType(engine::ParticleSystem::PositionType::Grouped);
  glow->setDuration(-1);
  glow->setScale(scale);
  picture->addChild(glow, z);
}

// The number in an artefact key "S<n>", -1 for any other key.
int artefactKeyNumber(const std::string& key) {
  // Checks the digits itself because atoi would accept "S16b" as 16; here that key, like "S"
  // alone, gives -1.
  if (key.size() < 2 || key[0] != 'S') return -1;
  for (size_t i = 1; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return -1;
  }
  return std::atoi(key.c_str() + 1);
}

}  // namespace

WuPin* WuPin::create() {
  return engine::createAutoreleased<WuPin>();
}

WuPin::~WuPin() {
  // The root calls back into this screen, so the link is cut in case the root outlives it.
  if (rootNode) rootNode->setCallBackFunc(nullptr, nullptr);
  if (chengJiu) chengJiu->release();
}

bool WuPin::init() {
  if (!Layer::init()) return false;
  chengJiu = ChengJiu::create();
  // An own reference, given back in the destructor, since the object is not added to the scene
  // here.
  if (chengJiu) chengJiu->retain();
  layoutPrefix.clear();
  // Has to come before the layout loads: OpenCangKu accepts only a root that is a MyClass.
  registerMyClassReader();
  messageLabel = nullptr;
  textDict =
      engine::readPropertyListFile(UploadUserdata::getInstance()->getFontType() == 0 ? "a_text.xml" : "text.xml");
  isEmptyMode = false;
  isLevelling = false;
  isLevelAnimating = false;
  animFrames = 0;
  scheduleUpdate();
  AnmationWuPin();
  return true;
}

std::string WuPin::Loadtext(const std::string& key) const {
  return textDict.at(key).asString();
}

void WuPin::Callsound(int number) {
  for (const Sound& s : kSounds) {
    if (s.number == number) engine::AudioEngine::instance().playEffect(s.file, false, 1, 0, 1);
  }
}

void WuPin::ERR_Text(const std::string& text, engine::Vec2 position, float delay) {
  // Only one message exists at a time. A finished one stays a child, faded out, until the next
  // call removes it, so the pointer outlasts the animation.
  if (messageLabel) messageLabel->removeFromParent();
  messageLabel = engine::Label::createWithTTF(text, UploadUserdata::getInstance()->getFontname(), 32,
                                              engine::Size(720, 0), engine::TextHAlignment::Center);
  messageLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  messageLabel->setPosition(position);
  messageLabel->setOpacity(0);
  addChild(messageLabel, 10000);
  // The two sequences start together with the same delay: with 0.5 the text rises from 0.5 to 2.0
  // seconds, is fully visible at 0.6 and gone at 2.1.
  messageLabel->runAction(engine::Spawn::create(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveBy::create(1.5f, engine::Vec2(0, 80))),
      engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.1f),
                               engine::FadeOut::create(1.5f))));
}

void WuPin::split(const std::string& text, const std::string& separator, std::vector<std::string>& list) {
  splitText(text, separator, list);
}

float WuPin::getsq(int id, int level) {
  return shenQiBonus(id, level);
}

void WuPin::AnmationWuPin() {
  ShenQiJingYan();
}

void WuPin::ShenQiJingYan() {
  // Copies as many entries as levelThresholds holds, eleven, so the table must have at least that
  // many.
  for (size_t level = 0; level < levelThresholds.size(); ++level) levelThresholds[level] = kShenQiThresholds[level];
}

void WuPin::ShenQiDongHua(engine::Sprite* picture, const std::string& key) {
  if (!picture) return;
  addGlow(picture, "juling_light_007.plist", 1.5f, 1);
  picture->setBlendFunc(engine::BlendFunc{0, 0x0300});
  // S16 to S23 and S3 to S15 get a second glow, behind the picture at z -1; other keys keep just
  // the first one.
  const int number = artefactKeyNumber(key);
  if (number >= 16 && number <= 23) addGlow(picture, "juling_light_003.plist", 0.39f, -1);
  if (number >= 3 && number <= 15) addGlow(picture, "juling_light_005.plist", 0.39f, -1);
}

engine::Node* WuPin::node(const std::string& name) const {
  // A missing name is logged once per name and returned as null, so callers test the result.
  engine::Node* found = rootNode ? engine::seekNodeByName(rootNode, name) : nullptr;
  if (!found) engine::logOnce(engine::LogLevel::Warning, "wupin_node_" + name, "items: no node %s", name.c_str());
  return found;
}

void WuPin::setText(engine::Node* parent, const std::string& name, const std::string& words) {
  auto* text = parent ? dynamic_cast<engine::Text*>(engine::seekNodeByName(parent, name)) : nullptr;
  if (!text) {
    engine::logOnce(engine::LogLevel::Warning, "wupin_text_" + name, "items: no text %s", name.c_str());
    return;
  }
  text->setFontName(UploadUserdata::getInstance()->getFontname());
  text->setString(words);
}

void WuPin::hideDetails() {
  for (const char* name : {"xiangqing4", "xiangqing3", "xiangqing2", "xiangqing1"}) {
    if (engine::Node* n = node(name)) n->setVisible(false);
  }
}

void WuPin::showEmptyText() {
  hideDetails();
  for (const char* name : {"cangku_shiyong", "cangku_chakan"}) {
    if (engine::Node* n = node(name)) n->setVisible(false);
  }
  rootNode->removeChildByName("empty_text");
  auto* empty = engine::Label::createWithTTF(Loadtext("CangKu_kong"), UploadUserdata::getInstance()->getFontname(), 32);
  empty->setPosition(360, 1000);
  empty->setTextColor(engine::Color4B(255, 255, 255, 80));
  empty->setName("empty_text");
  rootNode->addChild(empty, 1100);
}

void WuPin::OpenCangKu(float mode) {
  // Any switch drops a pending long press: with pressTarget at -1, ChangAnCallBack opens no
  // dialog.
  pressTarget = -1;
  isPickOpen = false;
  if (mode >= 0) {
    refillGrid(static_cast<int>(mode));
    return;
  }
  if (rootNode) return;  // built once
  if (mode == -5) isEmptyMode = true;
  rootNode =
      dynamic_cast<MyClass*>(engine::LayoutLoader::getInstance().createNode("res/" + layoutPrefix + "cangku_new.csb"));
  // rootNode is still null after a failed load, so a later negative mode tries again.
  if (!rootNode) {
    engine::log(engine::LogLevel::Error, "items: res/cangku_new.csb has no MyClass root");
    return;
  }
  addChild(rootNode, 101);
  rootNode->setCallBackFunc(this, engine::callfuncNSelector(&WuPin::CangKuAn));
  isBackpack = false;
  if (auto* slider = dynamic_cast<engine::Slider*>(node("Slider_1"))) {
    slider->addEventListener(
        [this](engine::Ref* sender, engine::Slider::EventType type) { wp_sliderEvent(sender, type); });
  }
  if (mode == -5) showEmptyText();
  if (mode == -2) {
    isBackpack = true;
    if (engine::Node* icon = node("cangkuico_1")) icon->setVisible(false);
    if (engine::Node* icon = node("cangkuico_2")) icon->setVisible(true);
    for (int id = 0; id < wupin::kSlots; ++id) {
      // Overwrites the levels in this screen's list before the grid is filled: 180 gets the top
      // level, 181 gets 0, and both start with no experience.
      WuPinDATA& item = wupinList[static_cast<size_t>(id)];
      item.exp = 0;
      item.level = std::find(std::begin(kFixedArtefacts), std::end(kFixedArtefacts), id) != std::end(kFixedArtefacts)
                       ? kShenQiTopLevel
                       : 0;
    }
  }
  refillGrid(0);
}
