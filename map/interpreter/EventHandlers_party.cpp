#include "map/interpreter/EventHandlers.h"

// Events about the party: battles, loot, items, buffs, members, cooking.

namespace {

constexpr EventHandlerEntry kPartyHandlers[] = {
    {EventType::Battle, endStepNow},
    {EventType::Cooking, endStepNow},
    {EventType::AddBuff, endStepNow},
    {EventType::JoinTeam, endStepNow},
    {EventType::ProbabilityTrigger, endStepNow},
    {EventType::RmBuff, endStepNow},
    {EventType::TempJoinTeam, endStepNow},
    {EventType::LeaveTeam, endStepNow},
    {EventType::TempDismiss, endStepNow},
    {EventType::TeamRebuild, endStepNow},
    {EventType::DixueSelectBox, endStepNow},
    {EventType::DixueSelectBlood, endStepNow},
};

}  // namespace

std::span<const EventHandlerEntry> partyHandlers() {
  return kPartyHandlers;
}
