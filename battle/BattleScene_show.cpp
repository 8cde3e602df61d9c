#include <algorithm>

#include "battle/BattleScene.h"
#include "battle/BattleSounds.h"
#include "battle/BattleStrikes.h"
#include "battle/BattleTables.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/figure/Figure.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Animate.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

namespace {

constexpr const char* kMiss = "qzr_donghua/new_combat/miss.png";

// The tint of a monster casting on itself, by the skill's light colour.
struct SelfCastTint {
  Color4F light;
  Color3B tint;
};
constexpr SelfCastTint kSelfCastTints[] = {
    {{1, 0.05f, 0.05f, 0.04f}, {200, 0, 0}},      {{0.05f, 0.7f, 0.05f, 0.04f}, {36, 230, 75}},
    {{0.7f, 0.05f, 0.7f, 0.04f}, {154, 20, 201}}, {{0.05f, 0.05f, 0.7f, 0.04f}, {36, 60, 230}},
    {{0.7f, 0.7f, 0.05f, 0.04f}, {224, 205, 18}},
};
constexpr Color3B kDefaultSelfCastTint{200, 0, 0};
// The monster's skill that harms the monster itself.
constexpr SkillId kSelfHarm = 20008;

// The sparks of a monster's cast at members, which some figures go without.
struct CastSpark {
  const char* file;
  float scale;
};
constexpr CastSpark kCastSparks[] = {{"qzr_donghua/new_combat/2016_1.plist", 4},
                                     {"qzr_donghua/new_combat/2016_2.plist", 3}};
constexpr MonsterName kNoCastSparks[] = {230, 325, 406, 416, 704, 713, 902, 911, 615, 222};

Color3B selfCastTint(const Color4F& light) {
  for (const SelfCastTint& row : kSelfCastTints) {
    if (row.light == light) return row.tint;
  }
  return kDefaultSelfCastTint;
}

Label* gameLabel(const std::string& text, float size) {
  return Label::createWithTTF(text, UploadUserdata::getInstance()->getFontname(), size);
}

}  // namespace

void BattleScene::playMonsterAnimation(int number) {
  if (!monsterArmature) return;
  monsterArmature->getAnimation()->play(std::to_string(number));
}

void BattleScene::showMiss(Vec2 position) {
  Sprite* miss = Sprite::create(kMiss);
  miss->setPosition(position);
  rootNode->addChild(miss, 3);
  miss->runAction(Sequence::create(Spawn::create(MoveBy::create(0.5f, Vec2(0, 50)), FadeTo::create(0.5f, 0)),
                                   RemoveSelf::create()));
}

namespace {

Label* bloodFigure(int amount) {
  const std::string figureText = amount > 0 ? format("+%d", amount) : format("%d", amount);
  Label* figure = Label::createWithBMFont(amount > 0 ? "fonts/lv.fnt" : "fonts/hong.fnt", figureText);
  figure->setOpacity(0);
  return figure;
}

}  // namespace

void BattleScene::showPeopleBlood(const People& member, int amount, const FigurePath& path) {
  Label* figure = bloodFigure(amount);
  figure->setPosition(member.battlePos + Vec2(static_cast<float>(path.ox), static_cast<float>(path.oy)));
  rootNode->addChild(figure, 22);
  const Vec2 drift(static_cast<float>(path.dx), static_cast<float>(path.dy + 35));
  figure->runAction(
      Sequence::create(DelayTime::create(static_cast<float>(path.w) / 10), FadeTo::create(0.3f, 255),
                       Spawn::create(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.0f)),
                                     MoveBy::create(static_cast<float>(path.t) / 10, drift), FadeTo::create(0.8f, 0)),
                       RemoveSelf::create()));
}

void BattleScene::showGuardShare(const People& member, int amount, int stack) {
  Label* figure = bloodFigure(amount);
  figure->setPosition(member.battlePos + Vec2(0, 30.0f * static_cast<float>(stack)));
  rootNode->addChild(figure, 22);
  figure->runAction(Sequence::create(FadeTo::create(0.3f, 255), ScaleTo::create(0.1f, 1.2f),
                                     ScaleTo::create(0.1f, 1.0f), RemoveSelf::create()));
}

