/*
 * Plays the pictures and particles of a party member's skill in a battle. People_action_skill
 * starts the cast at the caster's card, then hands over to chain, which picks a table row by skill
 * and caster and times the marks on the targets, and to casterMarks for the caster's own place.
 * What is shown hangs on the scene's nodes and is timed by actions, so these methods return at
 * once while the show runs on. Because the delayed callbacks keep plain pointers to People, the
 * caster and the targets must outlive them.
 */
#include <algorithm>
#include <initializer_list>

#include "battle/BattleScene.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/NodeGrid.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Waves3D.h"

using namespace engine;

namespace {

constexpr BlendFunc kBrightening{0x0306, 1};
// Counted from the cast. The name art begins to vanish at 0.1 + 1.2 = 1.3 s, so the marks appear
// while it still stands.
constexpr float kMarksAt = 1.2f;
constexpr SkillId kGongjiangli = 26;

// An empty list matches nothing here, which is why chainRow tests for the empty list itself before
// it asks.
bool among(int id, std::initializer_list<int> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The particle over the name art, by the caster's main skill.
struct SkillClass {
  // An initializer_list does not own its elements. These stay valid because the tables are
  // initialised at namespace scope; a row filled from a temporary list inside a function would
  // dangle.
  std::initializer_list<int> skills;
  const char* file;
  // Copies are placed on the same spot and run the same actions, so a second one strengthens the
  // glow rather than widening it.
  int copies;
};
// No skill stands in two rows, so the order of the rows does not matter. A skill in none of them,
// such as 7, gets no glow.
const SkillClass kSkillClasses[] = {
    {{18, 26, 27, 29, 30, 40, 41, 42, 43, 44, 52, 55, 56},
     "qzr_donghua/new_combat/people_skill_ming/Incident33_95.plist",
     2},
    {{14, 31, 33, 46, 50}, "qzr_donghua/new_combat/people_skill_ming/Incident33_97.plist", 1},
    {{8, 12, 32, 34, 37, 38, 886, 890}, "qzr_donghua/new_combat/people_skill_ming/Incident33_99.plist", 1},
    {{3, 20, 35, 36, 39, 45, 888}, "qzr_donghua/new_combat/people_skill_ming/Incident33_96.plist", 1},
    {{19, 21, 22, 23, 28}, "qzr_donghua/new_combat/people_skill_ming/Incident33_98.plist", 1},
};

// The marks on the targets, 1.2 s after the cast; the first row that holds wins.
enum class Mark { None, Cure, Chuhuo, Cure1, Cure2, Cure3, Cure4 };
// A row holds when both its skill list and its kind fit. Beyond choosing the mark, the row that
// wins also decides in chain which extra effects run.
struct ChainRow {
  std::initializer_list<int> skills;  // empty: any
  // Compared with the number peopleCharacter gives for the caster. As 0 is the wildcard, a row
  // cannot ask for a character numbered 0.
  int kind;                           // 0: any
  Mark mark;
  // Puts the mark on the caster in place of the targets.
  bool casterOnly;
};
// Order matters. Skill 18 cast by character 22 stops at the caster-only row; were the last row
// above it, the targets would be marked and jinpo would not run. Likewise skill 7 cast by
// character 31 takes the first row, and so goes without Yanwudan.
const ChainRow kChain[] = {
    {{7, 14, 19, 22, 33, 46, 889}, 0, Mark::Cure, false},
    {{31}, 0, Mark::Chuhuo, false},
    {{42}, 0, Mark::Cure2, false},
    {{}, 31, Mark::Cure1, false},
    {{}, 16, Mark::Cure3, false},
    {{}, 32, Mark::Cure4, false},
    {{41}, 0, Mark::Cure1, false},
    {{}, 22, Mark::Cure1, true},
    {{18, 26, 27, 37, 40, 44, 50, 886}, 0, Mark::Cure1, false},
};

// Returns a pointer into the static table, which stays valid, or null when no row fits. Callers
// must test for null.
const ChainRow* chainRow(int skill, int kind) {
  for (const ChainRow& row : kChain) {
    // Each row narrows at least one of the two conditions. A row with both left open would catch
    // every cast and cut off the rows below it.
    if ((row.skills.size() == 0 || among(skill, row.skills)) && (row.kind == 0 || row.kind == kind)) return &row;
  }
  return nullptr;
}

// Particles that healMarks starts on a target for one mark. Mark::None has no row and therefore
// draws nothing.
struct HealMarks {
  Mark mark;
  std::initializer_list<const char*> files;
};
const HealMarks kHealMarks[] = {
    {Mark::Cure, {"qzr_donghua/new_combat/AddBlood.plist", "qzr_donghua/new_combat/AddBlood_light.plist"}},
    {Mark::Chuhuo,
     {"qzr_donghua/new_combat/AddBlood.plist", "qzr_donghua/new_combat/AddBlood_light.plist",
      "qzr_donghua/new_combat/NewParticle/Plist2/buff_003.plist", "qzr_donghua/new_combat/Incident33_31.plist"}},
    {Mark::Cure1, {"qzr_donghua/new_combat/NewParticle/Plist2/buff_002.plist"}},
    {Mark::Cure2, {"qzr_donghua/new_combat/NewParticle/Plist2/buff_002.plist"}},
    {Mark::Cure3, {"qzr_donghua/new_combat/NewParticle/Plist2/buff_002.plist"}},
    {Mark::Cure4, {"qzr_donghua/new_combat/NewParticle/Plist2/buff_004.plist"}},
};

}  // namespace

void BattleScene::skill_p_action(People& member, const std::vector<People*>& targets, const Skill& skill) {
  People_action_skill(member, targets, skill);
}

// The name art and the glow go by the caster's main skill, while chain goes by the skill passed
// in, so the two may differ. If the art does not exist, the method ends before chain and
// casterMarks, and no marks or follow-up effects are started.
void BattleScene::People_action_skill(People& caster, const std::vector<People*>& targets, const Skill& skill) {
  Yin_xiao_1(2, caster);
  const std::string art = format("qzr_donghua/new_combat/skill_id_all/skill_id_%d.png", caster.mainSkill.id);
  if (!SearchPaths::instance().exists(art)) {
    logOnce(LogLevel::Warning, art, "battle: no name art %s; the skill lands unseen", art.c_str());
    return;
  }
  // Both copies run the same sequence and so stay aligned, brightening the same spot twice.
  // Timeline: an instant jump to scale 2, 0.1 s down to 0.8, 1.2 s of rest, 0.05 s of growing and
  // fading, so qiangji_cb gets the sprite after 1.35 s.
  for (int copy = 0; copy < 2; ++copy) {
    Sprite* name = Sprite::create(art);
    name->setPosition(150, 910);
    name->setBlendFunc(kBrightening);
    name->setScale(0);
    rootNode->addChild(name, 30);
    name->runAction(Sequence::create(Spawn::create(FadeTo::create(0, 255), ScaleTo::create(0, 2)),
                                     ScaleTo::create(0.1f, 0.8f), DelayTime::create(1.2f),
                                     Spawn::create(ScaleTo::create(0.05f, 2), FadeTo::create(0.05f, 0)),
                                     CallFunc::create([this, name] { qiangji_cb(name); })));
  }
  // The two halves cancel out: 25 up and down, 5 degrees there and back, and the end values 0.75
  // and 255. The 0.75 is the scale buildCard gives the portrait, so a change there must be made
  // here too.
  Node* portrait = portraitOf(caster);
  if (portrait) {
    portrait->runAction(Sequence::create(Spawn::create(MoveBy::create(0.1f, Vec2(0, 25)), RotateBy::create(0.1f, 5),
                                                       ScaleTo::create(0.1f, 1.25f), FadeTo::create(0.1f, 15)),
                                         Spawn::create(MoveBy::create(0.2f, Vec2(0, -25)), RotateBy::create(0.2f, -5),
                                                       ScaleTo::create(0.2f, 0.75f), FadeTo::create(0.2f, 255))));
  }
  for (const SkillClass& c : kSkillClasses) {
    if (!among(caster.mainSkill.id, c.skills)) continue;
    for (int copy = 0; copy < c.copies; ++copy) {
      ParticleSystem* glow = ParticleSystem::create(c.file);
      glow->setPosition(150, 900);
      glow->setScale(1, 1.2f);
      glow->setAutoRemoveOnFinish(true);
      glow->setPositionType(ParticleSystem::PositionType::Grouped);
      rootNode->addChild(glow, 29);
      // Five pulses of 0.2 s, one second in all, which end before the 1.3 s timer below.
      glow->runAction(
          Repeat::create(Sequence::create(ScaleTo::create(0.1f, 1, 1.55f), ScaleTo::create(0.1f, 1, 1.65f)), 5));
      // The glow may finish and remove itself before 1.3 s. The reference keeps the object alive
      // for the callback, and the parent check skips qiangji_cb when the glow has already left the
      // root node.
      RefPtr<Node> held(glow);
      rootNode->runAction(Sequence::create(DelayTime::create(1.3f), CallFunc::create([this, held] {
                                             if (held->getParent() == rootNode) qiangji_cb(held.get());
                                           })));
    }
    break;
  }
  // Darkens the battlefield: z 1 lies over the background at 0 and under the monster figure at 2.
  // It is fully dark from 0.9 s to 1.4 s, which covers the moment of the marks, and is handed to
  // qiangji_cb at 1.9 s.
  Sprite* dark = Sprite::create("qzr_donghua/new_combat/jineng.png");
  dark->setPosition(360, 640);
  dark->setColor({1, 1, 1});
  dark->setScale(16);
  dark->setOpacity(0);
  rootNode->addChild(dark, 1);
  dark->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.2f, 100), FadeTo::create(0.2f, 255),
                                   DelayTime::create(0.5f), FadeTo::create(0.5f, 0),
                                   CallFunc::create([this, dark] { qiangji_cb(dark); })));
  chain(caster, targets, skill);
  casterMarks(caster);
}

