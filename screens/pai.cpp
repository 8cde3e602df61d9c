/*
 * Runs a card game in which the player judges whether the drawn card is the target, card 1. Four
 * cards are shown, turned down and shuffled by huanpai, then chupai draws one and an answer button
 * starts the result. update drives it all by counting frames: frameCount for the intro, stepCount
 * for the result steps, which are idle at -1. A pass leads to another draw, with or without a new
 * shuffle; a win or loss is stored and closes the game.
 */
#include "screens/pai.h"

#include <cstdlib>
#include <vector>

#include "common/MyClass.h"
#include "common/RandomNumber.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/store/Store.h"
#include "screens/PuzzleEffects.h"

namespace {

constexpr const char* kLayout = "res/pai/pai.csb";
constexpr const char* kCard = "res/pai/fanpai.csb";
constexpr const char* kFigure = "res/pai/wpai.csb";
constexpr const char* kBackdrop = "res/pai/gpai.csb";
constexpr const char* kDrawKey = "pai_draw";
// frameCount stops here, well after its last use at frame 150.
constexpr int kIntroEnd = 5000;
constexpr int kTarget = 1;

struct TablePlace {
  engine::Vec2 at;
  int firstFrame;
};
// Slot 0 is a filler so that the index equals the card number. The target starts on a different
// frame from the other three.
constexpr TablePlace kTable[] = {{}, {{128, 1064}, 0}, {{280, 1064}, 101}, {{443, 1067}, 101}, {{595, 1066}, 101}};
// The player figure's answer segment for buttons 1 to 4.
constexpr int kAnswerFrames[][2] = {{0, 0}, {350, 380}, {250, 280}, {150, 180}, {50, 80}};

// Plays frames `from` to `to` of a fresh timeline of the file on the node.
void playFrames(engine::Node* node, const char* file, int from, int to, bool loop = false) {
  // A missing node or layout file skips the animation and lets the game go on.
  if (!node) return;
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(file);
  if (!timeline) return;
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(from, to, loop);
}

// Frame `frame` after the layout's first 0.01 s.
void showFrameSoon(engine::Node* node, const char* file, int frame) {
  // Runs as an action on the node itself, so the captured pointer is used only while that node is
  // alive. Starting and ending on the same frame holds the picture still.
  node->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.01f),
      engine::CallFunc::create([node, file, frame] { playFrames(node, file, frame, frame); })));
}

// The easing spans both legs as one movement, which takes twice `each` seconds.
engine::FiniteTimeAction* easedLegs(float each, engine::Vec2 middle, engine::Vec2 end) {
  return engine::EaseInOut::create(
      engine::Sequence::create(engine::MoveTo::create(each, middle), engine::MoveTo::create(each, end)), 3);
}

}  // namespace

pai* pai::create() {
  return engine::createAutoreleased<pai>();
}

bool pai::init() {
  if (!Layer::init()) return false;
  scheduleUpdate();
  return true;
}

float pai::getARandomNumber(unsigned a, unsigned b) {
  return randomNumberBetween(a, b);
}

// Starts a fresh game on the same layer. If the layout cannot be loaded, rootNode stays null and
// update does nothing.
void pai::initpai(float speed) {
  removeAllChildren();
  isWin = false;
  this->speed = speed;
  drawCount = 0;
  stepCount = -1;
  frameCount = 0;
  canChoose = false;
  outcome = Outcome::Pending;
  csbName = kLayout;
  registerMyClassReader();
  rootNode = loadMyClassRoot(csbName, "pai");
  if (!rootNode) return;
  addChild(rootNode);
  playFrames(rootNode, kLayout, 220, 221, true);
  rootNode->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.01f), engine::CallFunc::create([this] { playFrames(rootNode, kLayout, 205, 295); })));
  Callsound(1);
  // Buttons in the layout report through this callback; anCallBack then reads from callbackName
  // which one it was.
  rootNode->setCallBackFunc(this, engine::callfuncNSelector(&pai::anCallBack));
  engine::Node* table = rootNode->getChildByName("Node_1");
  if (!table) {
    engine::log(engine::LogLevel::Warning, "pai: %s has no Node_1", kLayout);
    table = rootNode;
  }
  for (int card = 1; card <= 4; ++card) {
    cards[card] = engine::LayoutLoader::getInstance().createNode(kCard);
    table->addChild(cards[card]);
    cards[card]->setPosition(kTable[card].at);
    showFrameSoon(cards[card], kCard, kTable[card].firstFrame);
  }
  gpaiNode = engine::LayoutLoader::getInstance().createNode(kBackdrop);
  addChild(gpaiNode, -1);
  showFrameSoon(gpaiNode, kBackdrop, 0);
  wpaiNode = engine::LayoutLoader::getInstance().createNode(kFigure);
  table->addChild(wpaiNode);
  showFrameSoon(wpaiNode, kFigure, 0);
  centerCard = engine::LayoutLoader::getInstance().createNode(kCard);
  centerCard->setPosition(360, 825);
  table->addChild(centerCard);
  showFrameSoon(centerCard, kCard, 90);
}