void BattleScene::showMonsterBlood(int amount, int style, Vec2 position) {
  if (amount == 0) return;
  // Made with every glyph first, so that the font is ready for any text it gets.
  Label* figure = Label::createWithBMFont("zzz.fnt", "+-0123456789");
  figure->setString(amount < 0 ? format("%d", amount) : format("+%d", amount));
  figure->setPosition(position);
  figure->setColor(amount > 0 ? Color3B{0, 255, 0} : Color3B{255, 0, 0});
  figure->setScale(0.8f);
  addChild(figure, 99991);
  if (style == 10) {
    auto* burst =
        Sequence::create(ScaleTo::create(0.05f, 1.15f), ScaleTo::create(0.05f, 1.0f), ScaleTo::create(0.01f, 1.25f),
                         ScaleTo::create(0.01f, 1.0f), ScaleTo::create(0.01f, 1.45f));
    figure->runAction(
        Sequence::create(Spawn::create(burst, Sequence::create(DelayTime::create(0.8f), FadeTo::create(0.2f, 0))),
                         RemoveSelf::create()));
  } else {
    auto* rise = Sequence::create(ScaleTo::create(0.12f, 1.05f), MoveBy::create(0.3f, Vec2(0, 35)));
    figure->runAction(Sequence::create(
        Spawn::create(rise, Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.5f, 0))), RemoveSelf::create()));
  }
}

void BattleScene::showToast(const std::string& key, Vec2 position, Color3B colour) {
  Label* toast = gameLabel(text(key), 36);
  toast->setColor(colour);
  const bool purple = colour == Color3B{187, 26, 235};
  toast->setPosition(purple ? position + Vec2(0, -20) : position);
  rootNode->addChild(toast, 3);
  toast->runAction(Sequence::create(
      Spawn::create(MoveTo::create(1.0f, position + Vec2(0, 50)), FadeTo::create(1.0f, 0)), RemoveSelf::create()));
}

void BattleScene::showTip(const std::string& key) {
  if (gongjiTipLabel) gongjiTipLabel->removeFromParent();
  gongjiTipLabel = gameLabel(text(key), 32);
  gongjiTipLabel->enableOutline({0, 0, 0, 255}, 2);
  gongjiTipLabel->setPosition(360, 900);
  gongjiTipLabel->setOpacity(0);
  rootNode->addChild(gongjiTipLabel, 15);
  gongjiTipLabel->runAction(Sequence::create(
      DelayTime::create(0.1f), Spawn::create(FadeTo::create(0.1f, 255), MoveBy::create(1.0f, Vec2(0, 100))),
      FadeTo::create(0.2f, 0)));
}

bool BattleScene::hasPicture(const std::string& picture) const {
  return SearchPaths::instance().exists(picture);
}

void BattleScene::releaseToast(const std::string& file, Vec2 position) {
  Sprite* toast = Sprite::create(file);
  toast->setPosition(position);
  toast->setBlendFunc(BlendFunc::ADDITIVE);
  rootNode->addChild(toast, 3);
  toast->runAction(Sequence::create(Spawn::create(MoveBy::create(1.0f, Vec2(0, 50)), FadeTo::create(1.0f, 0)),
                                    RemoveSelf::create()));
}

void BattleScene::skill_m_action(const std::vector<People*>& targets, const Skill& skill) {
  const Monster& m = *state.currentMonster;
  const std::string name = text(format("skill_id_%d", skill.id));
  if (targets.empty()) {
    monster_action_skill_1(skill);
    return;
  }
  showToast1(name, m.battlePos + Vec2(0, -550));
  Yin_xiao(5);
  if (state.teXiao) {
    Sprite* flash = Sprite::create("qzr_donghua/new_combat/jineng.png");
    flash->setPosition(360, 640);
    flash->setScale(16);
    flash->setOpacity(0);
    addActionNode(flash, 1);
    flash->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.2f, 100), FadeTo::create(0.2f, 255),
                                      DelayTime::create(0.5f), FadeTo::create(0.5f, 0),
                                      CallFunc::create([this, flash] { Aida_blood_cb_3(flash); })));
  }
  rootNode->runAction(Sequence::create(DelayTime::create(0.33f), CallFunc::create([this] { M_Attack(); })));
  if (state.teXiao && !monsterAmong(m.id, kNoCastSparks)) {
    for (const CastSpark& spark : kCastSparks) {
      ParticleSystem* sparks = ParticleSystem::create(spark.file);
      sparks->setPosition(360, 800);
      sparks->setRotation(200);
      sparks->setScale(spark.scale);
      addListedParticle(sparks, 1);
    }
  }
  if (state.teXiao && monsterArmature) {
    monsterArmature->runAction(Sequence::create(
        Spawn::create(TintTo::create(0.3f, 200, 0, 0), FadeTo::create(0.3f, 255)), DelayTime::create(1.0f),
        Spawn::create(TintTo::create(0.1f, m.tint), FadeTo::create(0.1f, 255))));
  }
  runAction(Sequence::create(DelayTime::create(0.45f),
                             CallFunc::create([this, targets] { monster_putonggongji_cb_1(targets); })));
}

