/*
 * Runs a two-stage lock puzzle: the blocks are slid until the key pattern stands, then the bolt is
 * pulled open. isOver marks the end of the first stage only; it stops the budget and lets the bolt
 * pass its stop, while isEnded marks that the end screen has been called up. update counts down
 * the budget, lets the switch follow its piece and moves the held block. A win comes from the bolt
 * and a loss from the budget; both go through overplay and call the owner three seconds later.
 */
#include "screens/hrdM.h"

#include <cmath>

#include "common/GameFonts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/PuzzleEffects.h"

namespace {

constexpr float kBoltY = 395;
// Bolt positions along x, from left to right. 178 is the left limit and 285 the furthest point
// while the board is unsolved. On a solved board, a release beyond 320 finishes the travel by
// itself, and 590 is fully open.
constexpr float kBoltShut = 178;
constexpr float kBoltStop = 285;
constexpr float kBoltOpen = 590;
constexpr float kBoltAutoOpen = 320;
const engine::Vec2 kSwitchRest(408, 398);
// Also the last piece that addPieces gives pictures to. The switch piece, 32, therefore has cells
// and a node but no block of its own; lockSwitch shows its movement instead.
constexpr int kKeyPiece = 30;
constexpr int kSwitchPiece = 32;
constexpr const char* kEndLayout = "res/pai/over.csb";

float sign(float value) {
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

}  // namespace

hrdM* hrdM::create() {
  return engine::createAutoreleased<hrdM>();
}

// Builds the scene on an emptied layer, for the first start and for a replay. overTime is
// deliberately not touched here: the owner sets it, and a replay continues with the frames that
// are left.
void hrdM::inithrd(int level, int mode) {
  this->level = level;
  this->mode = mode;
  isOver = false;
  boltDragging = false;
  isEnded = false;
  auto* overlay = engine::Sprite::create("du_img/ipad.png");
  overlay->setPosition(360, 640);
  addChild(overlay, 10000);
  auto* replay = engine::MenuItemImage::create("hrd/hrd_an.png", "hrd/hrd_an.png",
                                               [this](engine::Ref* sender) { menureplayCallback(sender); });
  replay->setPosition(360, 130);
  replay->setName("hrdM_replay");
  auto* close = engine::MenuItemImage::create("hrd/guanbi.png", "hrd/guanbi.png",
                                              [this](engine::Ref* sender) { closeCallback(sender); });
  close->setPosition(618, 1175);
  close->setName("hrdM_close");
  auto* menu = engine::Menu::create(replay, close);
  menu->setPosition(0, 0);
  addChild(menu, 10);
  // After a replay these would still point at removed nodes. runDownBudget tests timeBar, which
  // stays null in the untimed mode.
  timeBar = nullptr;
  timeBarHead = nullptr;
  if (timed()) addTimeBar();
  auto* background = engine::Sprite::create(timed() ? "hrd/hrdM_bj.jpg" : "hrd/hrdM_bj2.jpg");
  background->setAnchorPoint(engine::Vec2(0, 0));
  addChild(background, 0);
  lockBolt = engine::Sprite::create("hrd/M_suo.png");
  // Starts at the stop and slides to the shut position at the end of this method, so the player
  // sees the bolt close.
  lockBolt->setPosition(kBoltStop, kBoltY);
  addChild(lockBolt, 9999);
  auto* frame = engine::Sprite::create(timed() ? "hrd/hrdM_kuang.png" : "hrd/hrdM_kuang2.png");
  frame->setPosition(360, 640);
  addChild(frame, 9999);
  lockSwitch = engine::Sprite::create("hrd/M_kaiguan.png");
  lockSwitch->setPosition(kSwitchRest);
  addChild(lockSwitch, 9);
  selectedPiece = -1;
  isTouching = false;
  for (auto& piece : pieceCells) piece.fill({});
  currentText = engine::Label::createWithTTF("", kPlainFont, 14);
  // Left of the visible area, so the dump is kept current without being seen.
  currentText->setPosition(-300, 50);
  addChild(currentText, 1100);
  // The board depends on the level alone; mode chooses only the pictures and whether the budget
  // counts.
  puzzle_effects::loadBoardFile(*this, engine::format("hrd/s%d.xml", level), "hrdM");
  lockedAxes = false;  // this layer locks the axes on every finger move itself
  speedDecay = 0.9f;
  addPieces();
  lockBolt->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.1f), engine::MoveTo::create(0.5f, {kBoltShut, kBoltY})));
  outsj();
}

