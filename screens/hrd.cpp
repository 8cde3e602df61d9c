/*
 * Builds and runs a sliding picture puzzle that can be finished by moving the pieces or by
 * watching a rewarded advert. inithrd creates the whole scene from level and mode and runs again
 * for a replay. The touch handlers pick up, drag and release a piece, while update moves the held
 * one and tests for the solution after a committed move. The advert path uses two timers, one
 * waiting for an advert to load and one waiting for AD_SHOW_RETCODE. Both ways of finishing meet
 * in solved, which calls the owner after a pause.
 */
#include "screens/hrd.h"

#include <cmath>

#include "common/GameFonts.h"
#include "common/WeiXinShare.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/ChengJiu.h"
#include "screens/PuzzleEffects.h"

namespace {

constexpr const char* kAutoLoadKey = "AutoLoadAD";
constexpr const char* kAdPollKey = "PuzzleADCallBack";
// Far to the right of a layout centred on x 360, so the button is out of reach without being
// hidden or removed. AutoLoadAD brings it to x 615.
const engine::Vec2 kAdParked(6150, 95);
constexpr int kWatchedAdAchievement = 4;

// The release jolt's direction on one axis: a long drag gives its sign, a middling one nothing.
float joltComponent(float drag) {
  // Exactly 50 still counts as middling. For example 80 gives 1, -80 gives -1 and 30 gives 0,
  // while a drag within 1 of zero comes back unchanged, so 0.4 stays 0.4.
  if (std::fabs(drag) > 50) return drag > 0 ? 1 : -1;
  if (std::fabs(drag) > 1) return 0;
  return drag;
}

}  // namespace

// Shared by all instances. 0 or less means no result yet, 1 earns the solution, and a higher code
// only takes the button away.
int hrd::AD_SHOW_RETCODE = 0;

hrd* hrd::create() {
  return engine::createAutoreleased<hrd>();
}

// Expects a layer without children, as everything here is added and nothing replaced. level and
// mode are stored first because the helpers read them.
void hrd::inithrd(int level, int mode) {
  isOver = false;
  this->level = level;
  this->mode = mode;
  auto* overlay = engine::Sprite::create("du_img/ipad.png");
  overlay->setPosition(360, 640);
  addChild(overlay, 10000);
  addMenu();
  WeiXinShare::LoadPuzzleRewardAd();
  schedule([this](float dt) { AutoLoadAD(dt); }, 5, kAutoLoadKey);
  addBackground();
  selectedPiece = -1;
  isTouching = false;
  // On a replay the lists still hold the cells the pieces were moved to, so they are emptied
  // before the board file is loaded.
  for (auto& piece : pieceCells) piece.fill({});
  currentText = engine::Label::createWithTTF("", kPlainFont, 14);
  currentText->setPosition(150, 150);
  targetText = engine::Label::createWithTTF("", kPlainFont, 14);
  targetText->setPosition(570, 150);
  for (engine::Label* dump : {currentText, targetText}) {
    dump->setOpacity(0);
    addChild(dump, 1100);
  }
  static const char* const kFolders[] = {"hrd/h%d.xml", "hrd/p%d.xml", "hrd/s%d.xml"};
  const char* folder = kFolders[mode == 0 ? 0 : mode == 1 ? 1 : 2];
  puzzle_effects::loadBoardFile(*this, engine::format(folder, level), "hrd");
  lockedAxes = mode == 2;
  speedDecay = 0.5f;
  // Has to come before addPieces, whose cell pictures are looked up by frame name. The board file
  // must be loaded by then too, since addPieces reads pieceCells.
  loadPictureFrames();
  addBoardNode(100);
  if (mode == 1) {
    boardNode->setScale(1.16f);
    boardNode->setPosition(-5, -320);
  }
  addPieces();
  if (mode == 0) {
    auto* picture = engine::Sprite::create(engine::format("hrd/hrd_bj%d.jpg", level));
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(90, 295);
    addChild(picture, 0);
  }
  outsj();
}

