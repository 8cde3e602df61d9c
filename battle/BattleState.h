#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleView.h"
#include "model/Monster.h"
#include "model/MyEvent.h"
#include "model/People.h"

// The rules of one battle: the party against one monster or a chain fought one after the other.
// Time is counted in frames (30 a second); the screen follows the facts kept here.
//
// The records keep their own field names; the rules' names for them:
//   People: position = battlePos, breakable stun = dazeFrames, restraint levels = restraintType1/2/4/3
//   PeopleCurrent: restraint bonus = typeAttackBonus, extra reduction = typeReduction
//   Monster: escape rate = escapable, position = battlePos, animation key = animKey, figure position =
//     picOffset, voice folder = animKey2, buff sound = skillSound, attack lead = attackTiming,
//     colour = tint, idle/attack/cast animation = idleAnim/attackAnim/hitAnim, opening buffs = hasStartBuffs
//   MonsterCurrent: reduction = damageReduction
//   Skill: value = damagePercent, value2 = healPercent, effect colour = color, opening buffs = startBuffs,
//     blood-line gate = hpLineAtStart
//   Buff: holder = targetKind, frames/actions/amount = frameCount/actionCount/amountCount,
//     show icon = inBattle, cleansable = harmful, immunity group = poison
class BattleState {
 public:
  // One carried artefact: item id and level, from "SQ_List".
  struct ShenQi {
    int level = 0;
    int itemId = 0;
  };

  explicit BattleState(BattleView& view);

  // The battle's one random source; tests put a scripted sequence here.
  std::function<int()> random;

