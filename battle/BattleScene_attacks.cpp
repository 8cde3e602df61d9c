/*
 * Plays a member's attack on the monster from tables of effects. Attack_monster animates the
 * portrait and the monster, turns the member's id into a one-letter family, and plays the rows of
 * kStrikes and kLayouts that carry that letter. Strike pictures run frame sheets, layouts run
 * timelines, and both are taken off by the last step of their own action. The blow is timed by
 * impactAfter, which hands control back to state. Between the two tables each family has exactly
 * one row that does so; with none the blow would not land, with two it would land twice.
 */
#include <algorithm>

#include "battle/BattleScene.h"
#include "battle/BattleStrikes.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/figure/Figure.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kMarker = "qzr_donghua/new_combat/gong.png";
constexpr const char* kFlash = "qzr_donghua/new_combat/3282-1.png";
// Also the least time a strike picture stays, since each hit track lasts this long.
constexpr float kHitDelay = 0.2f;
constexpr float kLayoutImpact = 0.2f;
constexpr const char* kLayoutFolder = "daokandonghua/";

// How a strike picture meets the blow: not at all, on its first frame, or when it is removed.
enum class Impact { NoImpact, AtStart, AtEnd };
// When a strike picture calls the hit reaction: never, after 0.2 s, or at once.
enum class HitTrack { NoHits, HitLate, HitAtOnce };

// A set-up action, at once.
struct SetUp {
  // Size and TurnTo replace the row's value; Stretch and Turn work on top of it.
  enum class Op { None, Show, Size, Stretch, Turn, TurnTo } op = Op::None;
  float x = 0, y = 0;
};
using Op = SetUp::Op;
using enum Op;
using enum HitTrack;
using enum Impact;
using enum StrikeSheet;

// A strike picture starts with the position, scale and rotation given here and then gets its setUp
// steps in order. The first B row turns from 0 to 145 and stretches 1 x 1 to 1.8 x 3.5; the H
// row's 0.85 x 0.85 becomes 2.975 x 0.3825. Pictures are created transparent, so each row needs a
// Show. Unused setUp slots stay at Op::None.
struct StrikeRow {
  char family;
  StrikeSheet sheet;
  int first, last;
  float frameTime;
  Vec2 position;
  float scaleX, scaleY, rotation;
  int z;
  SetUp setUp[3];
  HitTrack hits;
  Impact impact;
};

// In each family's order; a family's rows all start with the attack.
// clang-format off
constexpr StrikeRow kStrikes[] = {
    {'A', Shouji, 1, 7, 0.045f, {360, 840}, 1.5f, 1.5f, 0, 2, {{Show}, {Size, 2, 2}}, HitLate, AtEnd},
    {'B', Daohen, 8, 10, 0.065f, {360, 740}, 1, 1, 0, 30, {{Turn, 145}, {Stretch, 1.8f, 3.5f}, {Show}},
     HitAtOnce, AtEnd},
    {'B', Daohen, 8, 10, 0.065f, {360, 740}, 1, 1, 0, 30, {{Turn, 180}, {Stretch, 1.8f, 3.8f}, {Show}},
     NoHits, NoImpact},
    {'B', Zhuahen, 16, 22, 0.065f, {360, 790}, 1, 1, 0, 29, {{Turn, 180}, {Stretch, 1.2f, 1.5f}, {Show}},
     HitLate, NoImpact},
    {'C', Daohen, 8, 10, 0.065f, {360, 790}, 1, 1, 0, 30, {{Turn, 180}, {Stretch, 1.5f, 3.5f}, {Show}}, HitLate, AtEnd},
    {'D', Daohen, 8, 10, 0.065f, {360, 740}, 1, 1, 0, 30, {{Turn, 145}, {Stretch, 1.2f, 2.3f}, {Show}},
     NoHits, NoImpact},
    {'D', Zhuahen, 11, 14, 0.065f, {360, 790}, 1, 1, 0, 29, {{Turn, 180}, {Stretch, 1.2f, 1.5f}, {Show}},
     HitLate, AtEnd},
    {'F', Dapan, 6, 15, 0.045f, {360, 790}, 0.75f, 3, 0, 30, {{Show}, {TurnTo, 45}}, HitLate, NoImpact},
    {'G', Zan, 1, 6, 0.062f, {330, 770}, 0.85f, 0.85f, 0, 30, {{Turn, 135}, {Stretch, 2.85f, 0.5f}, {Show}},
     HitLate, NoImpact},
    {'H', Zan, 1, 6, 0.062f, {330, 770}, 0.85f, 0.85f, 0, 30, {{Turn, 315}, {Stretch, 3.5f, 0.45f}, {Show}},
     HitLate, NoImpact},
    {'I', Daohen, 8, 10, 0.065f, {360, 790}, 2.8f, 2.8f, 180, 30, {{Show}}, HitLate, NoImpact},
    {'J', Zhuahen, 5, 22, 0.035f, {460, 640}, 1, 1, 135, 29, {{Turn, 180}, {Stretch, 0.85f, 2}, {Show}},
     HitLate, AtStart},
    {'K', Attack, 5, 11, 0.045f, {360, 240}, 1.5f, 1.5f, -90, 2, {{Show}, {Size, 2, 0.3f}}, HitLate, AtEnd},
    {'O', Daohen, 8, 10, 0.065f, {360, 740}, 1, 1, 0, 30, {{Turn, 30}, {Stretch, 1.2f, 2.3f}, {Show}},
     NoHits, NoImpact},
    {'O', Zhuahen, 11, 14, 0.065f, {345, 760}, 1, 1, 0, 29, {{Turn, 180}, {Stretch, 0.8f, 1}, {Show}}, HitLate, AtEnd},
};
// clang-format on

