#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BattleStrikes.h"
#include "battle/BattleView.h"
#include "common/SceneRouter.h"
#include "engine/core/Scene.h"
#include "engine/io/Value.h"

namespace engine {
class Figure;
class Label;
class Menu;
class MenuItem;
class MenuItemImage;
class MenuItemToggle;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The battle layer: nodes, input and drawing of one battle. The rules live in `state`; the
// nodes follow its facts every frame, and the rules start what is shown through BattleView.
class BattleScene : public engine::Layer, public BattleView {
 public:
  static BattleScene* create();
  // The name of the escape button in `controlMenu`.
  static constexpr const char* kEscapeButton = "escape_button";
  // A scene holding a battle handed over by the map; null (logged) without a monster or a member.
  static engine::Scene* createScene(const SceneRouter::BattleHandOver& handOver);
  bool init() override;
  ~BattleScene() override;

  static void split(const std::string& text, const std::string& separator, std::vector<std::string>& out);

  void update(float dt) override;

  // The controls.
  void escapeButtonCallback(engine::Ref* sender);

  // BattleView.
  void after(float seconds, const std::string& key, std::function<void()> action) override;
  void Attack_monster(People& member) override;
  void playMonsterAnimation(int number) override;
  void Attack_people(People& member) override;
  void p_dodge(People& member) override;
  void showMiss(engine::Vec2 position) override;
  void showPeopleBlood(const People& member, int amount, const FigurePath& path) override;
  void showGuardShare(const People& member, int amount, int stack) override;
  void showMonsterBlood(int amount, int style, engine::Vec2 position) override;
  bool hasPicture(const std::string& picture) const override;
  void disableAutoSkillToggle() override;
  void showToast(const std::string& key, engine::Vec2 position, engine::Color3B colour) override;
  void Yin_xiao(int event) override;
  void showTip(const std::string& key) override;
  void releaseToast(const std::string& picture, engine::Vec2 position) override;
  void skill_p_action(People& member, const std::vector<People*>& targets, const Skill& skill) override;
  void skill_m_action(const std::vector<People*>& targets, const Skill& skill) override;
  void cannot_skill(People& member, int reason) override;
  void highlightSlot(const People& member) override;
  void skillFailed(People& member, bool casterFell) override;
  void buff310Lost(const People& member) override;
  void chainHandOver(int deathAnimation) override;
  void showWin() override;
  void showLose(LossEnd end) override;
  void escapeFromBattle() override;
  void showSpeech(int monsterId, int speakerKind) override;

  // The member's portrait on its card; null without the card.
  engine::Node* portraitOf(const People& member) const;
  // A node of an effect layout with its timeline playing the frames once; an empty node (logged)
  // when the layout is missing.
  static engine::Node* effectLayout(const std::string& file, int fromFrame, int toFrame);

  // Steps of the attack chains. The blow of the member's attack lands after the seconds.
  void impactAfter(float seconds, People& member);
  // The monster's hit reaction to the member's blow.
  void Animation_2(People& member);
  // What the party sees of a member's skill while it is on its way.
  void People_action_skill(People& caster, const std::vector<People*>& targets, const Skill& skill);
  // The monster's reaction to the member's skill, by the member's kind.
  void Monster_beigongji(People& caster);
  void Animation_1();
  void Animation_4();
  // A hit's strike mark or glow on the root node.
  void strikeMark(const StrikeMark& mark);
  void glowFlash(const GlowFlash& glow);
  // Adds an effect node to the root node and lists it once.
  void addActionNode(engine::Node* node, int z);
  // Take an effect node out of the list and off the root node (qiangji_cb) or off any parent.
  void qiangji_cb(engine::Node* node);
  void Aida_blood_cb_3(engine::Node* node);

  // Steps of the monster's casts and blows.
  void Attack_people_cb(People& member);
  void skill_people_cb_1(People& member, SkillId skill);
  // The glow of the member's power block, shown once while the skill is ready.
  void skill_true(const People& member);

  // The combat tutorial of a new save: due once, when the screen is built.
  static bool tutorialDue();
  void Combat_New_guide();
  void Open_TIAOBU();
  void showSkipLayer(bool shown);

  // The text of a key of "fonts/string.xml"; a missing key shows itself (logged once).
  std::string text(const std::string& key) const;

  BattleState state{*this};

  engine::Node* rootNode = nullptr;
  engine::Figure* monsterArmature = nullptr;
  bool isPadScreen = false;
  engine::Label* autoSkillNameLabel = nullptr;
  int guideStep = 0;
  std::array<engine::Label*, 13> guideLabels{};
  std::array<engine::Sprite*, 11> guideFrames{};
  bool yanwudanFlag = true;
  // The victory's banner holder and its right light streak.
  engine::Sprite* winEffectSprite = nullptr;
  engine::Sprite* winBannerRight = nullptr;
  // Short-lived effect nodes; each is listed once and leaves the list when it is removed.
  std::vector<engine::Node*> battleActionNodes;

