/*
 * Shows what a monster's blow does to the party: the monster's attack figure, shaking portraits,
 * slashes, claw marks, dodges and the glow of a ready skill. monster_putonggongji_cb_1 starts an
 * attack and hands each target to Attack_people_touxiang, whose timers lead to skill_people_cb_1
 * and Attack_people_cb. Slashes, claws and the flash of M_Attack are listed in battleActionNodes
 * and go through Aida_blood_cb_3, which unlists them as it removes them. The timers hold plain
 * pointers to members, so a member has to stay in place until they have run.
 */
#include <algorithm>

#include "battle/BattleScene.h"
#include "battle/BattleStrikes.h"
#include "battle/BattleTables.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Animate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// Monsters whose blows show no slash layouts and whose skills leave no claw marks.
constexpr MonsterName kQuietMonsters[] = {
    144, 232, 309, 320, 509, 519,                                                    // one figure
    303, 306, 603, 610,                                                              // another
    150, 168, 182, 206, 213, 215, 228, 318, 506, 516, 605, 612, 805, 814, 905, 914,  // a third
    230, 325, 406, 416, 704, 713, 902, 911,                                          // and a fourth
};
// Monsters whose skills leave no claw marks.
constexpr MonsterName kClawless[] = {322, 615, 925, 908, 917, 222};

// A slash layout of a hit member: file, position (the member's own when `atMember`), scale,
// last timeline frame and the seconds until it goes.
struct HitSlash {
  const char* file;
  bool atMember;
  float scale;
  int lastFrame;
  float life;
};
constexpr HitSlash kHitSlashes[] = {
    {"daokandonghua/kan3.csb", true, 0.9f, 20, 40.0f / 30},
    {"daokandonghua/kan4.csb", false, 1, 25, 25.0f / 30},
};

constexpr BlendFunc kAdditive = BlendFunc::ADDITIVE;
// Source times destination plus destination: 0.5 over 0.4 gives 0.2 + 0.4 = 0.6, and black changes
// nothing.
constexpr BlendFunc kBrightening{0x0306, 1};
// The glow of a member's power block when the skill is ready; the turning one also pulses.
struct ReadyMark {
  const char* file;
  Vec2 offset;
  float scale;
  int z;
  // Null keeps the blend the particle system already has, just as a rate of 0 keeps its emission
  // rate.
  const BlendFunc* blend;
  float rate;
  bool turns;
};
constexpr ReadyMark kReadyMarks[] = {
    {"qzr_donghua/new_combat/Incident33_114.plist", {0, 0}, 0.7f, -1, &kAdditive, 0, false},
    {"qzr_donghua/new_combat/Incident33_82.plist", {133, -25}, 0.95f, 101, &kBrightening, 10, true},
    {"qzr_donghua/new_combat/Incident33_86.plist", {133, -25}, 0.65f, -100, nullptr, 0, false},
};

}  // namespace

void BattleScene::Attack_people(People& member) {
  Yin_xiao(9);
  if (Node* portrait = portraitOf(member)) {
    portrait->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(-2, 0)), MoveBy::create(0.1f, Vec2(2, 0))));
  }
  Sprite* frame = Sprite::create("qzr_donghua/new_combat/kuang.png");
  frame->setPosition(member.battlePos);
  frame->setOpacity(0);
  rootNode->addChild(frame, 1000, "people_dikuang_" + std::to_string(member.id));
  // The frame turns red while still unseen, then shows for 0.1 + 0.5 + 0.2 = 0.8 s and removes
  // itself; it isn't listed in battleActionNodes.
  frame->runAction(Sequence::create(TintTo::create(0, 255, 0, 0), FadeTo::create(0.1f, 255), DelayTime::create(0.5f),
                                    FadeTo::create(0.2f, 0), RemoveSelf::create()));
  People* hit = &member;
  rootNode->runAction(CallFunc::create([this, hit] { Attack_people_cb(*hit); }));
}