void pai::update(float) {
  if (!rootNode) return;
  for (int card = 1; card <= 4; ++card) {
    const float y = cards[card]->getPositionY();
    // Cards grow as they come down from the table row at y 1064, more in height than in width. At
    // y 820 the scale is about 1.073 by 1.110.
    cards[card]->setScale(1 + (1064 - y) * 0.0003f, 1 + (1064 - y) * 0.00045f);
  }
  if (frameCount < kIntroEnd) {
    ++frameCount;
    // Turns card 4 at frame 100, card 3 at 110, card 2 at 120 and card 1 at 130.
    if (frameCount >= 100 && frameCount <= 130 && frameCount % 10 == 0) turnDown(4 - (frameCount - 100) / 10);
    if (frameCount == 150) huanpai();
  }
  if (stepCount > 0) {
    ++stepCount;
    runResultStep();
  }
}

void pai::turnDown(int card) {
  cards[card]->stopAllActions();
  if (card == kTarget) {
    playFrames(cards[card], kCard, 10, 25);
  } else {
    playFrames(cards[card], kCard, 110, 125);
  }
  Callsound(2);
}

// Plans six rounds of swaps in advance and gives each card its whole path as one sequence. Both
// pairs trade in every round, so the four paths have equal length and stay in step. Each earlier
// draw takes a quarter off the leg time: after two draws a leg lasts half as long.
void pai::huanpai() {
  Callsound(6);
  float leg = speed / 100;
  if (drawCount > 0) leg *= 1 - 0.25f * static_cast<float>(drawCount);
  // Six swaps of two legs make 12 legs, and the five pauses between them add 0.5 s. The extra
  // second therefore leaves half a second before the draw.
  scheduleOnce([this](float dt) { chupai(dt); }, 12 * leg + 1, kDrawKey);
  // Tracks where the cards will be after each planned swap, since the nodes do not move until the
  // sequences run.
  std::array<engine::Vec2, 5> places{};
  for (int card = 1; card <= 4; ++card) places[card] = cards[card]->getPosition();
  std::array<std::vector<engine::FiniteTimeAction*>, 5> moves;
  auto trade = [&](int a, int b) {
    const engine::Vec2 from = places[a];
    const engine::Vec2 to = places[b];
    const float apart = to.x - from.x;
    const float side = apart < 0 ? -1 : 1;
    // One card passes 30 above the row and the other 30 below, so they go around each other.
    moves[a].push_back(easedLegs(leg, {from.x + apart / 2, 1064 + 30 * side}, to));
    moves[b].push_back(easedLegs(leg, {to.x - apart / 2, 1064 - 30 * side}, from));
    std::swap(places[a], places[b]);
  };
  // Indexed by the target's partner, giving the two cards left over: partner 3 leaves 2 and 4. The
  // partner must be 2, 3 or 4, and the cast drops any fraction.
  static constexpr int kOtherPair[][2] = {{0, 0}, {0, 0}, {3, 4}, {2, 4}, {2, 3}};
  for (int swap = 0; swap < 6; ++swap) {
    const int partner = static_cast<int>(getARandomNumber(2, 5));
    trade(kTarget, partner);
    trade(kOtherPair[partner][0], kOtherPair[partner][1]);
  }
  for (int card = 1; card <= 4; ++card) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t swap = 0; swap < moves[card].size(); ++swap) {
      if (swap > 0) steps.push_back(engine::DelayTime::create(0.1f));
      steps.push_back(engine::CallFunc::create([this] { Callsound(6); }));
      steps.push_back(moves[card][swap]);
    }
    cards[card]->stopAllActions();
    cards[card]->runAction(engine::Sequence::createWithVector(steps));
  }
}

// Picks by place on the table, in the order third, second, fourth, first. Spent cards have opacity
// 0 and rank last. When only the target is left it is found first among equals, because the
// comparison is strict and card 1 is looked at first.
void pai::chupai(float) {
  canChoose = true;
  int best = 100;
  int chosen = 0;
  for (int card = 1; card <= 4; ++card) {
    const float x = cards[card]->getPositionX();
    const bool visible = cards[card]->getOpacity() > 10;
    if (visible && x > 400 && x < 500) {
      chosen = card;
      break;
    }
    const int rank = visible && x > 200 && x < 300 ? 2 : visible && x > 500 ? 3 : 4;
    if (rank < best) {
      best = rank;
      chosen = card;
    }
  }
  drawnIndex = chosen;
  // Kept so that settle can put the card back in its place in the row.
  homePos = cards[chosen]->getPosition();
  cards[chosen]->runAction(easedLegs(0.3f, {homePos.x + (365 - homePos.x) * 0.2f, 918}, {365, 820}));
  Callsound(3);
}