 private:
  void initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples);
  void initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples,
                                const MyEvent& event);
  void saveEventBattleResult(const std::string& result) { state.saveEventBattleResult(result); }
  void startBattle();
  void pauseBattle() { state.pauseBattle(); }
  void pauseBattle(float seconds) { state.pauseBattle(seconds); }
  void resumeBattle() { state.resumeBattle(); }
  void resumeBattle(float) { state.resumeBattle(); }
  void popScene(float);
  void eventSpeakCallBack(engine::Ref* sender);

  // The controls.
  void gongjiButtonCallback(engine::Ref* sender);
  void ZiDongGongJiCallback(engine::Ref* sender);
  void automaticButtonCallback(engine::Ref* sender);
  void menuSkillCallback(engine::Ref* sender);

  // A monster's cast on itself: its sound, name and tint.
  void monster_action_skill_1(const Skill& skill);
  // Skill 20008: claws and slashes on the monster's own figure.
  void selfHarm();
  void zichan_cb();
  // The skill-name banner of a monster's cast.
  void showToast1(const std::string& words, engine::Vec2 position);
  // A character voice of the type for the member.
  void Yin_xiao_1(int type, const People& member);

  // Steps of the attack chains. The blow of the member's attack lands after the seconds.
  void Yanwudan();
  void Yanwudan_cure();
  // A net's last sparks; the node goes at once.
  void Animation_5(engine::Node* node);
  // Takes the node off whatever holds it; the smoke of a later cast shows from then on.
  void People_cure_remove(engine::Node* node);
  // The monster figure scales back to its display scale.
  void Aida_blood_cb_2();
  // A listed particle effect of a finite emission, unlisted and removed when its last particle is gone.
  void addListedParticle(engine::ParticleSystem* particle, int z);

  // Steps of the monster's casts and blows.
  void Attack_people_touxiang(People& member, SkillId skill);
  void monster_putonggongji_cb_1(const std::vector<People*>& targets);
  void monster_putonggongji_cb_2();
  void monster_putonggongji_cb_5();
  void M_Attack();

  engine::Sprite* battleBackground = nullptr;
  engine::Vec2 screenCenter;
  engine::MenuItemToggle* autoSkillToggle = nullptr;
  std::vector<engine::ProgressTimer*> peopleGauges;
  std::vector<engine::ProgressTimer*> peopleBloodBars;
  std::vector<engine::ProgressTimer*> peopleBloodTrails;
  std::vector<engine::Label*> peopleBloodLabels;
  engine::ProgressTimer* monsterGauge = nullptr;
  engine::ProgressTimer* monsterBloodBar = nullptr;
  engine::ProgressTimer* monsterBloodDelayBar = nullptr;
  engine::Label* monsterBloodLabel = nullptr;
  engine::Node* monsterBuffNode = nullptr;
  engine::Label* monsterNameLabel = nullptr;
  engine::Label* monsterDescLabel = nullptr;
  engine::Label* powerLabel = nullptr;
  engine::ProgressTimer* escapeBar = nullptr;
  engine::ParticleSystem* aimParticle = nullptr;
  engine::Label* gongjiTipLabel = nullptr;
  engine::Sprite* ziDongGongJiSprite = nullptr;
  engine::Sprite* cancelAutomaticSprite = nullptr;
  engine::Menu* controlMenu = nullptr;
  bool bloodBarSync = true;
  std::array<int, 13> guideStepDelays{};
  engine::MenuItemImage* guideSkipItem = nullptr;
  engine::Menu* guideSkipMenu = nullptr;
  // The member whose skill hit the monster last, for the needles that follow it.
  People* skillHitCaster = nullptr;
  // The victory banner's left light streak.
  engine::Sprite* winBannerLeft = nullptr;

  void initView();
  void battle_bg_size();
  void The_burning_plant();
  void buildCard(size_t slot);
  void buildMonsterPanel();
  void buildMonsterFigure(Monster& m, bool visible);
  void Lxyudi_tishi(int total);
  void continuous_monster();
  void refresh();
  void refreshBuffIcons();
  void refreshPower();
  // The sparkle of a pool unit just gained.
  void powerSparkle(engine::Node& block);
  void refreshAutoSkill();
  void followTrail(engine::ProgressTimer* trail, float percent, bool snap);
  void WIn();
  void Win_text();
  void Win_Anmation();
  void Win_Anmation_1();
  void winCallBack();
  void lost();
  void lost_lost_continue(engine::Ref* sender);
  void gaibian_lizi(engine::Node* title);
  // The flash on the risen talisman.
  void mojinfulight(engine::Node* backdrop, engine::Vec2 at, bool jade);
  void removeChild_black_48_1();
  void unloadMonsterFigure(const Monster& m);

  void guideAfter(float seconds, std::function<void()> then);
  void guideShow(int step);
  void chain(People& caster, const std::vector<People*>& targets, const Skill& skill);
  void healMarks(People& target, int mark);
  void casterMarks(People& caster);
  void jinpo(People& caster);
  void Gongjiangli_am(People& caster);
  void ownHitReaction(int kind, People& caster);
  void needleVolley();
  void shakeFigure(float wait);

  engine::Value::Map textDict;
  std::vector<bool> gaugeBlinking;
};
