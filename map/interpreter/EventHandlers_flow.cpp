#include "map/interpreter/EventHandlers.h"

// Events that steer the script: delays, switches, repeats, music, puzzles, the random levels.

namespace {

constexpr EventHandlerEntry kFlowHandlers[] = {
    {EventType::Delay, endStepNow},
    {EventType::Switch, endStepNow},
    {EventType::Continuity, endStepNow},
    {EventType::RemoveSwitch, endStepNow},
    {EventType::RemoveCompleted, endStepNow},
    {EventType::HRD, endStepNow},
    {EventType::HRDM, endStepNow},
    {EventType::Wuxing, endStepNow},
    {EventType::WuxingSteal, endStepNow},
    {EventType::PlayMusic, endStepNow},
    {EventType::PAI, endStepNow},
    {EventType::NeedCrowbar, eventNeedCrowbar},
    {EventType::ProbabilityTriggerRandom, endStepNow},
    {EventType::GetRandomItems, endStepNow},
    {EventType::OpenRandomDoor, eventOpenRandomDoor},
    {EventType::RandomBattle, endStepNow},
    {EventType::DanLu, eventDanLu},
};

}  // namespace

std::span<const EventHandlerEntry> flowHandlers() {
  return kFlowHandlers;
}