void BattleScene::monster_action_skill_1(const Skill& skill) {
  const Monster& m = *state.currentMonster;
  Yin_xiao(11);
  showToast1(text(format("skill_id_%d", skill.id)), m.battlePos + Vec2(0, -550));
  ParticleSystem* light = ParticleSystem::create("qzr_donghua/new_combat/NewParticle/Plist/buff_light_001.plist");
  light->setPosition(360, 590);
  light->setAutoRemoveOnFinish(true);
  light->setStartColor(skill.color);
  light->setEndColor(skill.color);
  rootNode->addChild(light, 1);
  light->runAction(
      Sequence::create(DelayTime::create(1.8f), CallFunc::create([this, light] { People_cure_remove(light); })));
  if (monsterArmature) {
    monsterArmature->runAction(Sequence::create(
        Spawn::create(TintTo::create(0.3f, selfCastTint(skill.color)), FadeTo::create(0.3f, 255)),
        DelayTime::create(0.65f), Spawn::create(TintTo::create(0.1f, m.tint), FadeTo::create(0.1f, 200))));
  }
  runAction(Sequence::create(DelayTime::create(0.15f), CallFunc::create([this] { monster_putonggongji_cb_5(); })));
  if (skill.id == kSelfHarm) selfHarm();
}

void BattleScene::selfHarm() {
  const Monster& m = *state.currentMonster;
  if (monsterArmature) {
    monsterArmature->runAction(
        Sequence::create(TintTo::create(0.1f, 200, 0, 0), DelayTime::create(0.3f), TintTo::create(0.1f, m.tint)));
  }
  for (float frameTime : {0.052f, 0.062f}) {
    const StrikeFrames frames{StrikeSheet::Nao, 1, 2, frameTime};
    Sprite* claw = strikePicture(frames);
    claw->setPosition(360, 640);
    claw->setCascadeColorEnabled(true);
    claw->setScale(1.5f);
    claw->setOpacity(0);
    claw->setRotation(270);
    rootNode->addChild(claw, 30);
    claw->runAction(
        Sequence::create(FadeTo::create(0, 255),
                         Spawn::create(strikeAnimate(frames), ScaleTo::create(0.5f, 2.5f), FadeTo::create(0.5f, 0)),
                         CallFunc::create([this, claw] { qiangji_cb(claw); })));
    Yin_xiao(4);
    if (monsterArmature) {
      monsterArmature->runAction(
          Sequence::create(ScaleBy::create(0.15f, 0.95f), CallFunc::create([this] { Aida_blood_cb_2(); })));
    }
    rootNode->runAction(Sequence::create(DelayTime::create(0.15f), CallFunc::create([this] { zichan_cb(); })));
  }
}

void BattleScene::zichan_cb() {
  struct Slash {
    float turn, life;
  };
  for (const Slash& s : {Slash{180, 0.35f}, Slash{165, 0.45f}}) {
    Node* slash = effectLayout("daokandonghua/kan6.csb", 0, 14);
    slash->setPosition(330, 740);
    slash->setScale(0.65f);
    rootNode->addChild(slash, 29);
    slash->runAction(Sequence::create(RotateBy::create(0, s.turn), DelayTime::create(s.life),
                                      CallFunc::create([this, slash] { Aida_blood_cb_3(slash); })));
  }
}