struct LayoutRow {
  char family;
  const char* file;  // in kLayoutFolder
  Vec2 position;
  float scale, rotation;
  int opacity;  // -1 keeps the layout's own
  int z;
  bool listed;
  int fromFrame, toFrame;
  float start;  // after the attack starts
  bool fadeIn;  // at once to 255 with the turn below
  float turn;   // at once, before the removal delay
  float removal;
  // Lands the blow kLayoutImpact after the layout appears, whatever its removal delay.
  bool impact;
  bool sinks;  // moves (0, -100) over 0.5 s
};

// Two letters no kind maps to: kPlain is used when teXiao is 0, kDefault for kinds without a
// recipe. Neither has rows in kStrikes, so each plays a single layout.
constexpr char kPlain = 'P';
constexpr char kDefault = '-';

constexpr LayoutRow kLayouts[] = {
    {'C', "kan6.csb", {330, 920}, 0.65f, 0, -1, 29, false, 0, 6, 0, false, 90, 0.46666667f, false, false},
    {'E', "kan2.csb", {360, 640}, 0.65f, 0, -1, 55, true, 0, 6, 0, false, 0, 0.2f, true, false},
    {'F', "kan9.csb", {360, 640}, 0.75f, 0, -1, 55, true, 0, 17, 0, false, 0, 0.3f, true, false},
    {'G', "kan9.csb", {360, 640}, 0.75f, 0, -1, 55, true, 0, 17, 0, false, 0, 0.3f, true, true},
    {'H', "kan9.csb", {410, 740}, 0.75f, 0, 200, 29, true, 23, 34, 0, false, 0, 0.85f, true, true},
    {'I', "kan6.csb", {360, 640}, 0.65f, 0, -1, 29, false, 0, 14, 0, false, 0, 0.46666667f, true, false},
    {'K', "kan6.csb", {390, 940}, 0.65f, 0, 0, 29, false, 0, 14, 0.23f, true, -125, 0.1f, false, false},
    {'L', "kan.csb", {360, 640}, 0.75f, 0, -1, 55, true, 0, 14, 0, false, 0, 0.46666667f, true, false},
    {'M', "kan.csb", {360, 640}, 0.75f, 0, -1, 55, true, 0, 14, 0, false, 0, 0.46666667f, true, false},
    {'N', "qiangji1.csb", {360, 840}, 0.65f, 0, -1, 55, true, 0, 20, 0, false, 0, 0.6666667f, true, false},
    {kDefault, "kan.csb", {360, 640}, 0.65f, 0, -1, 55, false, 0, 14, 0, false, 0, 0.46666667f, true, false},
    {kPlain, "kan2.csb", {360, 640}, 0.65f, 35, -1, 55, true, 0, 6, 0, false, 0, 0.2f, true, false},
};

