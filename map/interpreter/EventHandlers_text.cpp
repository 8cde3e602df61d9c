#include "map/interpreter/EventHandlers.h"

// Events that show text: prompts, dialogue, tips, stories, choices, the memorandum.

namespace {

constexpr EventHandlerEntry kTextHandlers[] = {
    {EventType::Prompt, endStepNow},
    {EventType::Speak, endStepNow},
    {EventType::Story, endStepNow},
    {EventType::SelectBox, endStepNow},
    {EventType::SpecialTips, endStepNow},
    {EventType::SpecialTipsBG, endStepNow},
    {EventType::UpdateBwl, endStepNow},
    {EventType::SpecialTipsCSB, endStepNow},
    {EventType::HuanJingSpecialTips, endStepNow},
    {EventType::ShowSpecialMessage, endStepNow},
};

}  // namespace

std::span<const EventHandlerEntry> textHandlers() {
  return kTextHandlers;
}