void hrdM::addTimeBar() {
  timeBar = engine::ProgressTimer::create(engine::Sprite::create("hrd/M_xiang.png"));
  timeBar->setType(engine::ProgressTimer::Type::Bar);
  timeBar->setName("jindu");
  timeBar->setAnchorPoint(engine::Vec2(0, 0));
  timeBar->setPosition(50, 1080);
  // A midpoint at x 0 with a change rate of 1 across and 0 upwards makes the bar shrink towards
  // its left end at full height. The head follows that moving end in runDownBudget.
  timeBar->setMidpoint(engine::Vec2(0, 1));
  timeBar->setBarChangeRate(engine::Vec2(1, 0));
  timeBar->setPercentage(100);
  addChild(timeBar, 9999);
  timeBarHead = engine::Sprite::create("hrd/M_xiangtou.png");
  timeBarHead->setAnchorPoint(engine::Vec2(0, 0));
  timeBarHead->setPosition(635, 1080);
  addChild(timeBarHead, 99999);
  struct Sparks {
    const char* file;
    engine::Vec2 at;
    float scaleY;
  };
  for (const Sparks& sparks :
       {Sparks{"hrd/NewParticle1_26.plist", {22, 24}, 1.2f}, Sparks{"hrd/NewParticle1_25.plist", {22, 104}, 0.8f}}) {
    auto* particles = engine::ParticleSystem::create(sparks.file);
    if (!particles) continue;
    // Grouped particles move along with their emitter, so the sparks stay at the head as it
    // travels left.
    particles->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    particles->setPosition(sparks.at);
    particles->setScaleY(sparks.scaleY);
    timeBarHead->addChild(particles, 1);
  }
}

// Gives each piece a block node above a shadow node, so that a touch can shift the two in opposite
// directions. The nodes exist even for pieces without cells or pictures, which keeps both arrays
// free of nulls.
void hrdM::addPieces() {
  addBoardNode(100);
  boardNode->setPosition(0, 12);
  keyBlock = nullptr;
  for (int piece = 0; piece < kPieces; ++piece) {
    engine::Node* container = pieceNodes[piece];
    auto* inner = engine::Sprite::create();
    inner->setCascadeOpacityEnabled(true);
    container->addChild(inner, 5);
    pieceInnerNodes[piece] = inner;
    auto* shadow = engine::Sprite::create();
    container->addChild(shadow, 4);
    pieceShadowNodes[piece] = shadow;
  }
  for (int piece = 0; piece <= kKeyPiece; ++piece) {
    if (pieceCells[piece][0].column >= 0) addPiecePictures(piece);
  }
}

// Draws a block as one picture laid over its cells, not cell by cell. The anchor puts the centre
// of the picture's first cell on the centre of the piece's first cell: 1/6 of the length for three
// cells, 1/4 for two. Upright blocks use the same pictures turned by 90 degrees. Shadow anchors
// differ slightly, so the shadow shows beside the block.
void hrdM::addPiecePictures(int piece) {
  struct Shape {
    const char* untimed;
    const char* timed;
    engine::Vec2 anchor;
    const char* shadow;
    engine::Vec2 shadowAnchor;
    bool across;
  };
  static const Shape kShapes[] = {
      {"hrd/M_kuai32.jpg", "hrd/M_kuai3.jpg", {0.166666f, 0.5f}, "hrd/M_ying3.png", {0.21f, 0.52f}, true},
      {"hrd/M_kuai22.jpg", "hrd/M_kuai2.jpg", {0.25f, 0.5f}, "hrd/M_ying2.png", {0.28f, 0.52f}, true},
      {"hrd/M_kuai32.jpg", "hrd/M_kuai3.jpg", {0.166667f, 0.5f}, "hrd/M_ying3.png", {0.18f, 0.5f}, false},
      {"hrd/M_kuai22.jpg", "hrd/M_kuai2.jpg", {0.25f, 0.5f}, "hrd/M_ying2.png", {0.27f, 0.5f}, false},
  };
  const Cell first = pieceCells[piece][0];
  const Point board = cellCentre(first);
  const engine::Vec2 centre(board.x, board.y);
  auto place = [&](engine::Node* parent, const char* file, engine::Vec2 anchor, float rotation) {
    auto* picture = engine::Sprite::create(file);
    picture->setAnchorPoint(anchor);
    picture->setPosition(centre);
    picture->setRotation(rotation);
    parent->addChild(picture);
    return picture;
  };
  if (piece == kKeyPiece) {
    keyBlock = place(pieceInnerNodes[piece], "hrd/M_kuai1.jpg", {0.5f, 0.75f}, 0);
    place(pieceShadowNodes[piece], "hrd/M_ying2.png", {0.27f, 0.5f}, 90);
    return;
  }
  const std::string own = code(piece);
  auto matches = [&](int dc, int dr) { return at(first.column + dc, first.row + dr) == own; };
  // Looks only right and down, so the first listed cell must be the left or top end. Three cells
  // are tested before two because a three-cell block passes the two-cell test as well. A piece
  // with cells (2, 3) and (3, 3) gets shape 1; whatever matches nothing gets shape 3.
  const int shape = matches(1, 0) && matches(2, 0) ? 0 : matches(1, 0) ? 1 : matches(0, 1) && matches(0, 2) ? 2 : 3;
  const Shape& chosen = kShapes[shape];
  const float turn = chosen.across ? 0 : 90;
  auto* block = place(pieceInnerNodes[piece], timed() ? chosen.timed : chosen.untimed, chosen.anchor, turn);
  if (chosen.across) block->setFlippedX(true);
  place(pieceShadowNodes[piece], chosen.shadow, chosen.shadowAnchor, turn);
}