struct KindFamily {
  int kind;
  char family;
};
// Kinds 14 and 25 take their recipe only at grade 0; other grades take the default.
constexpr KindFamily kKinds[] = {
    {18, 'A'}, {26, 'A'}, {39, 'A'}, {14, 'B'}, {25, 'B'}, {11, 'C'}, {28, 'C'}, {36, 'C'}, {7, 'D'},
    {31, 'D'}, {1, 'E'},  {8, 'F'},  {10, 'F'}, {15, 'F'}, {9, 'G'},  {12, 'G'}, {33, 'G'}, {13, 'H'},
    {21, 'H'}, {32, 'H'}, {3, 'I'},  {5, 'I'},  {24, 'I'}, {34, 'I'}, {2, 'J'},  {23, 'J'}, {17, 'K'},
    {19, 'L'}, {37, 'M'}, {38, 'M'}, {20, 'N'}, {6, 'O'},  {22, 'O'},
};

// Family M's hit pictures: a flash, and the blood mist played again after 0.4 s.
constexpr GlowFlash kFamilyMFlash{kFlash, {360, 690}, 1.4f, 29, 0.2f, 0.2f, 0.1f};
constexpr StrikeMark kFamilyMMist{{Xuewu, 1, 5, 0.05f}, {360, 690}, 1.5f, -135, 30, 0.4f};

char familyOf(PeopleName id) {
  // The last two digits are the kind: id 126 gives 26 and family A, id 14 gives B, but id 114
  // differs from its kind 14 and falls to the default.
  const int kind = id % 100;
  if ((kind == 14 || kind == 25) && id != kind) return kDefault;
  for (const KindFamily& row : kKinds) {
    if (row.kind == kind) return row.family;
  }
  return kDefault;
}

// The steps last 0 s, so the picture has its final look before the frames start. Null stands for
// an empty slot, which playStrike skips.
FiniteTimeAction* setUpAction(const SetUp& s) {
  switch (s.op) {
    case Op::Show:
      return FadeTo::create(0, 255);
    case Op::Size:
      return ScaleTo::create(0, s.x, s.y);
    case Op::Stretch:
      return ScaleBy::create(0, s.x, s.y);
    case Op::Turn:
      return RotateBy::create(0, s.x);
    case Op::TurnTo:
      return RotateTo::create(0, s.x);
    case Op::None:
      break;
  }
  return nullptr;
}

// Runs the set-up, then frames and hit track side by side, then the removal. The callbacks hold a
// bare reference to the scene and a bare pointer to the member, so both have to live until the
// sequence has ended.
void playStrike(BattleScene& scene, const StrikeRow& row, People& member) {
  const StrikeFrames frames{row.sheet, row.first, row.last, row.frameTime};
  Sprite* strike = strikePicture(frames);
  strike->setPosition(row.position);
  strike->setScale(row.scaleX, row.scaleY);
  strike->setRotation(row.rotation);
  strike->setOpacity(0);
  scene.rootNode->addChild(strike, row.z);
  std::vector<FiniteTimeAction*> steps;
  for (const SetUp& s : row.setUp) {
    if (FiniteTimeAction* a = setUpAction(s)) steps.push_back(a);
  }
  People* attacker = &member;
  // With NoHits this bare delay is the whole track; the other two add the reaction after or before
  // it, so all three tracks last 0.2 s.
  FiniteTimeAction* track = DelayTime::create(kHitDelay);
  if (row.hits == HitTrack::HitLate) {
    track = Sequence::create(track, CallFunc::create([&scene, attacker] { scene.Animation_2(*attacker); }));
  } else if (row.hits == HitTrack::HitAtOnce) {
    track = Sequence::create(CallFunc::create([&scene, attacker] { scene.Animation_2(*attacker); }), track);
  }
  // Ends with the longer of its two parts, so the removal does not cut off a late reaction when
  // the frames are short.
  steps.push_back(Spawn::create(strikeAnimate(frames), track));
  steps.push_back(CallFunc::create([&scene, strike] { scene.qiangji_cb(strike); }));
  strike->runAction(Sequence::createWithVector(steps));
  if (row.impact == Impact::AtStart) scene.impactAfter(0, member);
  // Same maximum as the Spawn, so the blow falls with the removal: frames of 0.15 s still wait
  // until 0.2 s, frames of 0.3 s until 0.3 s.
  if (row.impact == Impact::AtEnd) scene.impactAfter(std::max(frames.length(), kHitDelay), member);
}

