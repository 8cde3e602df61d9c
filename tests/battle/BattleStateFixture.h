/*
 * Runs the battle rules without a screen: a recording view stands in for the display and keeps
 * ids, amounts and pending timers in plain vectors that a test can compare. The fixture owns the
 * combatants and feeds the rules a scripted random source. A test first makes members and
 * monsters, then calls start(), then moves on with frames() for rule updates and view.fire() for
 * delayed actions. These two clocks are separate, so stepping frames does not by itself run a
 * waiting timer.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "engine/store/Store.h"
#include "tests/support/TestTemp.h"

namespace battle_test {

// Records what the rules start on the screen; timers wait until the test fires them.
class RecordingView : public BattleView {
 public:
  struct Timer {
    // Only stored for a test to inspect; the recorder does not count it down.
    float seconds;
    std::string key;
    std::function<void()> action;
  };

  void after(float seconds, const std::string& key, std::function<void()> action) override {
    // A key holds at most one waiting timer: scheduling it again drops the earlier action and puts
    // the new one at the back of the order.
    std::erase_if(timers, [&key](const Timer& t) { return t.key == key; });
    timers.push_back({seconds, key, std::move(action)});
  }
  // Fires every waiting timer whose key starts with the prefix, in order of arrival.
  int fire(const std::string& prefix) {
    std::vector<Timer> due;
    // Due timers leave the list before their actions run, because an action may call after() and
    // change the vector. A timer scheduled that way waits for the next fire(). With keys a_1, b
    // and a_2, the prefix a_ runs two, returns 2 and leaves b; an empty prefix matches every key.
    std::erase_if(timers, [&](const Timer& t) {
      if (t.key.rfind(prefix, 0) != 0) return false;
      due.push_back(t);
      return true;
    });
    for (Timer& t : due) t.action();
    return static_cast<int>(due.size());
  }

  void Attack_monster(People& member) override { attacks.push_back(member.id); }
  void playMonsterAnimation(int number) override { animations.push_back(number); }
  void Attack_people(People&) override {}
  void p_dodge(People& member) override { dodges.push_back(member.id); }
  void showMiss(engine::Vec2) override { ++misses; }
  void showPeopleBlood(const People& member, int amount, const FigurePath&) override {
    // A plain figure gets stack 0, so one list keeps both kinds in the order they were shown.
    figures.push_back({member.id, amount, 0});
  }
  void showGuardShare(const People& member, int amount, int stack) override {
    figures.push_back({member.id, amount, stack});
  }
  void showMonsterBlood(int amount, int, engine::Vec2 position) override {
    monsterFigures.push_back(amount);
    monsterFigurePositions.push_back(position);
  }
  void showToast(const std::string& key, engine::Vec2, engine::Color3B) override { toasts.push_back(key); }
  void Yin_xiao(int event) override { sounds.push_back(event); }
  void showTip(const std::string& key) override { tips.push_back(key); }
  void releaseToast(const std::string& picture, engine::Vec2) override { released.push_back(picture); }
  // Pictures count as present unless a test lists them as missing.
  bool hasPicture(const std::string& picture) const override { return !missingPictures.contains(picture); }
  void disableAutoSkillToggle() override { autoSkillToggleDisabled = true; }
  void skill_p_action(People&, const std::vector<People*>&, const Skill& skill) override {
    memberCasts.push_back(skill.id);
  }
  void skill_m_action(const std::vector<People*>&, const Skill& skill) override { monsterCasts.push_back(skill.id); }
  void cannot_skill(People&, int reason) override { refusals.push_back(reason); }
  void highlightSlot(const People& member) override { highlights.push_back(member.id); }
  void skillFailed(People&, bool casterFell) override { failures.push_back(casterFell); }
  void buff310Lost(const People& member) override { markLost.push_back(member.id); }
  void chainHandOver(int deathAnimation) override { handOvers.push_back(deathAnimation); }
  void showWin() override { ++wins; }
  void showLose(LossEnd end) override { losses.push_back(end); }
  void escapeFromBattle() override { ++escapes; }
  void showSpeech(int monsterId, int) override { speeches.push_back(monsterId); }

  struct Figure {
    int id;
    int amount;
    int stack;
    bool operator==(const Figure&) const = default;
  };
  std::vector<Timer> timers;
  std::vector<int> attacks, animations, dodges, monsterFigures, sounds, memberCasts, monsterCasts, refusals, handOvers,
      speeches, highlights, markLost;
  std::vector<bool> failures;
  std::vector<Figure> figures;
  std::vector<engine::Vec2> monsterFigurePositions;
  std::vector<std::string> toasts, tips, released;
  std::vector<BattleView::LossEnd> losses;
  std::set<std::string> missingPictures;
  bool autoSkillToggleDisabled = false;
  int misses = 0, wins = 0, escapes = 0;
};

// A battle on fresh stores, with hand-made members and monsters and a scripted random sequence
// (the sequence repeats its last value once used up; empty gives 0).
class BattleStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::processTempFolder() / "battle_state_test";
    // Clears what an interrupted run may have left, so the stores start out empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::closeAll();
    engine::Store::setFolder(folder.string() + "/");
    // With rolls 3 and 7 the calls give 3, 7, 7, 7 and so on, since the last value is remembered
    // outside the queue.
    state.random = [this] {
      if (rolls.empty()) return last;
      last = rolls.front();
      rolls.pop_front();
      return last;
    };
  }
  void TearDown() override {
    // The stores are closed before their folder is deleted beneath them.
    engine::Store::closeAll();
    engine::Store::setFolder("");
    std::filesystem::remove_all(folder);
  }

  // A member of the kind with round numbers: blood 100 of 100, attack 100, speed 90, hit 100.
  People& member(int id, int blood = 100) {
    auto p = std::make_unique<People>();
    p->id = id;
    p->blood = blood;
    p->maxBlood = 100;
    p->attack = 100;
    p->speed = 90;
    p->hit = 100;
    peoples.push_back(std::move(p));
    return *peoples.back();
  }
  Monster& monster(int id = 1) {
    auto m = std::make_unique<Monster>();
    m->id = id;
    m->blood = 1000;
    m->maxBlood = 1000;
    m->attack = 100;
    m->speed = 60;
    m->type = 1;
    m->attackTiming = 10;
    m->escapable = 1;
    monsters.push_back(std::move(m));
    return *monsters.back();
  }
  // Hands everyone made so far over and sets the derived values as the first frame would.
  void start() {
    std::vector<People*> party;
    for (auto& p : peoples) party.push_back(p.get());
    std::vector<Monster*> chain;
    for (auto& m : monsters) chain.push_back(m.get());
    state.init();
    state.initPeopleAndMonsterData(chain, party);
    for (People* p : party) state.updatePeopleCurrent(*p);
    state.updateMonsterCurrent(*state.currentMonster);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) state.update();
  }

  std::filesystem::path folder;
  std::deque<int> rolls;
  int last = 0;
  // Declared before the state, which takes a reference to it when constructed.
  RecordingView view;
  BattleState state{view};
  std::vector<std::unique_ptr<People>> peoples;
  std::vector<std::unique_ptr<Monster>> monsters;
};

}  // namespace battle_test
