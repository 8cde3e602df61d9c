#include "map/interpreter/EventHandlers.h"

// Events that change the map: animations, decorations, passability, moves, the view, going home.

namespace {

constexpr EventHandlerEntry kSceneHandlers[] = {
    {EventType::Action, endStepNow},         {EventType::ReplaceImg, endStepNow},
    {EventType::Transfer, endStepNow},       {EventType::UpdateTilesCanMove, endStepNow},
    {EventType::PeopleMove, endStepNow},     {EventType::LensTransfer, endStepNow},
    {EventType::RotatingSprite, endStepNow}, {EventType::GridGame, endStepNow},
    {EventType::OpenFog, endStepNow},        {EventType::ListTransfer, endStepNow},
    {EventType::GoHome, endStepNow},         {EventType::StartDarkroom, endStepNow},
    {EventType::EndDarkroom, endStepNow},
};

}  // namespace

std::span<const EventHandlerEntry> sceneHandlers() {
  return kSceneHandlers;
}
