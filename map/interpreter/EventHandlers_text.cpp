/*
 * Turns script events into text on the screen and choices for the player. Handlers look up the
 * words by key, hand them to the presenter and mostly answer Waits; the callbacks at the end of
 * the file then finish the step. The goOn flag reaches them in two ways: prompts and dialogue pass
 * it through the presenter, while stories and tips leave it in the state. A select box returns a
 * number instead, which becomes the next step. The illusion tip and the blood event also change
 * the save or the party's blood.
 */
#include "common/RandomNumber.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/DialogueRules.h"
#include "model/Utf8Text.h"
#include "scripts/ScriptChain.h"

// Events that show text: prompts, dialogue, tips, stories, choices, the memorandum.

namespace {

// Veil or toast, the flag is handed over with the prompt, so no state field is set for it.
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
    // One line to be skipped ends the whole dialogue, including lines already gathered, since
    // nothing is shown before the loop is through.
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

StepAnswer eventSpecialTips(MapInterpreter& in, const MyEvent& event) {
  in.state.tipsGoOn = event.goOn;
  // Tips that draw nothing have no last line to end them.
  const auto& lines = event.specialTips.items;
  // The last item decides: a value2 of 1, 1, 0 over three items counts as not drawn, even though
  // the first two would be.
  const bool drawn = !lines.empty() && (lines.back().value2 == 1 || lines.back().value2 == 2);
  if (!drawn) return StepAnswer::Done;
  in.presenter.showSpecialTips(lines, true);
  return StepAnswer::Waits;
}

// Names a member of the party set aside and may mark one as hurt. The mark is stored here and
// takes effect in eventTeamRebuildCallBack.
StepAnswer eventHuanjingSpecialTips(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  state.isHuanjing = true;
  state.tipsGoOn = event.goOn;
  std::vector<PeopleName> slots;
  // Read by the numbers eventTeamDismiss stored; -1 stands for an empty slot.
  for (int k = 0; k < 6; ++k) slots.push_back(MapSave::defaultInt(engine::format("HUANJ_PEOPLE_%d", k), -1));
  const int n = event.specialTips.items.empty() ? 0 : event.specialTips.items.front().value1;
  const IllusionTip tip = illusionTip(slots, n);
  // Comes before the check for a name, so a slot can be marked even when no line is shown.
  if (tip.hurtSlot >= 0) MapSave::setDefaultInt(engine::format("HUANJ_PEOPLE_HURT_%d", tip.hurtSlot), 1);
  if (!tip.named) return StepAnswer::Done;
  in.presenter.showTipLine(in.presenter.text("script_2111_text_1") +
                           in.presenter.text(engine::format("people_name_%d", peopleCharacter(*tip.named))) +
                           in.presenter.text("script_2112_text_1"));
  return StepAnswer::Waits;
}

StepAnswer eventSpecialTipsBG(MapInterpreter& in, const MyEvent& event) {
  // Checked before touch is paused, so an event with nothing to show does not leave the scene
  // paused.
  if (event.specialTipsBG.items.empty()) return StepAnswer::Done;
  in.presenter.pauseSceneTouch();
  in.state.tipsBgGoOn = event.goOn;
  in.presenter.showSpecialTipsBG(event.specialTipsBG.background, event.specialTipsBG.items);
  return StepAnswer::Waits;
}

StepAnswer eventSpecialTipsCSB(MapInterpreter& in, const MyEvent& event) {
  // Does not hold up the script: the step is done as soon as the presenter has been asked.
  in.presenter.showSpecialTipsCSB(event.specialTipsCSB.file);
  return StepAnswer::Done;
}

StepAnswer eventShowSpecialMessage(MapInterpreter& in, const MyEvent& event) {
  // The message key is carried in the select box's title field; there are no choices and the step
  // ends at once with goOn true.
  in.presenter.showMsgbox(in.presenter.text(event.selectBox.title));
  in.SingleEventFinsh(true, in.nextStep());
  return StepAnswer::Ended;
}

// Shows the choices together with what the members say about them. The talk needs two or more
// members and a value other than -1.
StepAnswer eventSelectBox(MapInterpreter& in, const MyEvent& event) {
  const MyEventSelectBox& box = event.selectBox;
  std::vector<SpeechLine> discussion;
  if (box.value != -1 && in.state.peoples.size() >= 2) {
    int speaker = 0;
    for (const auto& member : in.state.peoples) {
      const int character = peopleCharacter(member->id);
      if (character == 11) continue;
      // Counts those who speak, leaving out character 11, so the numbers have no gaps.
      ++speaker;
      const bool bySpeaker = box.value >= 5 && box.value <= 8;
      // Values 5 to 8 pick words by speaking order, others by character. With characters 11, 3 and
      // 4, value 6 asks for discuss_6_people_1 and discuss_6_people_2, value 2 for
      // discuss_2_people_3 and discuss_2_people_4.
      const std::string key = engine::format("discuss_%d_people_%d", box.value, bySpeaker ? speaker : character);
      std::string words = in.presenter.text(key);
      // Getting the key itself back is taken to mean there is no such text, and a general line is
      // used.
      if (words == key) words = in.presenter.text("discuss_0_people_0");
      discussion.push_back({words, in.presenter.text(engine::format("people_name_%d", character))});
    }
  }
  in.presenter.showSelectBox(in.presenter.text(box.title), box.items, discussion);
  return StepAnswer::Waits;
}

// Builds a box with one choice per member and reuses eventSelectBox. It works on a copy, as the
// event is const and its title and items are replaced.
StepAnswer eventDixueSelectBox(MapInterpreter& in, const MyEvent& event) {
  MyEvent box = event;
  box.selectBox.title = "script_3190_text_1";
  box.selectBox.value = -1;
  box.selectBox.items.clear();
  for (size_t k = 0; k < in.state.peoples.size(); ++k) {
    const int character = peopleCharacter(in.state.peoples[k]->id);
    // The value becomes the next step through eventSelectBoxCallBack: the third member gives 13.
    // The final choice gives -1, which ends with goOn false.
    box.selectBox.items.push_back(
        MyEventSelectBoxItem::create(engine::format("people_name_%d", character), 11 + static_cast<int>(k)));
  }
  box.selectBox.items.push_back(MyEventSelectBoxItem::create("script_5030_text_1", -1));
  return eventSelectBox(in, box);
}

StepAnswer eventDixueSpecialTips(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  // param1 is a position in the party, not a member's id; one that no longer fits ends the step
  // without any loss.
  if (event.param1 < 0 || event.param1 >= static_cast<int>(state.peoples.size())) return StepAnswer::Done;
  People& member = *state.peoples[static_cast<size_t>(event.param1)];
  const int character = peopleCharacter(member.id);
  if (character == 11) {
    // Character 11 gives no blood; the script goes to step 20 instead.
    in.SingleEventFinsh(true, 20);
    return StepAnswer::Ended;
  }
  // A fifth of the maximum, cut to a whole number: 123 gives 24. A member with 24 or less loses
  // nothing, so this cannot bring blood to zero, and the tips are shown either way.
  const int loss = static_cast<int>(member.maxBlood * 0.2f);
  if (member.blood > loss) {
    member.blood -= loss;
    in.presenter.updatePeoplesShowState(true);
  }
  std::vector<MyEventSpecialTipsItem> lines;
  for (const std::string& key :
       {engine::format("people_name_%d", character), std::string("script_3202_text_1"),
        std::string("script_3203_text_1"), std::string("script_3204_text_1"), std::string("script_3205_text_1")}) {
    lines.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
  }
  // Shares the flag and the ending callback with eventSpecialTips, so it must be set before the
  // tips are shown.
  state.tipsGoOn = event.goOn;
  in.presenter.showSpecialTips(lines, true);
  return StepAnswer::Waits;
}

// The memorandum entry counts on a script's first completion, or at the step that completes it
// for the first time.
StepAnswer eventUpdateBwl(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  const int completions = MapSave(state.mapName).scriptCompletions(in.scriptKeyOf(state.currentScript));
  const std::optional<MyEvent> first = in.firstEventOf(state.currentScript.currentStep);
  const bool endsScript = first && first->endsScript;
  // Zero completions count at any step, one completion only at a step that ends the script, two or
  // more not at all. The one is allowed because that step may already have been counted as the
  // completion.
  if (!(completions == 0 || (completions == 1 && endsScript))) return StepAnswer::LeftToOthers;
  state.pendingBwlUpdates.push_back(event.updateBwl);
  // Saves at an ending step when this entry is the only one waiting.
  if (endsScript && state.pendingBwlUpdates.size() == 1) in.saveBwl();
  // A page holds a hundred characters.
  if (event.updateBwl.flag2) in.presenter.showBwlPage(utf8Characters(in.presenter.text(event.updateBwl.key), 100));
  // Both exits answer the same, so this event never ends the step itself, not even after showing a
  // page.
  return StepAnswer::LeftToOthers;
}

constexpr EventHandlerEntry kTextHandlers[] = {
    {EventType::Prompt, showPrompt},
    {EventType::Speak, eventSpeak},
    {EventType::Story, eventStory},
    {EventType::SelectBox, eventSelectBox},
    {EventType::SpecialTips, eventSpecialTips},
    {EventType::SpecialTipsBG, eventSpecialTipsBG},
    {EventType::UpdateBwl, eventUpdateBwl},
    {EventType::SpecialTipsCSB, eventSpecialTipsCSB},
    {EventType::HuanJingSpecialTips, eventHuanjingSpecialTips},
    {EventType::ShowSpecialMessage, eventShowSpecialMessage},
    {EventType::DixueSelectBox, eventDixueSelectBox},
    {EventType::DixueSelectBlood, eventDixueSpecialTips},
};

}  // namespace

std::span<const EventHandlerEntry> textHandlers() {
  return kTextHandlers;
}

// Ends a prompt with the flag that was handed to the presenter along with it.
void MapInterpreter::removeToast(bool goOn) {
  SingleEventFinsh(goOn, nextStep());
}

void MapInterpreter::eventSpeakCallBack(bool goOn) {
  SingleEventFinsh(goOn, nextStep());
}

void MapInterpreter::eventStoryCallBack() {
  SingleEventFinsh(state.storyGoOn, nextStep());
}

// Used by each tip event that stores tipsGoOn; tips with a background have their own flag and
// callback.
void MapInterpreter::eventSpecialTipsActionCallBack() {
  SingleEventFinsh(state.tipsGoOn, nextStep());
}

void MapInterpreter::eventSpecialTipsBgCallBack() {
  SingleEventFinsh(state.tipsBgGoOn, nextStep());
}

void MapInterpreter::eventSelectBoxCallBack(int value) {
  // The chosen value is itself the next step, in place of nextStep(). A negative one, such as the
  // -1 of the last blood choice, means not going on.
  SingleEventFinsh(value >= 0, value);
}
