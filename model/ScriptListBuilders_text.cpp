// Builders of events that show text: prompts, dialogue, tips, stories, choices, the memorandum.
#include <utility>

#include "model/ScriptListBuilders.h"

using Events = ScriptListBuilders::Events;

Events ScriptListBuilders::addEventPrompt(std::string text, std::string secondText, bool flag) {
  // The strings are taken by value and moved on at each step, so passing through this form adds no
  // copy of the text.
  return addEventPrompt(Cond::None, std::move(text), std::move(secondText), flag);
}

Events ScriptListBuilders::addEventPrompt(Cond condition, std::string text, std::string secondText, bool flag) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Prompt);
  // Filled by position: first text, second text, flag. The two strings have the same type, so
  // swapping them would still compile.
  event.prompt = {std::move(text), std::move(secondText), flag};
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventSpeak(std::string text, int speaker, std::string portrait, bool flag) {
  return addEventSpeak(Cond::None, std::move(text), speaker, std::move(portrait), flag);
}

// A single spoken line is treated as a conversation of one item, so that single lines and whole
// conversations give the same kind of event.
Events ScriptListBuilders::addEventSpeak(Cond condition, std::string text, int speaker, std::string portrait,
                                         bool flag) {
  // The braces around the item make a one-element vector, which selects the two-argument overload
  // below. That overload does the building; this one never creates an event itself.
  return addEventSpeak(condition, {MyEventSpeakItem{std::move(text), speaker, std::move(portrait), flag}});
}

Events ScriptListBuilders::addEventSpeak(Cond condition, std::vector<MyEventSpeakItem> items) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Speak);
  // The items keep the order in which the caller listed them.
  event.speak.items = std::move(items);
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventStory(std::vector<MyEventSpecialTipsItem> pages) {
  return addEventStory(Cond::None, std::move(pages));
}

// Story pages use the same item type as the special tips below, but they are stored in the story
// member and under their own event type.
Events ScriptListBuilders::addEventStory(Cond condition, std::vector<MyEventSpecialTipsItem> pages) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Story);
  event.story = MyEventStory::creat(std::move(pages));
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventSelectBox(std::string title, std::vector<MyEventSelectBoxItem> items) {
  // -1 is the value used when the caller gives none. The conditional form below repeats it, so
  // both must change together to keep the same default.
  return addEventSelectBox(Cond::None, std::move(title), std::move(items), -1);
}

Events ScriptListBuilders::addEventSelectBox(Cond condition, std::string title,
                                             std::vector<MyEventSelectBoxItem> items) {
  return addEventSelectBox(condition, std::move(title), std::move(items), -1);
}

Events ScriptListBuilders::addEventSelectBox(std::string title, std::vector<MyEventSelectBoxItem> items, int value) {
  return addEventSelectBox(Cond::None, std::move(title), std::move(items), value);
}

// The other three forms lead here. The value is handed to create() unchanged, so a caller passing
// -1 gets the same event as one who leaves it out.
Events ScriptListBuilders::addEventSelectBox(Cond condition, std::string title, std::vector<MyEventSelectBoxItem> items,
                                             int value) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::SelectBox);
  event.selectBox = MyEventSelectBox::create(std::move(title), std::move(items), value);
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventSpecialTips(std::vector<MyEventSpecialTipsItem> items) {
  return addEventSpecialTips(Cond::None, std::move(items));
}

// The list form does the building; the text forms below wrap their single tip in a list and come
// back to it.
Events ScriptListBuilders::addEventSpecialTips(Cond condition, std::vector<MyEventSpecialTipsItem> items) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::SpecialTips);
  event.specialTips = MyEventSpecialTips::create(std::move(items));
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventSpecialTips(std::string text, int a, int b) {
  return addEventSpecialTips(Cond::None, std::move(text), a, b);
}

Events ScriptListBuilders::addEventSpecialTips(Cond condition, std::string text, int a, int b) {
  // The call has two arguments, so it resolves to the list overload above and not to this
  // four-argument form, which would recurse. For example, a text with a = 1 and b = 2 becomes a
  // list holding the one item create(text, 1, 2).
  return addEventSpecialTips(condition, {MyEventSpecialTipsItem::create(std::move(text), a, b)});
}

Events ScriptListBuilders::addEventSpecialTipsBG(std::vector<MyEventSpecialTipsItem> items, std::string background) {
  return addEventSpecialTipsBG(Cond::None, std::move(items), std::move(background));
}

// The background is one string for the whole list of items, so tips that need different
// backgrounds need separate events.
Events ScriptListBuilders::addEventSpecialTipsBG(Cond condition, std::vector<MyEventSpecialTipsItem> items,
                                                 std::string background) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::SpecialTipsBG);
  event.specialTipsBG = MyEventSpecialTipsBG::create(std::move(items), std::move(background));
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventSpecialTipsBG(std::string text, int a, int b, std::string background) {
  return addEventSpecialTipsBG(Cond::None, std::move(text), a, b, std::move(background));
}

Events ScriptListBuilders::addEventSpecialTipsBG(Cond condition, std::string text, int a, int b,
                                                 std::string background) {
  // Only the text, a and b go into the item. The background stays outside it and is passed on as
  // the argument for the whole event.
  return addEventSpecialTipsBG(condition, {MyEventSpecialTipsItem::create(std::move(text), a, b)},
                               std::move(background));
}

Events ScriptListBuilders::addEventSpecialTipsCSB(Cond condition, std::string file) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::SpecialTipsCSB);
  // The payload is made from the file string alone; no tip items are involved.
  event.specialTipsCSB = MyEventSpecialTipsCSB::create(std::move(file));
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventHuanJingSpecialTips(int n) {
  MyEvent event = MyEvent::creatWithInit(EventType::HuanJingSpecialTips);
  // The payload goes into specialTips although the event type is another one, so code handling
  // HuanJingSpecialTips has to look there. The item's text and second argument are fixed and only
  // n varies: n = 3 gives the single item create("", 0, 3).
  event.specialTips = MyEventSpecialTips::create({MyEventSpecialTipsItem::create("", 0, n)});
  return addEventInScript(std::move(event));
}

// The key travels as the title of a select box, so this type shares the selectBox member with
// SelectBox events and a change to that payload touches both.
Events ScriptListBuilders::addEventShowSpecialMessage(std::string messageKey) {
  MyEvent event = MyEvent::creatWithInit(EventType::ShowSpecialMessage);
  // The handler reads only the title; the one option is never shown.
  event.selectBox = MyEventSelectBox::create(std::move(messageKey), {MyEventSelectBoxItem{}});
  return addEventInScript(std::move(event));
}

// Unlike the other builders here, this one does not call addEventInScript: it returns the bare
// event, and the script is unchanged until the caller puts the event somewhere.
MyEvent ScriptListBuilders::addEventUpdateBwl(std::string key, bool flag1, bool flag2) {
  MyEvent event = MyEvent::creatWithInit(EventType::UpdateBwl);
  event.updateBwl = MyEventUpdateBwl::create(std::move(key), flag1, flag2);
  return event;
}
