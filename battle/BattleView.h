#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "model/People.h"
#include "model/Skill.h"

// What the battle rules start on the screen. The rules count frames; everything timed in seconds
// (animations, one-shot timers) lives behind this, so rule tests put a recording fake here.
class BattleView {
 public:
  virtual ~BattleView() = default;

  // A keyed one-shot timer; a second timer under a key still waiting replaces the first.
  virtual void after(float seconds, const std::string& key, std::function<void()> action) = 0;

  // The member's normal-attack chain; its impact step calls BattleState::peopleActionCallBack.
  virtual void Attack_monster(People& member) = 0;
  // The monster figure plays the animation named by the number.
  virtual void playMonsterAnimation(int number) = 0;
  // Feedback of a member hit by the monster's blow, and of a dodge.
  virtual void Attack_people(People& member) = 0;
  virtual void p_dodge(People& member) = 0;
  virtual void showMiss(engine::Vec2 position) = 0;
  // How a member's blood figure moves: drift (dx, dy), offset (ox, oy), rise time t and wait w in
  // tenths of a second.
  struct FigurePath {
    int dx = 0, dy = 0, ox = 0, oy = 0, t = 0, w = 0;
  };
  // The rising figure of a blood change.
  virtual void showPeopleBlood(const People& member, int amount, const FigurePath& path) = 0;
  // A guard's share: it stands `stack` x 30 points higher and does not rise.
  virtual void showGuardShare(const People& member, int amount, int stack) = 0;
  // The monster's figure of a blood change at a position; style 10 bursts in place, others rise.
  virtual void showMonsterBlood(int amount, int style, engine::Vec2 position) = 0;
  // A floating text of the text key.
  virtual void showToast(const std::string& key, engine::Vec2 position, engine::Color3B colour) = 0;
  virtual void Yin_xiao(int event) = 0;
  // The attack button's tip of the text key.
  virtual void showTip(const std::string& key) = 0;
  // A queued skill name or buff picture rises over its holder.
  virtual void releaseToast(const std::string& picture, engine::Vec2 position) = 0;
  // Whether the pack holds the picture.
  virtual bool hasPicture(const std::string& picture) const = 0;
  // The battle is over: the auto-skill switch takes no more presses.
  virtual void disableAutoSkillToggle() = 0;

  virtual void skill_p_action(People& member, const std::vector<People*>& targets, const Skill& skill) = 0;
  virtual void skill_m_action(const std::vector<People*>& targets, const Skill& skill) = 0;
  virtual void cannot_skill(People& member, int reason) = 0;
  // The slot of a member who has just cast by button or automatically lights up.
  virtual void highlightSlot(const People& member) = 0;
  // A kind-22 member lost buff 310: its portrait lights up again and its mark fades.
  virtual void buff310Lost(const People& member) = 0;
  // Notice of a skill that fails: its caster (casterFell) or a target has fallen.
  virtual void skillFailed(People& member, bool casterFell) = 0;

  // The current monster died with others queued: tip, fade and death animation, then
  // BattleState::continuous_monster and, when the new figure stands, BattleState::chainHandOverDone.
  virtual void chainHandOver(int deathAnimation) = 0;
  virtual void showWin() = 0;
  // Revival goes on fighting; a failure pops after 2 s; a death shows the defeat screen.
  enum class LossEnd { Revival, Failure, Death };
  virtual void showLose(LossEnd end) = 0;
  virtual void escapeFromBattle() = 0;
  // The scripted speech of monster 29 (kind 29 speaker drawn from the party) or 30.
  virtual void showSpeech(int monsterId, int speakerKind) = 0;
};
