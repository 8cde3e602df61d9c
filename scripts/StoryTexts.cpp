/*
 * Builds three one-shot scripts that show story texts, each a header plus a few step blocks, from
 * which buildSteps makes the events of the step asked for.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

// Step 3 rolls back to the resting point at step 2 rather than to 0, so a later visit reopens the
// 18 pages script_302_text_2 to script_302_text_19 without repeating the opening action and
// prompt.
Script ScriptList::getScriptTemplet61(int step, int id, Tile tile) {
  // The story follows the prompt at once, and waits behind the button on every later visit.
  return buildSteps(step, templetHeader(id, kOneShot, tile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{1, ""}, {4, "lead"}})},
                     {1, [] { return addEventPrompt(Cond::Chained, "", "script_302_text_1", true); }},
                     {2, [] { return addEventStory(tipPages(textPagesOf(302, 2, 19))); }, kRestHere,
                      buttonOrStraightOn(TriggerButton::Search)},
                     {3, [] { return chainedFrames(12, 13); }, {.rollBackStep = 2, .goOn = false}}});
}

// Capturing textKeys by reference works because buildSteps calls the block before this method
// returns.
Script ScriptList::getScriptTemplet66(int step, int id, std::vector<std::string> textKeys) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [&] { return addEventSpecialTips(tipPages(textKeys)); }},
                     {1, [] { return addEventDelay(Cond::Chained, 2.0f); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet69(int step, int id, std::string textKey, int speaker) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [&] { return addEventSpeak(textKey, speaker, "", true); }, kEndsScript}});
}