// With no targets the cast ends in Monster_beigongji after the usual delay, and the table is not
// consulted, so none of the row effects run.
void BattleScene::chain(People& caster, const std::vector<People*>& targets, const Skill& skill) {
  People* who = &caster;
  if (targets.empty()) {
    rootNode->runAction(
        Sequence::create(DelayTime::create(kMarksAt), CallFunc::create([this, who] { Monster_beigongji(*who); })));
    return;
  }
  const int kind = peopleCharacter(caster.id);
  const ChainRow* row = chainRow(skill.id, kind);
  // A copy of the list goes into the callback, since the caller's vector may be gone 1.2 s later.
  // The People it points to are not copied.
  std::vector<People*> marked = row && row->casterOnly ? std::vector<People*>{who} : targets;
  const Mark mark = row ? row->mark : Mark::None;
  // Without a fitting row the mark is None: Yin_xiao_1 is still called, but nothing is drawn on
  // the targets.
  rootNode->runAction(Sequence::create(DelayTime::create(kMarksAt), CallFunc::create([this, who, marked, mark] {
                                         Yin_xiao_1(1, *who);
                                         if (mark == Mark::None) return;
                                         for (People* p : marked) healMarks(*p, static_cast<int>(mark));
                                       })));
  // These tests read the kind of the row, not of the caster, so an earlier row matched by skill
  // suppresses them.
  if (row && row->kind == 31) Yanwudan();
  if (row && row->kind == 22) jinpo(caster);
  // Skill 26 is listed in the last row, so a row is found for it whatever the caster's character.
  if (row && skill.id == kGongjiangli) Gongjiangli_am(caster);
}