void playLayout(BattleScene& scene, const LayoutRow& row, People& member) {
  // A missing layout gives an empty node, so the steps below and the blow still run.
  Node* node = BattleScene::effectLayout(std::string(kLayoutFolder) + row.file, row.fromFrame, row.toFrame);
  node->setPosition(row.position);
  node->setScale(row.scale);
  node->setRotation(row.rotation);
  if (row.opacity >= 0) node->setOpacity(static_cast<uint8_t>(row.opacity));
  if (row.listed) {
    scene.addActionNode(node, row.z);
  } else {
    scene.rootNode->addChild(node, row.z);
  }
  std::vector<FiniteTimeAction*> removal;
  // Needed where the row starts at opacity 0, as K does.
  if (row.fadeIn) removal.push_back(FadeTo::create(0, 255));
  if (row.turn != 0) removal.push_back(RotateBy::create(0, row.turn));
  removal.push_back(DelayTime::create(row.removal));
  removal.push_back(CallFunc::create([&scene, node] { scene.Aida_blood_cb_3(node); }));
  node->runAction(Sequence::createWithVector(removal));
  // Runs beside the removal: G goes after 0.3 s and has sunk 60 of the 100 by then, H stays 0.85 s
  // and sinks the whole way.
  if (row.sinks) node->runAction(MoveBy::create(0.5f, Vec2(0, -100)));
  if (row.impact) scene.impactAfter(kLayoutImpact, member);
}

void familyMExtras(BattleScene& scene) {
  scene.glowFlash(kFamilyMFlash);
  scene.strikeMark(kFamilyMMist);
}

}  // namespace

void BattleScene::Attack_monster(People& member) {
  Yin_xiao_1(4, member);
  if (Node* portrait = portraitOf(member)) {
    // Starts from zero tilt, whatever an earlier attack left. The moves and turns after it cancel
    // out, 10 up and 10 down, 5 and -5, while scale and opacity end at 0.75 and 255.
    portrait->runAction(Sequence::create(RotateTo::create(0, 0),
                                         Spawn::create(MoveBy::create(0.1f, Vec2(0, 10)), RotateBy::create(0.1f, 5),
                                                       ScaleTo::create(0.1f, 1.25f), FadeTo::create(0.1f, 15)),
                                         Spawn::create(MoveBy::create(0.2f, Vec2(0, -10)), RotateBy::create(0.2f, -5),
                                                       ScaleTo::create(0.2f, 0.75f), FadeTo::create(0.2f, 255))));
    Sprite* shadow = Sprite::create("battle/ying.png");
    shadow->setPosition(portrait->getPosition());
    if (portrait->getPositionX() < 300) shadow->setRotation(20);
    if (portrait->getPositionX() > 550) shadow->setRotation(-20);
    rootNode->addChild(shadow, 100);
    shadow->runAction(Spawn::create(MoveTo::create(0.2f, Vec2(360, 800)), ScaleTo::create(0.2f, 8),
                                    FadeTo::create(0.2f, 0),
                                    Sequence::create(DelayTime::create(0.3f), RemoveSelf::create())));
  }
  if (monsterArmature) {
    // The shrink is relative, but Aida_blood_cb_2 returns to the display scale, so repeated
    // attacks do not keep shrinking the figure.
    monsterArmature->runAction(
        Sequence::create(ScaleBy::create(0.15f, 0.95f), CallFunc::create([this] { Aida_blood_cb_2(); })));
  }
  // Switched-off effects give kPlain, which skips kStrikes and the marker but still lands the blow
  // through its layout.
  const char family = state.teXiao ? familyOf(member.id) : kPlain;
  for (const StrikeRow& row : kStrikes) {
    if (row.family == family) playStrike(*this, row, member);
  }
  for (const LayoutRow& row : kLayouts) {
    if (row.family != family) continue;
    if (row.start > 0) {
      // Holds references across the wait: the row lives in a static table, while the member has to
      // outlive the 0.23 s of K, the one late row.
      rootNode->runAction(Sequence::create(
          DelayTime::create(row.start), CallFunc::create([this, &row, &member] { playLayout(*this, row, member); })));
    } else {
      playLayout(*this, row, member);
    }
  }
  if (family == 'M') familyMExtras(*this);
  if (family == kPlain) return;
  Sprite* marker = Sprite::create(kMarker);
  marker->setPosition(member.battlePos + Vec2(-86, 4));
  marker->setOpacity(0);
  rootNode->addChild(marker, 10);
  marker->runAction(Sequence::create(FadeTo::create(0.1f, 255), FadeTo::create(1.5f, 0), RemoveSelf::create()));
}

// Runs on the layer, not on the effect node, so taking an effect away does not cancel the blow. A
// delay of 0 goes through an action as well.
void BattleScene::impactAfter(float seconds, People& member) {
  People* attacker = &member;
  runAction(Sequence::create(DelayTime::create(seconds),
                             CallFunc::create([this, attacker] { state.peopleActionCallBack(*attacker); })));
}
