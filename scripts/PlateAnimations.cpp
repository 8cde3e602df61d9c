/*
 * Builds two pairs of one-time scripts: a plate that animates a distant decoration and has someone
 * remark on it, and a target tile that changes its picture when stepped on.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr int kRandomMember = 104;

// Stepping on the plate stirs the decoration of its target tile, and someone remarks on it.
Script triggerPlate(int step, int id, const char* targetSprite, const char* line) {
  // The lambdas copy only the pointers, so the callers must pass literals or other text that lives
  // long enough.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
      {{0, [=] { return SL::addEventAction({MyEventAction::creatWithInit(10002, false, targetSprite)}); }},
       {1, [=] { return SL::addEventSpeak(Cond::Chained, line, kRandomMember, "", false); }, kEndsScript}});
}

// The target's new picture is kept before its animation plays.
Script targetTile(int step, int id, engine::Vec2 tile) {
  return buildSteps(
      step, templetHeader(id, kOneShot, tile, oneGroup({steppedOn()})),
      {{0, [] { return SL::addEventReplacImg(MyEventReplaceImg::createWithInit(1799, 1800)); }, {.commitState = true}},
       {1, [] { return SL::addEventAction(Cond::Chained, {MyEventAction::creatWithInit(10003, true, "")}); },
        kEndsScript}});
}

}  // namespace

// The sprite's numbers are 66 times the tile of templet 100: 51 * 66 = 3366 and 43 * 66 = 2838.
Script ScriptList::getScriptTemplet99(int step, int id) {
  return triggerPlate(step, id, "d_sprite_3366_2838", "script_1142_text_1");
}

// Likewise the tile of templet 102: 64 * 66 = 4224.
Script ScriptList::getScriptTemplet101(int step, int id) {
  return triggerPlate(step, id, "d_sprite_4224_2838", "script_1143_text_1");
}

Script ScriptList::getScriptTemplet100(int step, int id) {
  return targetTile(step, id, {51, 43});
}

Script ScriptList::getScriptTemplet102(int step, int id) {
  return targetTile(step, id, {64, 43});
}