void BattleScene::Gongjiangli_am(People& caster) {
  Node* portrait = portraitOf(caster);
  if (!portrait) return;
  // The portrait's position can be used on the root node because its card is placed at the origin
  // with its anchor at the lower left.
  const Vec2 at = portrait->getPosition();
  ParticleSystem* sparks = ParticleSystem::create("qzr_donghua/new_combat/Incident33_30.plist");
  sparks->setPosition(at);
  sparks->setScale(1.35f);
  sparks->setAutoRemoveOnFinish(true);
  rootNode->addChild(sparks, 101);
  sparks->runAction(
      Sequence::create(DelayTime::create(2), CallFunc::create([this, sparks] { People_cure_remove(sparks); })));
  Sprite* figure = Sprite::create("battle/people_img/people_img_25.png");
  figure->setPosition(at);
  figure->setBlendFunc(BlendFunc::ADDITIVE);
  figure->setScale(0.75f);
  rootNode->addChild(figure, 100);
  figure->runAction(Sequence::create(DelayTime::create(2), RemoveSelf::create()));
}

// Mark is private to these functions, so the number passed is the enumerator's position, not the
// digit in its name: Cure1 arrives as 3. The order of drawing is the mark's own pictures, then its
// particles from the table.
void BattleScene::healMarks(People& target, int markNumber) {
  const Mark mark = static_cast<Mark>(markNumber);
  if (mark == Mark::Cure3) {
    ParticleSystem* p = ParticleSystem::create("qzr_donghua/new_combat/Incident33_13.plist");
    p->setPosition(target.battlePos);
    p->setScale(0.95f);
    p->setAutoRemoveOnFinish(true);
    rootNode->addChild(p, 3);
  }
  if (mark == Mark::Cure2) {
    const char* sheet = "qzr_donghua/new_combat/Attack_100_4.plist";
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    std::vector<SpriteFrame*> frames;
    // The zeros are fixed text, not padding, so frame 10 is looked up as Attack_103_00010.png.
    // Frames the cache lacks are skipped; with all 14 the animation lasts 14 * 0.045 = 0.63 s.
    for (int i = 1; i <= 14; ++i) {
      if (SpriteFrame* f = cache->getSpriteFrameByName(format("Attack_103_000%d.png", i))) frames.push_back(f);
    }
    Sprite* glow = Sprite::createWithSpriteFrameName("Attack_103_0001.png");
    glow->setPosition(target.battlePos + Vec2(0, -80));
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    rootNode->addChild(glow, 30);
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.045f);
    glow->runAction(Animate::create(animation));
    glow->runAction(Sequence::create(Animate::create(animation), CallFunc::create([this, glow] { qiangji_cb(glow); })));
  }
  for (const HealMarks& h : kHealMarks) {
    if (h.mark != mark) continue;
    for (const char* file : h.files) {
      ParticleSystem* p = ParticleSystem::create(file);
      p->setPosition(target.battlePos);
      addChild(p, 30);
      p->runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this, p] { People_cure_remove(p); })));
    }
  }
  if (mark == Mark::Cure2) {
    Sprite* talisman = Sprite::create("qzr_donghua/new_combat/guifu.png");
    talisman->setPosition(target.battlePos);
    talisman->setScale(0.5f);
    rootNode->addChild(talisman, 100);
    talisman->runAction(
        Sequence::create(FadeTo::create(0.5f, 0), CallFunc::create([this, talisman] { qiangji_cb(talisman); })));
  }
}