// Without teXiao, or against a quiet monster, the slashes are left out, but the portrait still
// swings and the scene still pulses.
void BattleScene::Attack_people_cb(People& member) {
  if (state.teXiao && !monsterAmong(state.currentMonster->id, kQuietMonsters)) {
    for (const HitSlash& s : kHitSlashes) {
      // effectLayout gives an empty node when the layout is missing, so the slash needs no null
      // check.
      Node* slash = effectLayout(s.file, 0, s.lastFrame);
      slash->setPosition(s.atMember ? member.battlePos : Vec2(360, 640));
      slash->setScale(s.scale);
      addActionNode(slash, 20);
      slash->runAction(
          Sequence::create(DelayTime::create(s.life), CallFunc::create([this, slash] { Aida_blood_cb_3(slash); })));
    }
  }
  if (Node* portrait = portraitOf(member)) {
    portrait->runAction(Repeat::create(Sequence::create(RotateBy::create(0.1f, 8), RotateBy::create(0.1f, -8)), 2));
  }
  // ScaleTo is absolute, so overlapping pulses from several hit members still leave the scene at
  // scale 1; one run takes 0.15 + 2 * 0.25 = 0.65 s.
  runAction(
      Sequence::create(DelayTime::create(0.15f),
                       Repeat::create(Sequence::create(ScaleTo::create(0.1f, 1.03f), ScaleTo::create(0.15f, 1)), 2)));
}

// The mark opens at 0.3 s; the portrait fades out from 0.4 s to 0.7 s and is back at 1.0 s.
void BattleScene::p_dodge(People& member) {
  Node* portrait = portraitOf(member);
  if (!portrait) return;
  portrait->runAction(Sequence::create(DelayTime::create(0.4f), FadeTo::create(0.3f, 0), FadeTo::create(0.3f, 255)));
  Sprite* mark = Sprite::create("qzr_donghua/new_combat/daohen.png");
  mark->setPosition(-10, 135);
  mark->setAnchorPoint(Vec2(0, 1));
  mark->setScale(0);
  portrait->addChild(mark, 9);
  mark->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.1f, 1.3f), FadeTo::create(0.2f, 0),
                                   RemoveSelf::create()));
}

// The portrait shakes from 0.3 s, the claw mark comes at 0.3 s and the slashes at 0.4 s. The last
// two are timed on rootNode, so they come even when the member has no portrait.
void BattleScene::Attack_people_touxiang(People& member, SkillId skill) {
  Yin_xiao(10);
  if (Node* portrait = portraitOf(member)) {
    portrait->runAction(
        Sequence::create(DelayTime::create(0.3f), MoveBy::create(0.1f, Vec2(-2, 0)), MoveBy::create(0.1f, Vec2(2, 0))));
  }
  People* hit = &member;
  rootNode->runAction(
      Sequence::create(DelayTime::create(0.4f), CallFunc::create([this, hit] { Attack_people_cb(*hit); })));
  rootNode->runAction(Sequence::create(DelayTime::create(0.3f),
                                       CallFunc::create([this, hit, skill] { skill_people_cb_1(*hit, skill); })));
}

// A quiet or clawless monster leaves no claw mark, nor does a skill with its own particle file:
// skill 12 is passed over if skill_id_12.plist exists. The monster is read when the timer fires,
// while the skill was fixed when the blow began.
void BattleScene::skill_people_cb_1(People& member, SkillId skill) {
  const MonsterName monster = state.currentMonster->id;
  if (monsterAmong(monster, kQuietMonsters) || monsterAmong(monster, kClawless) ||
      SearchPaths::instance().exists(format("qzr_donghua/new_combat/skill_id_all_m/skill_id_%d.plist", skill))) {
    return;
  }
  const StrikeFrames frames{StrikeSheet::Nao, 1, 2, 0.052f};
  Sprite* claw = strikePicture(frames);
  claw->setPosition(member.battlePos);
  claw->setCascadeColorEnabled(true);
  claw->setScale(0.5f);
  claw->setOpacity(0);
  claw->setRotation(270);
  addActionNode(claw, 30);
  // The zero-length fade shows the claw at once; it then grows from 0.5 to 1 while fading, and
  // goes when the longest part of the Spawn is over.
  claw->runAction(Sequence::create(
      FadeTo::create(0, 255), Spawn::create(strikeAnimate(frames), ScaleTo::create(0.5f, 1), FadeTo::create(0.5f, 0)),
      CallFunc::create([this, claw] { Aida_blood_cb_3(claw); })));
}

