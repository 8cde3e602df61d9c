#include "common/RandomNumber.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/DialogueRules.h"

// Events that show text: prompts, dialogue, tips, stories, choices, the memorandum.

namespace {

StepAnswer showPrompt(MapInterpreter& in, const MyEvent& event) {
  if (event.prompt.flag) {
    in.presenter.showPromptVeil(event.prompt, event.goOn);
  } else {
    in.presenter.showPromptToast(event.prompt, event.goOn);
  }
  return StepAnswer::Waits;
}

StepAnswer eventSpeak(MapInterpreter& in, const MyEvent& event) {
  const auto& party = in.state.peoples;
  std::vector<SpeechLine> lines;
  for (const MyEventSpeakItem& item : event.speak.items) {
    if (skipsDialogueLine(item.speaker, party)) {
      // Character 11 alone hears nobody: the step ends a moment later as the dialogue would.
      const bool goOn = event.goOn;
      in.presenter.runLater("eventDelay", 0.1f, [&in, goOn] { in.SingleEventFinsh(goOn, in.nextStep()); });
      return StepAnswer::Waits;
    }
    lines.push_back(
        {in.presenter.text(item.text), speakerPortrait(item.speaker, item.portrait, party, randomNumberBetween)});
  }
  // A dialogue without lines has nothing to tap through.
  if (lines.empty()) return StepAnswer::Done;
  in.presenter.showSpeech(lines, event.goOn);
  return StepAnswer::Waits;
}

StepAnswer eventStory(MapInterpreter& in, const MyEvent& event) {
  in.state.storyGoOn = event.goOn;
  in.presenter.showStory(event.story.pages);
  return StepAnswer::Waits;
}

constexpr EventHandlerEntry kTextHandlers[] = {
    {EventType::Prompt, showPrompt},
    {EventType::Speak, eventSpeak},
    {EventType::Story, eventStory},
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

void MapInterpreter::removeToast(bool goOn) {
  SingleEventFinsh(goOn, nextStep());
}

void MapInterpreter::eventSpeakCallBack(bool goOn) {
  SingleEventFinsh(goOn, nextStep());
}

void MapInterpreter::eventStoryCallBack() {
  SingleEventFinsh(state.storyGoOn, nextStep());
}
