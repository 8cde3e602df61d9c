// The end credits: the home map darkens, two back pictures drift, then fourteen credit pages
// show 8 s apart over their own particle backdrops. At the end everything they added goes and
// the ending episode is let go on.
#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "home/HelloWorld.h"

namespace {

// Pages and back pictures add imgPath to this folder; the particle files and the flicker picture
// lie directly in it.
constexpr const char* kCreditsFolder = "qzr_donghua/new_combat/pianwei/";
constexpr const char* kBlack = "qzr_donghua/new_combat/black_bg.png";
const engine::Vec2 kCentre{360, 640};
const engine::Size kScreen{720, 1280};
// Sets the size of the position table, the number of transitions and the end time, so a new page
// needs a position and its two files.
constexpr int kPages = 14;
// Must stay longer than the 1.5 s that the slowest transition takes.
constexpr float kPageSeconds = 8;

// Indexed by page number. With too few entries the rest would be {0, 0}, putting those pages in
// the corner.
constexpr std::array<engine::Vec2, kPages> kPagePositions = {{{200, 1135},
                                                              {540, 784},
                                                              {547, 1107},
                                                              {141, 303},
                                                              {139, 887},
                                                              {540, 1098},
                                                              {163, 998},
                                                              {263, 237},
                                                              {250, 775},
                                                              {151, 236},
                                                              {547, 130},
                                                              {561, 529},
                                                              {195, 1067},
                                                              {527, 1010}}};

// Serves as both the file name and the node name, so a page can later be removed by its number
// alone.
std::string pageName(int k) {
  return engine::format("no_%d", k);
}

std::string backdropName(int k) {
  return engine::format("beijinglizi_%d", k);
}

// A missing picture shows nothing; the credits keep their times.
engine::Sprite* creditSprite(const std::string& file) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (!sprite) engine::log(engine::LogLevel::Warning, "credits: no picture %s", file.c_str());
  return sprite;
}

}  // namespace

// Starts the credits. Control then passes along by timed actions: 1.5 s of darkening,
// showBackPictures(), step_1() about 6.3 s later, and from there the page schedule up to
// endCredits(). The layers are found again by node name, so the names given here must match those
// used later.
void HelloWorld::jieju() {
  const auto add = [this](const char* file, const char* name, int z, uint8_t opacity) {
    engine::Sprite* sprite = creditSprite(file);
    // The cast gives both returns the same type, which the lambda needs to deduce its result.
    if (!sprite) return static_cast<engine::Sprite*>(nullptr);
    sprite->setPosition(kCentre);
    sprite->setOpacity(opacity);
    // A cover smaller than the screen is stretched over it; a larger one keeps its size, or its
    // soft edge, meant to lie past the screen, would be pulled in and show the home map round it.
    const engine::Size size = sprite->getContentSize();
    // A picture 360 wide gets a horizontal scale of 720 / 360 = 2; one 1440 wide would get 0.5 and
    // is held at 1. The test keeps an empty size from being divided by.
    if (size.width > 0 && size.height > 0)
      sprite->setScale(std::max(1.0f, kScreen.width / size.width), std::max(1.0f, kScreen.height / size.height));
    addChild(sprite, z, name);
    return sprite;
  };
  // Pages and particle backdrops share z 1 with this cover, while "heibeijing" at z 2 lies over
  // them and can hide a change of page.
  add(kBlack, "bg_a1", 1, 255);
  add("shadow_bg.png", "bg_a", 3, 0);
  if (engine::Sprite* dark = add(kBlack, "heibeijing", 2, 0)) {
    dark->setAnchorPoint({0.5f, 0.5f});
    dark->runAction(engine::FadeTo::create(1.5f, 255));
  }
  // The delay equals the fade above, so the back pictures start once the dark cover is opaque.
  runAction(engine::Sequence::create(engine::DelayTime::create(1.5f),
                                     engine::CallFunc::create([this] { showBackPictures(); })));
}

void HelloWorld::showBackPictures() {
  // The parts are joined without a separator, so any slash needed after imgPath has to be part of
  // it.
  const std::string folder = std::string(kCreditsFolder) + imgPath;
  if (engine::Sprite* back = creditSprite(folder + "beipaimohu3.png")) {
    back->setPosition(kCentre);
    back->setOpacity(0);
    back->setScale(1.3f);
    addChild(back, 3, "beipai_1");
    // The steps last 2 + 2 + 1 + 1.3 = 6.3 s, the same as those of the blurred picture up to its
    // callback, so both are done when step_1() removes them. A spawn lasts as long as its longest
    // action.
    back->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(2, 200), engine::ScaleTo::create(2, 1.0f)),
        engine::DelayTime::create(2), engine::FadeTo::create(1, 100),
        engine::Spawn::create(engine::ScaleTo::create(1.3f, 1.25f, 1.05f), engine::FadeTo::create(0.5f, 0))));
  }
  engine::Sprite* blurred = creditSprite(folder + "beipai3.png");
  engine::Node* carrier = blurred;
  if (!carrier) {
    // The sequence still needs its carrier, or the credits would never start.
    carrier = engine::Node::create();
  }
  carrier->setPosition(kCentre);
  carrier->setScale(1.3f);
  addChild(carrier, 4, "beipai_mohu");
  carrier->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::ScaleTo::create(3.5f, 1.0f), engine::FadeTo::create(3.5f, 0)),
      engine::DelayTime::create(0.5f), engine::FadeTo::create(1, 150),
      engine::Spawn::create(engine::ScaleTo::create(1.3f, 1.25f, 1.1f), engine::FadeTo::create(1.3f, 0)),
      engine::CallFuncN::create([this](engine::Node* sender) { step_1(sender, nullptr); }),
      engine::DelayTime::create(0.5f)));
}