void hrdM::outsj() {
  currentText->setString(dump(cells));
}

bool hrdM::onTouchesBegan(engine::Touch* touch, engine::Event*) {
  if (isEnded) return true;
  replayLock = false;
  const engine::Vec2 at = puzzle_effects::designPoint(touch);
  // A touch that begins while a block is held is ignored, so a block and the bolt are not picked
  // up together.
  if (selectedPiece >= 0) return true;
  // Tested before isOver, because the bolt has to remain movable once the board is solved. The
  // blocks below do not.
  if (at.x > 90 && at.x < 350 && at.y > 360 && at.y < 440) {
    boltDragging = true;
    touchStart = {at.x, at.y};
    dragStart = {lockBolt->getPositionX(), lockBolt->getPositionY()};
    desiredPos = dragStart;
    return true;
  }
  if (isOver) return true;
  if (!pickUpPiece(touch, 200)) return true;
  lastPos = piecePositions[selectedPiece];
  pieceInnerNodes[selectedPiece]->setPositionY(-2);
  pieceShadowNodes[selectedPiece]->setPositionY(2);
  return true;
}

void hrdM::onTouchesMoved(engine::Touch* touch, engine::Event*) {
  if (isEnded) return;
  if (boltDragging) moveBolt(puzzle_effects::designPoint(touch));
  drag(puzzle_effects::boardPoint(touch, boardNode));
  lockDesiredAxis();
}

// Moves the bolt by the finger's distance from where it was grabbed. Grabbed at 178 and pulled by
// 150 it would reach 328: an unsolved board holds it at 285, a solved one lets it go there.
void hrdM::moveBolt(engine::Vec2 touch) {
  float x = dragStart.x + (touch.x - touchStart.x);
  x = std::max(x, kBoltShut);
  if (x > kBoltStop && !isOver) x = kBoltStop;
  // Comparing with the bolt's old position limits the knock to the moment of arrival; pushing on
  // against the stop stays silent. The test for opening works the same way, so both must come
  // before setPositionX.
  if (!isOver && x == kBoltStop && lockBolt->getPositionX() != kBoltStop) {
    Callsound(4);
    shakeSwitch();
  }
  if (x >= kBoltOpen && isOver) x = kBoltOpen;
  const bool opens = x == kBoltOpen && lockBolt->getPositionX() != kBoltOpen;
  lockBolt->setPositionX(x);
  if (opens) win();
}

void hrdM::shakeSwitch() {
  lockSwitch->stopAllActions();
  lockSwitch->runAction(
      puzzle_effects::moveThrough({{418, 433}, {400, 378}, {413, 416}, {405, 383}, {410, 406}, kSwitchRest}));
  lockSwitch->runAction(puzzle_effects::winPulse());
}

void hrdM::onTouchesEnded(engine::Touch*, engine::Event*) {
  const float bolt = lockBolt->getPositionX();
  // Released at 400 the bolt glides open and the win starts at once; released at 300 it stays put.
  // A bolt already at 590 is excluded because moveBolt has called win for it.
  if (isOver && bolt > kBoltAutoOpen && bolt != kBoltOpen) {
    lockBolt->runAction(engine::MoveTo::create(0.1f, {kBoltOpen, kBoltY}));
    win();
  }
  boltDragging = false;
  if (isOver) return;
  const int held = selectedPiece;
  if (held >= 0) {
    pieceInnerNodes[held]->setPositionY(0);
    pieceShadowNodes[held]->setPositionY(0);
    putDownPiece(held);
  }
  letGo();
  if (held < 0) return;
  if (dragSpeed > 5 && bumped) {
    Callsound(2);
    // Uses the plain sign, with no minimum distance: a drag of (-30, 0) jolts towards (-1, 0).
    // Without any net drag there is no direction, and the jolt is left out.
    const engine::Vec2 toward(sign(desiredPos.x - dragStart.x), sign(desiredPos.y - dragStart.y));
    if (toward.x != 0 || toward.y != 0) jolt(toward);
  } else {
    Callsound(1);
  }
}