void BattleScene::showToast1(const std::string& words, Vec2 position) {
  Label* banner = Label::createWithTTF(words, UploadUserdata::getInstance()->getHWKTFontname(), 48);
  banner->enableOutline({70, 70, 70, 255}, 3);
  banner->setPosition(position);
  banner->setScale(0.65f);
  rootNode->addChild(banner, 2000);
  banner->runAction(Sequence::create(
      Spawn::create(ScaleTo::create(0.13f, 1.0f),
                    Repeat::create(Sequence::create(FadeTo::create(0.08f, 150), FadeTo::create(0.08f, 255)), 6)),
      Spawn::create(FadeTo::create(0.1f, 0), ScaleTo::create(0.1f, 0.1f)), RemoveSelf::create()));
}

void BattleScene::cannot_skill(People& member, int reason) {
  Label* notice = gameLabel(text(format("cannot_skill_%d", reason)), 20);
  notice->setPosition(member.battlePos + Vec2(200, -70));
  notice->setOpacity(0);
  notice->setScale(1.2f);
  rootNode->addChild(notice, 15);
  notice->runAction(Sequence::create(DelayTime::create(0.1f),
                                     Spawn::create(FadeTo::create(0.1f, 255), MoveBy::create(0.5f, Vec2(0, 50))),
                                     FadeTo::create(0.2f, 0), RemoveSelf::create()));
  // Over the pool, as wide as the units the skill needs.
  const float cost = static_cast<float>(member.mainSkill.cost);
  for (int i = 0; i < 2; ++i) {
    Sprite* flash = Sprite::create("qzr_donghua/new_combat/konghuang.png");
    flash->setPosition(135, 397);
    flash->setAnchorPoint(Vec2(0, 0.5f));
    flash->setScale(0.33f, 1);
    flash->setOpacity(0);
    rootNode->addChild(flash, 15);
    flash->runAction(
        Sequence::create(ScaleTo::create(0, (0.42f - 0.02f * cost) + 0.33f * (cost - 1), 1),
                         Repeat::create(Sequence::create(FadeTo::create(0.2f, 255), FadeTo::create(0.2f, 150)), 2),
                         RemoveSelf::create()));
  }
}

void BattleScene::highlightSlot(const People& member) {
  const int x = static_cast<int>(member.battlePos.x), y = static_cast<int>(member.battlePos.y);
  Sprite* light = Sprite::create(format("battle/zhao%d.png", 4 - 3 * (y / 180) + x / 200));
  light->setScale(2);
  light->setAnchorPoint(Vec2(0, 0));
  light->setPosition(0, 0);
  light->setOpacity(0);
  rootNode->addChild(light, 300);
  light->runAction(Sequence::create(FadeTo::create(0.2f, 255), DelayTime::create(0.8f), FadeTo::create(0.2f, 0),
                                    RemoveSelf::create()));
}

void BattleScene::skillFailed(People& member, bool casterFell) {
  const int kind = peopleCharacter(member.id);
  if (!casterFell && (kind == 12 || kind == 16)) return;
  // A full-screen holder of the card's own name, under the card's first one: lookups by name still
  // find the card, and what covers the card covers the notice too.
  const std::string id = std::to_string(member.id);
  Node* holder = Node::create();
  holder->setContentSize(Size(720, 1280));
  holder->setAnchorPoint(Vec2(0, 0));
  holder->setPosition(0, 0);
  rootNode->addChild(holder, 3, "people_node_" + id);
  Label* notice = gameLabel(text(casterFell ? "jinengshibai" : "jinengshibai_1"), 28);
  notice->setColor({255, 0, 0});
  notice->setScale(1.2f);
  notice->setOpacity(255);
  notice->setPosition(member.battlePos + Vec2(0, -25));
  holder->addChild(notice, 20, "people_dead_" + id);
  notice->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(0, 50)), FadeTo::create(0.3f, 0)));
  holder->runAction(Sequence::create(DelayTime::create(0.8f), RemoveSelf::create()));
}

