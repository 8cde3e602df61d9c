#include "map/interpreter/EventHandlers.h"

// Events about the party: battles, loot, items, buffs, members, cooking.

namespace {

constexpr EventHandlerEntry kPartyHandlers[] = {
    {EventType::Battle, endStepNow},         {EventType::GetItems, endStepNow},
    {EventType::Cooking, endStepNow},        {EventType::LoseItem, endStepNow},
    {EventType::AddBuff, endStepNow},        {EventType::GetItemsAndPrompt, endStepNow},
    {EventType::JoinTeam, endStepNow},       {EventType::ProbabilityTrigger, endStepNow},
    {EventType::RmBuff, endStepNow},         {EventType::TempJoinTeam, endStepNow},
    {EventType::LeaveTeam, endStepNow},      {EventType::TempDismiss, endStepNow},
    {EventType::TeamRebuild, endStepNow},    {EventType::RebuildBackpack, endStepNow},
    {EventType::DixueSelectBox, endStepNow}, {EventType::DixueSelectBlood, endStepNow},
    {EventType::SetItems, endStepNow},
};

}  // namespace

std::span<const EventHandlerEntry> partyHandlers() {
  return kPartyHandlers;
}