// An empty list still plays the attack, but an entry must not be null. The figure returns to idle
// at 0.75 s, after the blows have landed at 0.4 s.
void BattleScene::monster_putonggongji_cb_1(const std::vector<People*>& targets) {
  playMonsterAnimation(state.currentMonster->attackAnim);
  runAction(Sequence::create(DelayTime::create(0.75f), CallFunc::create([this] { monster_putonggongji_cb_2(); })));
  for (People* p : targets) Attack_people_touxiang(*p, state.monsterSkill.id);
}

void BattleScene::monster_putonggongji_cb_2() {
  playMonsterAnimation(state.currentMonster->idleAnim);
}

void BattleScene::monster_putonggongji_cb_5() {
  playMonsterAnimation(state.currentMonster->hitAnim);
  runAction(Sequence::create(DelayTime::create(0.75f), CallFunc::create([this] { monster_putonggongji_cb_2(); })));
}

void BattleScene::M_Attack() {
  if (!state.teXiao) return;
  Sprite* flash = Sprite::create("qzr_donghua/new_combat/dz1.png");
  flash->setPosition(360, 640);
  flash->setScale(3);
  flash->setOpacity(0);
  addChild(flash, 2);
  // The flash hangs on the scene itself, so it is listed by hand: addActionNode would put it under
  // rootNode. Aida_blood_cb_3 can remove it there, whereas qiangji_cb passes over nodes outside
  // rootNode.
  battleActionNodes.push_back(flash);
  flash->runAction(Sequence::create(DelayTime::create(0.6f), FadeTo::create(0, 255), DelayTime::create(0.3f),
                                    FadeTo::create(0.3f, 0),
                                    CallFunc::create([this, flash] { Aida_blood_cb_3(flash); })));
}

void BattleScene::skill_true(const People& member) {
  const std::string id = std::to_string(member.id);
  Node* card = rootNode->getChildByName("people_node_" + id);
  Node* found = card ? card->getChildByName("people_skill_consume_" + id) : nullptr;
  // The marks share one name, which tells that the glow is already lit, so a repeated call adds no
  // second set.
  if (!found || found->getChildByName("goudoulizi")) return;
  Node& block = *found;
  const Vec2 centre(block.getContentSize().width / 2, block.getContentSize().height / 2);
  for (const ReadyMark& m : kReadyMarks) {
    ParticleSystem* mark = ParticleSystem::create(m.file);
    mark->setPosition(centre + m.offset);
    mark->setAutoRemoveOnFinish(true);
    mark->setScale(m.scale);
    mark->setPositionType(ParticleSystem::PositionType::Grouped);
    block.addChild(mark, m.z, "goudoulizi");
    if (m.blend) mark->setBlendFunc(*m.blend);
    if (m.rate > 0) mark->setEmissionRate(m.rate);
    if (m.turns) {
      // A full turn takes 4 * 1.5 = 6 s and a pulse 0.85 + 0.75 = 1.6 s; the first pulse starts
      // from the row's 0.95, later ones from 1.
      mark->runAction(RepeatForever::create(RotateBy::create(1.5f, 90)));
      mark->runAction(
          RepeatForever::create(Sequence::create(ScaleTo::create(0.85f, 1.05f), ScaleTo::create(0.75f, 1))));
    }
  }
  // Source plus destination times source: 0.5 over 0.4 gives 0.5 + 0.2 = 0.7.
  block.setBlendFunc(BlendFunc{1, 0x0300});
}