// Clears the back pictures, starts the credits music and lays out the whole page schedule in
// advance. The timers all run on this scene and count from this moment, so stopping the scene's
// actions would also drop the remaining pages and the end.
void HelloWorld::step_1(engine::Node*, void*) {
  removeChildByName("beipai_1");
  removeChildByName("beipai_mohu");
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  audio.stopMusic(false);
  audio.playMusic("yx/pianwei/pianwei.mp3", false);
  // Start scale x and y, then end scale x and y. This and the positions must be set before
  // addCreditBackdrop() and addCreditPage() read them.
  pianwei_lizi = {2.7f, 4.275f, 2.0f, 3.5f};
  pianwei_pos = kPagePositions;
  addCreditBackdrop(0);
  if (engine::Node* shade = getChildByName("bg_a")) shade->runAction(engine::FadeTo::create(0, 150));
  // Clears in one second, just as page 0 is added.
  if (engine::Node* dark = getChildByName("heibeijing")) dark->runAction(engine::FadeTo::create(1, 0));
  if (engine::Sprite* flicker = creditSprite(std::string(kCreditsFolder) + "xuehua.png")) {
    flicker->setPosition(kCentre);
    flicker->setOpacity(25);
    flicker->setColor({1, 1, 1});
    addChild(flicker, 3, "xuehua");
    // Opacity swings between 25 and 50 every 0.1 s while the picture shifts by one unit and back,
    // so it trembles without drifting away.
    flicker->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(0.05f, 50), engine::MoveBy::create(0.05f, {1, 1})),
        engine::Spawn::create(engine::FadeTo::create(0.05f, 25), engine::MoveBy::create(0.05f, {-1, -1})))));
  }
  const auto after = [this](float seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
  };
  after(1, [this] { addCreditPage(0); });
  // Transitions 1 to 13 fall at 8, 16 and so on up to 104 s. k is captured by value because the
  // callbacks run long after the loop is over.
  for (int k = 1; k < kPages; ++k) after(kPageSeconds * k, [this, k] { creditTransition(k); });
  // The end comes at 8 * 14 = 112 s. The last page, added at 105 s, thus stays 7 s like the
  // others. The open-UI flag is cleared just before the clean-up.
  runAction(engine::Sequence::create(engine::DelayTime::create(kPageSeconds * kPages),
                                     engine::CallFunc::create([this] { state.panels.isOpenUI = false; }),
                                     engine::CallFunc::create([this] { endCredits(); })));
}

// k runs from 0 to 13 and is not checked against the table here.
void HelloWorld::addCreditPage(int k) {
  engine::Sprite* page = creditSprite(std::string(kCreditsFolder) + imgPath + pageName(k) + ".png");
  if (!page) return;
  page->setPosition(pianwei_pos[static_cast<size_t>(k)]);
  addChild(page, 1, pageName(k));
}

void HelloWorld::addCreditBackdrop(int k) {
  const std::string file = std::string(kCreditsFolder) + backdropName(k) + ".plist";
  engine::ParticleSystem* backdrop = engine::ParticleSystem::create(file);
  if (!backdrop) {
    engine::log(engine::LogLevel::Warning, "credits: no particles %s", file.c_str());
    return;
  }
  backdrop->setPosition(kCentre);
  backdrop->setScaleX(pianwei_lizi[0]);
  backdrop->setScaleY(pianwei_lizi[1]);
  addChild(backdrop, 1, backdropName(k));
  // Shrinks from 2.7 by 4.275 to 2.0 by 3.5. Backdrop 5 does so in 4 s, the others in 5 s, all
  // well before the next change.
  backdrop->runAction(engine::ScaleTo::create(k == 5 ? 4.0f : 5.0f, pianwei_lizi[2], pianwei_lizi[3]));
}

// Swaps page k - 1 for page k behind the dark cover, so k must be at least 1. The cover closes in
// 0.5 s and opens in another 0.5 s; the first change keeps it closed half a second longer.
void HelloWorld::creditTransition(int k) {
  if (engine::Node* dark = getChildByName("heibeijing")) {
    if (k == 1) {
      dark->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(0.5f),
                                               engine::FadeTo::create(0.5f, 0)));
    } else {
      dark->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 0)));
    }
  }
  // The old backdrop and page go at once, while the cover is only starting to close.
  removeChildByName(backdropName(k - 1));
  removeChildByName(pageName(k - 1));
  // At 0.5 s the cover is opaque, so the new backdrop comes in unseen.
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::CallFunc::create([this, k] { addCreditBackdrop(k); })));
  // At 1 s the cover has cleared again, except at the first change, where it is only beginning to
  // open and the page emerges with it.
  runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                     engine::CallFunc::create([this, k] { addCreditPage(k); })));
}

// Removes just the last page and backdrop, since each transition has already removed the pair
// before it, and step_1() the back pictures. A node newly added to the credits for their whole
// length needs its name in this list, or it stays on the home scene.
void HelloWorld::endCredits() {
  for (const std::string& name : {backdropName(kPages - 1), pageName(kPages - 1), std::string("bg_a"),
                                  std::string("bg_a1"), std::string("heibeijing"), std::string("xuehua")})
    removeChildByName(name);
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  audio.playMusic("yx/jiali/jiali.mp3", true);
}