void hrd::addMenu() {
  auto item = [this](const char* picture, engine::Vec2 at, void (hrd::*callback)(engine::Ref*)) {
    auto* button = engine::MenuItemImage::create(picture, picture,
                                                 [this, callback](engine::Ref* sender) { (this->*callback)(sender); });
    button->setPosition(at);
    return button;
  };
  auto* replay = item("hrd/hrd_an.png", {360, 130}, &hrd::menureplayCallback);
  replay->setName("hrd_replay");
  auto* close = item("hrd/guanbi.png", {618, 1175}, &hrd::closeCallback);
  close->setName("hrd_close");
  auto* look = item("an.png", {0, 1280}, &hrd::looklook);
  look->setName("hrd_look");
  adButton = item("du_img/show_hrdad.png", kAdParked, &hrd::showPuzzleAD);
  adButton->setName("hrd_ad");
  adButton->setScale(0.6f);
  auto* menu = engine::Menu::create(replay, close, look, adButton);
  // Item positions are relative to the menu, so it must sit at the origin for them to be layer
  // coordinates.
  menu->setPosition(0, 0);
  addChild(menu, 10);
}

void hrd::addBackground() {
  auto* background = engine::Sprite::create("hrd/hrd_bj.jpg");
  background->setAnchorPoint(engine::Vec2(0, 0));
  addChild(background);
  ringSprite = engine::Sprite::create("hrd/hrd_bj_quan.png");
  ringSprite->setPosition(360, 720);
  addChild(ringSprite);
  if (mode == 0) {
    ringSprite->setPositionY(760);
    auto* base = engine::Sprite::create("hrd/hrd_bj_di0.jpg");
    base->setPosition(360, 655);
    addChild(base);
  } else if (mode == 1) {
    auto* base = engine::Sprite::create("hrd/hrd_bj_di1.jpg");
    base->setPosition(360, 664);
    addChild(base);
    auto* target = engine::Sprite::create(engine::format("hrd/hrdz_%d.jpg", level));
    target->setPosition(360, 995);
    addChild(target);
  }
}

// Frame names such as "2_3.png" carry neither level nor mode, and the cache is shared. The 7 by 9
// names are therefore removed first, so that pictures of an earlier puzzle don't stay behind under
// them.
void hrd::loadPictureFrames() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (int column = 0; column <= 6; ++column) {
    for (int row = 0; row <= 8; ++row) frames->removeSpriteFrameByName(engine::format("%d_%d.png", column, row));
  }
  frames->addSpriteFramesWithFile("hrd/hrd0.plist", engine::format("hrd/hrd%d_%d.jpg", mode, level));
  if (mode == 1 || mode == 2) {
    frames->addSpriteFramesWithFile("hrd/hrd_yunwen.plist", "hrd/hrd_yunwen.jpg");
    frames->addSpriteFramesWithFile("hrd/hrd_budong.plist", "hrd/hrd_budong.jpg");
  }
}

// Hangs the pictures on an inner node, so that the press effect can shift and fade them without
// touching the position of the piece's own node. Cascading opacity carries the fade to the cell
// pictures. A negative column ends a piece's cell list early.
void hrd::addPieces() {
  for (int piece = 0; piece < kPieces; ++piece) {
    auto* inner = engine::Sprite::create();
    inner->setAnchorPoint(engine::Vec2(0, 0));
    inner->setCascadeOpacityEnabled(true);
    pieceNodes[piece]->addChild(inner, 5);
    pieceInnerNodes[piece] = inner;
    for (int index = 0; index < kMaxPieceCells && pieceCells[piece][index].column >= 0; ++index) {
      addCellPictures(piece, index, pieceCells[piece][index]);
    }
  }
}

bool hrd::onTouchesBegan(engine::Touch* touch, engine::Event*) {
  // A new touch on the board arms the replay button again after a replay has locked it.
  replayLock = false;
  if (!pickUpPiece(touch, 240)) return true;
  engine::Node* inner = pieceInnerNodes[selectedPiece];
  // The fade from an earlier release lasts 0.2 s and may still be running when the piece is picked
  // up again.
  inner->stopAllActions();
  inner->setPositionY(2);
  return true;
}

void hrd::onTouchesMoved(engine::Touch* touch, engine::Event*) {
  drag(puzzle_effects::boardPoint(touch, boardNode));
}