void BattleScene::chainHandOver(int deathAnimation) {
  Lxyudi_tishi(state.monsterCount);
  unloadMonsterFigure(*state.currentMonster);
  if (monsterArmature) {
    monsterArmature->stopAllActions();
    monsterArmature->runAction(FadeTo::create(0.5f, 0));
    monsterArmature->getAnimation()->play(std::to_string(deathAnimation));
  }
  Yin_xiao(12);
  rootNode->runAction(Sequence::create(FadeTo::create(1.5f, 0), DelayTime::create(1.0f),
                                       CallFunc::create([this] { continuous_monster(); })));
}

void BattleScene::continuous_monster() {
  if (state.monsterQueue.empty()) return;
  const Vec2 shift = isPadScreen ? Vec2(120, 0) : Vec2(0, 0);
  runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.04f, shift + Vec2(35, 35)),
                             MoveTo::create(0.04f, shift + Vec2(-20, -20)), MoveTo::create(0.04f, shift + Vec2(18, 18)),
                             MoveTo::create(0.04f, shift + Vec2(-15, -15)), MoveTo::create(0.04f, shift + Vec2(8, 8)),
                             MoveTo::create(0.04f, shift)));
  runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.04f, 1.05f), ScaleTo::create(0.08f, 1.02f),
                             ScaleTo::create(0.08f, 1.05f), ScaleTo::create(0.08f, 1.0f)));
  state.continuous_monster();
  Monster& m = *state.currentMonster;
  monsterDescLabel->setString(text(format("monster_miaoshu_%d", m.id)));
  buildMonsterFigure(m, false);
  monsterNameLabel->setString(text(format("monster_name_%d", m.id)));
  monsterBuffNode->removeAllChildren();
  if (!monsterArmature) {
    state.chainHandOverDone();
    return;
  }
  monsterArmature->setScale(5);
  monsterArmature->runAction(Sequence::create(DelayTime::create(0.3f),
                                              Spawn::create(FadeTo::create(0.2f, 255), ScaleTo::create(0.2f, m.scale)),
                                              CallFunc::create([this] { state.chainHandOverDone(); })));
}

void BattleScene::showSpeech(int monsterId, int speakerKind) {
  Node* holder = Node::create();
  holder->setContentSize(Size(720, 1280));
  holder->setAnchorPoint(Vec2(0, 0));
  addChild(holder, 9999, "event_speak_node");
  Sprite* panel = Sprite::create("map/event/speak/people_speak_bg.png");
  panel->setPosition(360, 350);
  holder->addChild(panel, 99, 1);
  Label* words = gameLabel(text(monsterId == 29 ? "script_1260_text_1" : "script_1310_text_1"), 28);
  words->setAnchorPoint(Vec2(0, 1));
  words->setPosition(210, 180);
  words->setDimensions(400, 140);
  words->setTextColor({190, 170, 148, 255});
  panel->addChild(words, 1);
  Sprite* portrait = Sprite::create(monsterId == 29 ? format("battle/people_img/people_img_%d.png", speakerKind)
                                                    : std::string("map/event/speak/monster_30.png"));
  portrait->setAnchorPoint(Vec2(0, 0.5f));
  portrait->setPosition(50, 110);
  panel->addChild(portrait, 1);
  MenuItemImage* tap = MenuItemImage::create("yixiangsu_bantouming.png", "yixiangsu_bantouming.png",
                                             [this](Ref* sender) { eventSpeakCallBack(sender); });
  tap->setScale(720, 1280);
  tap->setAnchorPoint(Vec2(0, 0));
  Menu* menu = Menu::create({tap});
  menu->setPosition(0, 0);
  holder->addChild(menu, 10, "menu");
}

void BattleScene::Yin_xiao(int event) {
  const BattleSound sound = battleSound(event, state.currentMonster);
  AudioEngine& audio = AudioEngine::instance();
  switch (sound.kind) {
    case BattleSound::Kind::None:
      return;
    case BattleSound::Kind::Music:
      audio.stopMusic();
      audio.playMusic(sound.file, true);
      return;
    case BattleSound::Kind::StopMusicThenEffect:
      audio.stopMusic();
      audio.playEffect(sound.file);
      return;
    case BattleSound::Kind::Effect:
      audio.playEffect(sound.file);
      return;
  }
}

void BattleScene::Yin_xiao_1(int type, const People& member) {
  const std::string file = voiceFile(type, member.nameKey);
  if (!file.empty()) AudioEngine::instance().playEffect(file);
}
