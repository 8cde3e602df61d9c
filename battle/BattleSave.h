#pragma once

#include <string>

#include "model/Monster.h"

// Every store read and write of the battle, in one place.
namespace BattleSave {

// The switches the battle opens with.
int automaticPeopleId();
void setAutomaticPeopleId(int id);
int teXiao();
bool ziDongGongJi();
void setZiDongGongJi(bool on);
std::string currentMapName();
std::string shenQiList();

// What the map reads when the battle is over.
void setBattleResult(int eventJump);
void setBattleFailed();
// A death sends the party home.
void setBattleDead();
// The revival of artefact 184, once per descent.
bool sqFuhuo();
void setSqFuhuo(bool available);
// A defeat closes the second map's companion hidden door while its boss stands.
void closeCompanionHiddenDoor();

// A once-only mark (the scripted speeches), 0 until it is set.
int onceMark(const std::string& key);
void setOnceMark(const std::string& key);

// The combat tutorial of a new save: due once; asking marks it shown.
bool takeTutorialTurn();

// Adds one to the statistics counter of the prefix and the monster in "tongji.xml".
void countStat(const std::string& prefix, MonsterName id);

}  // namespace BattleSave