void BattleScene::casterMarks(People& caster) {
  ParticleSystem* glow = ParticleSystem::create("qzr_donghua/new_combat/dianjikuang.plist");
  glow->setPosition(caster.battlePos);
  glow->setScale(0.95f);
  glow->setAutoRemoveOnFinish(true);
  rootNode->addChild(glow, 3);
  ParticleSystem* light = ParticleSystem::create("qzr_donghua/new_combat/skill_light_d.plist");
  light->setPosition(caster.battlePos);
  light->setAutoRemoveOnFinish(true);
  rootNode->addChild(light, 22, format("skill_light_d_%d", caster.id));
  light->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, light] { qiangji_cb(light); })));
  const char* sheet = "qzr_donghua/new_combat/ppx_attack010.plist";
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
  Sprite* swipe = Sprite::createWithSpriteFrameName("Effect/ppx_attack01/0001.png");
  swipe->setPosition(caster.battlePos);
  // Anchored at the middle of its right edge, the picture turns and stretches about that edge
  // instead of its centre.
  swipe->setAnchorPoint(Vec2(1, 0.5f));
  swipe->setScale(0.4f);
  swipe->setBlendFunc(BlendFunc::ADDITIVE);
  swipe->setOpacity(0);
  rootNode->addChild(swipe, 20);
  std::vector<SpriteFrame*> frames;
  if (SpriteFrame* f = cache->getSpriteFrameByName("Effect/ppx_attack01/0001.png")) frames.push_back(f);
  // The zero-length steps place and turn the swipe while its opacity is still 0. It then shows at
  // 70 after 0.1 s and is gone at 0.4 s.
  swipe->runAction(Sequence::create(
      Spawn::create(MoveBy::create(0, Vec2(0, -50)), RotateBy::create(0, 90)), DelayTime::create(0.1f),
      FadeTo::create(0, 70),
      Spawn::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.022f)), ScaleTo::create(0.3f, 1.3f, 3),
                    MoveBy::create(0.3f, Vec2(50, 0)), FadeTo::create(0.3f, 0)),
      CallFunc::create([this, swipe] { qiangji_cb(swipe); })));
}

// The cast's own portrait fade ends after 0.3 s, so this one of 0.5 s has the last word and leaves
// the portrait at 100. buff310Lost brings it back.
void BattleScene::jinpo(People& caster) {
  Node* portrait = portraitOf(caster);
  if (!portrait) return;
  portrait->runAction(FadeTo::create(0.5f, 100));
  Sprite* mark = Sprite::create("qzr_donghua/new_combat/jinpo.png");
  mark->setPosition(55, 68);
  portrait->addChild(mark, 9, "jinpo");
}

// Reverses jinpo, finding the mark by the name given there. A portrait without the mark just fades
// back to full opacity.
void BattleScene::buff310Lost(const People& member) {
  Node* portrait = portraitOf(member);
  if (!portrait) return;
  portrait->runAction(FadeTo::create(0.5f, 255));
  if (Node* mark = portrait->getChildByName("jinpo")) mark->runAction(FadeTo::create(0.5f, 0));
}

void BattleScene::Yanwudan() {
  rootNode->runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] { Yanwudan_cure(); })));
}

void BattleScene::Yanwudan_cure() {
  NodeGrid* grid = NodeGrid::create();
  if (!yanwudanFlag) {
    ParticleSystem* smoke = ParticleSystem::create("qzr_donghua/new_combat/Incident33_33.plist");
    smoke->setPosition(360, 640);
    smoke->setScale(1, 0.5f);
    smoke->setAutoRemoveOnFinish(true);
    // As a child of the grid the smoke is what the waves bend; the rest of the scene is outside
    // the grid. The waves last 5 s, the smoke at most 12 s.
    grid->addChild(smoke, 2);
    smoke->runAction(
        Sequence::create(DelayTime::create(12), CallFunc::create([this, smoke] { People_cure_remove(smoke); })));
  }
  rootNode->addChild(grid, 100);
  grid->runAction(Waves3D::create(5, Size(25, 20), 6, 30));
}