void pai::anCallBack(engine::Node*) {
  if (!canChoose) return;
  const std::string& name = rootNode->callbackName;
  // "Bu3" gives 3. The length test comes first because substr throws when the start lies beyond
  // the end of the name; text without digits gives 0 and is rejected below.
  const int button = name.size() < 3 ? 0 : std::atoi(name.substr(2, 3).c_str());
  if (button < 1 || button > 4) {
    engine::log(engine::LogLevel::Warning, "pai: a report from \"%s\" names no answer button", name.c_str());
    return;
  }
  // One answer per draw: further presses are ignored until chupai allows them again.
  canChoose = false;
  buttonIndex = button;
  stepCount = 1;
  // An answer button is used up for the rest of the game; it comes back when initpai loads the
  // layout anew.
  if (engine::Node* used = rootNode->getChildByName(engine::format("Bu%d", button))) used->setVisible(false);
  wpaiNode->stopAllActions();
  playFrames(wpaiNode, kFigure, kAnswerFrames[button][0], kAnswerFrames[button][1]);
  Callsound(4);
}

// Acts on chosen frames after the answer: 30 turns the card up, 60 compares, 90 clears the table
// and 100 goes on to the next draw. After a win or loss settle jumps to 1000, which skips 100 and
// closes the game 80 frames later.
void pai::runResultStep() {
  engine::Node* drawn = cards[drawnIndex];
  switch (stepCount) {
    case 30:
      drawn->stopAllActions();
      playFrames(drawn, kCard, drawnIndex == kTarget ? 50 : 150, drawnIndex == kTarget ? 70 : 170);
      Callsound(2);
      break;
    case 60:
      showdown();
      break;
    case 90:
      settle();
      break;
    case 100: {
      const float roll = getARandomNumber(0, 100);
      // drawCount is at most 2 for a new shuffle, which keeps huanpai's time factor at 0.5 or
      // more.
      if (roll < 60 && drawCount <= 2) {
        huanpai();
      } else {
        chupai(0);
      }
      stepCount = -1;
      break;
    }
    case 1080:
      closeCallback(this);
      break;
    default:
      break;
  }
}

void pai::showdown() {
  engine::Node* drawn = cards[drawnIndex];
  drawn->stopAllActions();
  drawn->runAction(
      engine::Sequence::create(engine::MoveTo::create(0.06f, {360, 785}), engine::MoveTo::create(0.2f, {360, 825})));
  wpaiNode->runAction(
      engine::Sequence::create(engine::MoveTo::create(0.06f, {0, 30}), engine::MoveTo::create(0.2f, {0, 0})));
  // Button 1 claims the target and the other three deny it. Card 1 with button 1 wins, card 3 with
  // button 2 passes, and a wrong claim or a wrong denial loses.
  const bool target = drawnIndex == kTarget;
  const bool claim = buttonIndex == 1;
  if (target && claim) {
    outcome = Outcome::Win;
    playFrames(drawn, kCard, 72, 75);
    isWin = true;
  } else if (target != claim) {
    outcome = Outcome::Loss;
    playFrames(wpaiNode, kFigure, claim ? 410 : 420, claim ? 417 : 427);
    isWin = false;
  } else {
    outcome = Outcome::Pass;
    playFrames(drawn, kCard, 172, 175);
    playFrames(wpaiNode, kFigure, 420, 427);
  }
  Callsound(5);
  runAction(engine::Sequence::create(
      engine::DelayTime::create(0.1f),
      puzzle_effects::moveThrough({{20, 20}, {-15, -15}, {10, 10}, {-8, -8}, {4, 4}, {0, 0}})));
  runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), puzzle_effects::winPulse()));
}

void pai::settle() {
  ++drawCount;
  engine::Node* drawn = cards[drawnIndex];
  // The card is hidden, not removed, and goes back to its place, because later shuffles still move
  // four cards between four places. chupai recognises it by its opacity.
  drawn->setOpacity(0);
  drawn->setPosition(homePos);
  wpaiNode->stopAllActions();
  playFrames(wpaiNode, kFigure, 0, 0);
  if (outcome == Outcome::Pass) return;
  rootNode->stopAllActions();
  const bool won = outcome == Outcome::Win;
  playFrames(rootNode, kLayout, won ? 10 : 110, won ? 100 : 200);
  Callsound(won ? 7 : 8);
  stepCount = 1000;
  // Stores how many draws the game took, the last one included, after a loss as well as a win.
  engine::Store::named().setInt("du_over", drawCount);
}

void pai::closeCallback(engine::Ref*) {
  callOwner();
}

void pai::Callsound(int code) {
  // Codes start at 1, so slot 0 holds no sound. Drawing a card and answering share one sound under
  // codes 3 and 4.
  static constexpr const char* kSounds[] = {nullptr,
                                            "yx/pai/dumiao.mp3",
                                            "yx/pai/koupai.mp3",
                                            "yx/pai/chupai.mp3",
                                            "yx/pai/chupai.mp3",
                                            "yx/pai/bipai.mp3",
                                            "yx/pai/huanpai.mp3",
                                            "yx/pai/paishengli.mp3",
                                            "yx/pai/paishibai.mp3"};
  puzzle_effects::playNumbered(kSounds, code);
}