  // Reads the stored switches, as the scene does when it is made.
  void init();
  void initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples);
  void initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples,
                                const MyEvent& event);
  // The opening buffs of the first monster's skills, then the artefacts; run once the screen stands.
  void applyOpeningBuffs();
  void initSQ();

  void saveEventBattleResult(const std::string& result);
  void startBattle() {
    battlePaused = false;
    aimShown = true;
  }
  // The untimed pause also hides the aim mark; the timed one leaves it.
  void pauseBattle() {
    battlePaused = true;
    aimShown = false;
  }
  void pauseBattle(float seconds);
  // A line of the battle's debug log.
  void log(const std::string& line);
  void resumeBattle() { battlePaused = false; }

  // One frame of the battle.
  void update();

  // Numbers shared by every rule.
  static int sishewuru_buzuyiweiyi(float x);
  float getARandomNumber(unsigned a, unsigned b);
  int getARandomNumbertwo(int excluded, int n);
  int getARandomNumberthree(int excluded1, int excluded2, int n);
  // The scatter of a picture over the monster: x from -100 to 99, then y from -50 to 49.
  engine::Vec2 scatterOverMonster();

  // Normal attacks.
  float typeRestraint_p(const People& p, const Monster& m);
  float typeRestraint_m(const Monster& m, const People& p);
  void peopleActionCallBack(People& member);
  void attack_p(People& p, Monster& m);
  void attack_m_action();
  void monsterActionCallBack();
  void attack_m(Monster& m);
  void updateshanghailianjie(People& p, int amount);
  // The scripted speeches of monsters 29 and 30, once in any battle.
  void womenkuaipao();
  void kestrumzisha();
  float resultzhuyixueliang() const;

  // Derived values and artefacts.
  float getShenQiData(int itemId) const;
  void updatePeopleCurrent(People& p);
  void updateMonsterCurrent(Monster& m);
  void updatejianshe(People& p, int amount);

  // Blood changes.
  void updateBlood(People& p, float v, bool fromMonster = false);
  void updateBloodShare(People& p, float v, bool fromMonster, int stack);
  float updateBlood(int style, Monster& m, float v, People* attacker, bool fromMember);
  void updateBlood(Monster& m, float v) { updateBlood(10, m, v, nullptr, false); }

  // Skills and the power pool.
  void updatePower(int delta) { changePower(delta, true); }
  // A refund: the same change, but the units it brings back do not sparkle.
  void updatePowerfail(int delta) { changePower(delta, false); }
  void menuSkillCallback(int slot);
  void skill_p(People& member, Monster& m);
  void skill_p(People& member, Monster& m, Skill skill);
  void skill_m(Monster& m, Skill skill);
  bool passiveSkillJudgment(const People& p, SkillId id);
  std::vector<People*> getPeopleTarget(Target code, People* caster);
  void skill_pp(People& caster, std::vector<People*> targets, Skill skill);
  void skill_mm(Monster& m, std::vector<People*> targets, Skill skill);
  void updateAutomatic();

  // Buffs.
  void addBuff(Buff buff, People* caster, People* target);
  void removeBuffFromPeople(People& p, BuffId id);
  void removeBuffFromMonster(Monster& m, BuffId id);
  static bool buffHaveJudgment(const People& p, BuffId id);
  void removeSkill_p(People& p, SkillId id);
  // Ends a running breakable stun (buff 835); true when one ran.
  bool endBreakableStun(People& p);
  static int initFiveDrugBuffSingle(const std::string& word, const People& p);
  bool initFiveDrugBuff(BuffId id) const;

  // Controls and ends.
  void gongjiButtonCallback();
  void ZiDongGongJiCallback();
  void automaticButtonCallback();
  void escapeButtonCallback();
  void escapeFromBattle();
  void battleEnd();
  void showWin();
  void showLose();
  // The next monster of a chain takes over; then, once it stands, the fight resumes.
  void continuous_monster();
  void chainHandOverDone();

  // Catalogue maximum blood of a member's id (the base of bars and percentages).
  float catalogueMaxBlood(PeopleName id);
  int slotOf(const People& p) const;
  bool anyMemberAlive() const;

  BattleView& view;

  Monster* currentMonster = nullptr;
  std::vector<Monster*> monsterQueue;
  std::vector<People*> party;
  bool battlePaused = false;
  // A chain hand-over runs; a stray timed resume must not let the fight or the end checks run.
  bool chainHandingOver = false;
  bool buff323Flag = false;
  std::vector<ShenQi> shenQiList;
  bool battleOver = false;
  MyEvent battleEvent;
  bool monsterAttacking = false;
  static constexpr int kPoolCap = 20;
  int power = 0;
  // Whether pool unit i, when it is drawn, sparkles: it does after a plain gain, not after a refund.
  std::array<bool, kPoolCap> powerUnitSparkles{};
  float battleFrames = 0;
  int escapeFrames = 0;
  bool autoSkillMemberPresent = false;
  int automaticPeopleId = -1;
  int escapeNeedFrames = 0;
  Skill monsterSkill;
  int monsterIndex = 1;
  int monsterCount = 0;
  bool buff310Removed = false;
  float monsterSkillHpLine = 0;
  bool teXiao = true;
  bool halfBloodBuffOn = false;
  bool ziDongGongJi = false;
  // Members whose gauge bar blinks while they wait for the attack button.
  std::vector<bool> waitingBlink;
  // The aim mark shows while a member waits for the player's tap.
  bool aimShown = false;
  // The unable-to-fight label of each slot; the blessing of kind 17 reads it.
  std::vector<bool> deadLabelShown;
  // The frame loop stopped for good (victory, defeat that ends the battle).
  bool loopStopped = false;
  // Skills waiting to land, each under its own key.
  int castCounter = 0;
  // The escape disabled the four controls for the rest of the battle.
  bool controlsDisabled = false;
  // Skill names and buff pictures waiting to rise over their holder, one holder at a time.
  struct QueuedToast {
    PeopleName holderId = 0;
    std::string picture;
  };
  std::vector<QueuedToast> toastQueue;
  int toastInterval = 15;

 private:
  void changePower(int delta, bool sparkles);
  void memberPass();
  void monsterGauge();
  void autoSkill(bool* frameEnds);
  void readyPass();
  void perActionBuffs(People& p);
  void blessing();
  void monsterTurn();
  void monsterPerActionBuffs(Monster& m);
  void bloodPass();
  bool escapePass();
  void endChecks();
  void castMonsterSkill(Monster& m, size_t k, const char* line);
  void triggerSkills(People& p, PeopleCurrent& cur);
  void monsterBlow(Monster& m, People& p, int* guardCount);
  void loseBlood(People& p, float amount, Monster& m);
  void queueToast(PeopleName holderId, const std::string& picture);
  void releaseToasts();

  std::map<PeopleName, float> catalogueMaxBloods_;
};