void hrdM::update(float) {
  runDownBudget();
  moveSwitch();
  // Taken before step, so that the rest of the frame deals with the piece that was held when it
  // began.
  const int held = selectedPiece;
  const Frame frame = step();
  if (held < 0) return;
  if (isTouching) engine::log(engine::LogLevel::Debug, "fd%f=", dragSpeed);
  for (int attempt = 0; attempt < frame.blockedAttempts; ++attempt)
    engine::log(engine::LogLevel::Debug, "s=%d", attempt);
  engine::Node* container = pieceNodes[held];
  if (!frame.committed) {
    container->setPosition(piecePositions[held].x, piecePositions[held].y);
    return;
  }
  // A committed move is shown as a short glide, whereas other frames place the node directly at
  // the piece's position.
  container->runAction(engine::MoveTo::create(0.1f, {frame.glideTo.x, frame.glideTo.y}));
  outsj();
  if (solvedShifted()) boardSolved();
}

// Counts frames, not seconds, and stops once the board is solved, so opening the bolt has no time
// limit. At 1800 frames `left` is 0.5, the bar shows 50 percent and the head stands at x 344.
void hrdM::runDownBudget() {
  if (isOver) return;
  --overTime;
  if (!timed() || !timeBar) return;
  if (overTime > kBudgetEnd) {
    const float left = static_cast<float>(overTime) / kFullBudget;
    timeBar->setPercentage(left * 100);
    timeBarHead->setPositionX(49 + 590 * left);
  } else if (overTime == kBudgetEnd) {
    timeBarHead->removeAllChildren();
    overplay(2);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(3), engine::CallFunc::create([this] { callOwner(); })));
  }
}

// Lifts the switch by half of what the piece's distance exceeds 520. At 540 it stands 10 above its
// rest, at y 408; outside the open range from 520 to 560 it drops back to rest. Without a switch
// piece on the board it is left alone.
void hrdM::moveSwitch() {
  const Cell first = pieceCells[kSwitchPiece][0];
  if (first.column < 0) return;
  const float lift = std::fabs(pieceNodes[kSwitchPiece]->getPositionY() - 90.0f * first.row);
  lockSwitch->setPositionY(lift > 520 && lift < 560 ? kSwitchRest.y + (lift - 520) / 2 : kSwitchRest.y);
}

void hrdM::boardSolved() {
  Callsound(6);
  // Lets the bolt pass its stop, halts the budget and keeps further blocks from being picked up.
  isOver = true;
  runAction(puzzle_effects::moveThrough({{20, 20}, {-15, -15}, {10, 10}, {-8, -8}, {4, 4}, {0, 0}}));
  runAction(puzzle_effects::winPulse());
  if (!keyBlock) return;
  keyBlock->runAction(engine::ScaleTo::create(0.3f, 0.85f));
  keyBlock->runAction(engine::TintTo::create(0.3f, 200, 200, 200));
}

void hrdM::win() {
  solvedShake();
  runAction(puzzle_effects::winPulse());
  runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::CallFunc::create([this] { callOwner(); })));
  overplay(1);
}

void hrdM::overplay(int result) {
  if (isEnded) return;
  Callsound(result == 1 ? 7 : 8);
  // Set before the layout is loaded, so the puzzle counts as ended even if the end screen cannot
  // be created. A second call returns at the top, and the first result stands.
  isEnded = true;
  engine::Node* screen = engine::LayoutLoader::getInstance().createNode(kEndLayout);
  if (!screen) return;
  screen->setName("hrdM_over");
  screen->setPosition(0, 0);
  addChild(screen, 99999);
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(kEndLayout);
  if (!timeline) return;
  screen->runAction(timeline);
  if (result == 1) {
    timeline->gotoFrameAndPlay(10, 100, false);
  } else {
    timeline->gotoFrameAndPlay(110, 200, false);
  }
}

void hrdM::menureplayCallback(engine::Ref*) {
  // A board rebuilt after its end screen would get a budget that never runs out, or pay after a loss.
  if (replayLock || isOver || isEnded) return;
  Callsound(3);
  replayLock = true;
  removeAllChildren();
  inithrd(level, mode);
}

void hrdM::closeCallback(engine::Ref*) {
  callOwner();
}

void hrdM::Callsound(int n) {
  puzzle_effects::playPuzzleSound(n);
}