void hrd::onTouchesEnded(engine::Touch*, engine::Event*) {
  // Remembered before letGo ends the hold, because the rest of the release still needs the index.
  const int held = selectedPiece;
  letGo();
  if (held < 0) return;
  engine::Node* inner = pieceInnerNodes[held];
  inner->stopAllActions();
  inner->runAction(engine::FadeTo::create(0.2f, 255));
  inner->setPositionY(0);
  putDownPiece(held);
  // Only a piece that was moving faster than 5 and hit something jolts the board. A drag of (80,
  // 3) then gives the direction (1, 0).
  if (dragSpeed <= 5 || !bumped) {
    Callsound(1);
    return;
  }
  Callsound(2);
  const Point drag{desiredPos.x - dragStart.x, desiredPos.y - dragStart.y};
  engine::log(engine::LogLevel::Info, "x=%f   y=%f", drag.x, drag.y);
  jolt({joltComponent(drag.x), joltComponent(drag.y)});
}

void hrd::update(float) {
  // The solution can only change with a committed move, so the dumps and the test are skipped on
  // other frames.
  if (!moveHeldPiece().committed) return;
  outsj();
  if (mode == 0 ? solvedExactly() : solvedShifted()) solved(0.5f, true);
}

// Stops the load timer so that the advert button no longer appears, then calls the owner once the
// pulse and a further `wait` seconds are over: 0.5 after a slid solution, 1.5 after an advert.
void hrd::solved(float wait, bool withSound) {
  unschedule(kAutoLoadKey);
  isOver = true;
  if (withSound) Callsound(7);
  solvedShake();
  runAction(engine::Sequence::create(puzzle_effects::winPulse(), engine::DelayTime::create(wait),
                                     engine::CallFunc::create([this] { callOwner(); })));
}

void hrd::menureplayCallback(engine::Ref*) {
  if (replayLock) return;
  Callsound(3);
  replayLock = true;
  removeAllChildren();
  inithrd(level, mode);
}

void hrd::closeCallback(engine::Ref*) {
  unschedule(kAutoLoadKey);
  callOwner();
}

// The dumps are kept up to date while invisible, so raising the opacity is enough. They stay
// visible until inithrd makes new labels.
void hrd::looklook(engine::Ref*) {
  currentText->setOpacity(255);
  targetText->setOpacity(255);
}

void hrd::outsj() {
  currentText->setString(dump(cells));
  targetText->setString(dump(targetCells));
}

void hrd::AutoLoadAD(float) {
  // Any result but 0 leaves the timer running for another try. After a 0 the timer ends and the
  // button moves into view.
  if (WeiXinShare::LoadPuzzleRewardAd() != 0) return;
  unschedule(kAutoLoadKey);
  adButton->setPosition(615, 95);
}

// A result other than 1 means there is nothing to wait for, and the button is parked. The load
// timer has already ended by then, so the button returns only after inithrd starts that timer
// again.
void hrd::showPuzzleAD(engine::Ref*) {
  if (WeiXinShare::ShowPuzzleRewardAd() != 1) {
    parkAdButton();
    return;
  }
  // Without this reset the poll could take the previous advert's code for the new one.
  AD_SHOW_RETCODE = 0;
  schedule([this](float dt) { PuzzleADCallBack(dt); }, 2, 60, 1, kAdPollKey);
}

void hrd::PuzzleADCallBack(float) {
  if (AD_SHOW_RETCODE <= 0) return;
  unschedule(kAdPollKey);
  if (AD_SHOW_RETCODE != 1) {
    parkAdButton();
    return;
  }
  ChengJiu::create()->addChengJiu(kWatchedAdAchievement, 1);
  solved(1.5f, false);
}

void hrd::parkAdButton() {
  adButton->setPosition(kAdParked);
}

void hrd::onPuzzleAdCallback(int code) {
  // Storing the code on the main thread keeps it on the same thread as the poll that reads it, so
  // a plain int needs no lock.
  engine::Director::postToMainThread([code] { AD_SHOW_RETCODE = code; });
}

void hrd::Callsound(int n) {
  puzzle_effects::playPuzzleSound(n);
}
