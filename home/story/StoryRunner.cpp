/*
 * Plays a story episode as a table of rows: each tick moves a shared counter on, unless a panel or
 * pause holds it, and runs the rows that match, changing the home state and save directly and
 * leaving what is visible to the presenter. An episode is started first and then ticked; rows may
 * move the counter or set the pause themselves, and answering a choice clears the pause. Rows
 * whose effect must not repeat are recorded by table index in the default store, so a replayed
 * episode does not give twice. The end row drops those records.
 */
#include "home/story/StoryRunner.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/story/StoryPresenter.h"

namespace {

constexpr int kDescentPanel = 15;

}  // namespace

// One break in the form empties the whole result, not just the part after it. The form is the one
// end() appends: ",3,,5," passes, while ",3,5," fails at the 5, where the next block's opening
// comma is due. Empty text passes as it is.
std::string finishedEpisodes(const std::string& stored) {
  // Blocks of a comma, digits and a comma, one after another.
  size_t at = 0;
  while (at < stored.size()) {
    if (stored[at] != ',') return {};
    size_t digits = at + 1;
    while (digits < stored.size() && std::isdigit(static_cast<unsigned char>(stored[digits]))) ++digits;
    // A block needs at least one digit and its closing comma, so ",," and ",12" are both refused.
    if (digits == at + 1 || digits >= stored.size() || stored[digits] != ',') return {};
    at = digits + 1;
  }
  return stored;
}

StoryRunner::StoryRunner(HomeState& state, StoryPresenter& presenter) : state(state), presenter(presenter) {}

// An episode that replays keeps its marks here, so the one-time rows it already ran are skipped
// or, for the items popup, shown without giving.
void StoryRunner::start(int number, int firstStep) {
  // A visit that is not played again after an interruption starts with nothing taken.
  const StoryEpisode* episode = storyEpisode(number);
  if (episode && !episode->replays) state.save().removeDefault(kTakenKey);
  state.story.JQ_pause = false;
  // A tick counts before it tests the rows, so with no panel open a start at 0 meets the rows of
  // step 1 first.
  state.story.JQ_step = firstStep;
  state.story.JQ_run = true;
}

void StoryRunner::tick(int number) {
  if (const StoryEpisode* episode = storyEpisode(number)) tick(*episode);
}

void StoryRunner::tick(const StoryEpisode& episode) {
  // Tested only on entry: a row that sets the pause does not stop the rows after it in the same
  // pass.
  if (episode.gate == StoryGate::B && state.story.JQ_pause) return;
  // An open panel holds the counter but does not end the tick; the rows are still tested against
  // the held value.
  if (!state.panels.isOpenUI) ++state.story.JQ_step;
  // Each row meets the counter as the rows before it left it.
  for (size_t i = 0; i < episode.rows.size(); ++i) {
    const StoryRow& row = episode.rows[i];
    if (!reached(row) || !holds(row.when) || !figureReady(row)) continue;
    run(episode, static_cast<int>(i), row);
  }
}

void StoryRunner::answerChoice(int choice) {
  // Episodes 5 and 8 both wait under the id 5.
  if (state.story.JuQing_ID != 5) return;
  // The next free tick counts on to 1000, so the branch for a non-zero choice begins there. Choice
  // 0 leaves the counter where the Choice row put it and goes on from the step after.
  if (choice != 0) state.story.JQ_step = 999;
  state.story.JQ_pause = false;
}

bool StoryRunner::choiceServesDescent() const {
  // Ids 0 and -1 both mean that no episode is waiting; the opening ends with -1.
  return state.panels.OpenUI_ID == kDescentPanel && state.story.JuQing_ID < 1;
}

bool StoryRunner::holds(const RowCondition& condition) const {
  int value = 0;
  switch (condition.source) {
    case RowCondition::Source::Always:
      return true;
    case RowCondition::Source::KeyInt:
      value = state.save().defaultInt(condition.key, 0);
      break;
    case RowCondition::Source::ItemCount:
      // The fraction is cut off before the test, so 2.9 held counts as 2 and fails an AtLeast 3.
      value = static_cast<int>(state.count(condition.item));
      break;
  }
  switch (condition.test) {
    case RowCondition::Test::Equals:
      return value == condition.value;
    case RowCondition::Test::NotEquals:
      return value != condition.value;
    case RowCondition::Test::Below:
      return value < condition.value;
    case RowCondition::Test::AtLeast:
      return value >= condition.value;
  }
  return false;
}

// Rows that act on a figure act only on one that stands on the map.
bool StoryRunner::figureReady(const StoryRow& row) {
  // Place is not among these kinds because it can make the missing figure itself.
  switch (row.kind) {
    case RowKind::Speech:
    case RowKind::Loop:
    case RowKind::StopActions:
    case RowKind::PlayOnce:
      break;
    case RowKind::Moves:
      // A negative figure means the moves run on the layout node named by the key, so there is no
      // figure to look for.
      if (row.figure < 0) return true;
      break;
    default:
      return true;
  }
  if (presenter.hasFigure(row.figure)) return true;
  engine::logOnce(engine::LogLevel::Warning, engine::format("story figure %d", row.figure),
                  "home: story figure %d is not on the map; its rows are skipped", row.figure);
  return false;
}

// The list holds the marks of one episode at a time, as in "5:,3,12," for rows 3 and 12 of episode
// 5. Marks are row positions, so inserting or reordering rows changes what a mark already saved
// refers to.
bool StoryRunner::taken(int number, int index) const {
  const std::string list = state.save().defaultString(kTakenKey);
  const std::string head = engine::format("%d:", number);
  if (list.compare(0, head.size(), head) != 0) return false;
  // The commas on both sides keep row 2 from matching inside 12. The search starts at the colon,
  // just before the comma that opens the first mark.
  return list.find(engine::format(",%d,", index), head.size() - 1) != std::string::npos;
}

void StoryRunner::markTaken(int number, int index) {
  std::string list = state.save().defaultString(kTakenKey);
  const std::string head = engine::format("%d:", number);
  // Another episode's marks are thrown away here, not kept beside the new ones. The added comma
  // lets the first mark be found in the same way as the later ones.
  if (list.compare(0, head.size(), head) != 0) list = head + ",";
  list += engine::format("%d,", index);
  state.save().setDefaultString(kTakenKey, list);
}

void StoryRunner::setMember(StoryMember member, int value) {
  switch (member) {
    case StoryMember::JuQingId:
      state.story.JuQing_ID = value;
      break;
    case StoryMember::Run:
      state.story.JQ_run = value != 0;
      break;
    case StoryMember::Target:
      state.story.JQ_target = value;
      break;
    case StoryMember::DayHold:
      state.clock.DayHold = value != 0;
      break;
    case StoryMember::DayTick:
      state.clock.DayInt = value;
      break;
    case StoryMember::ProductionHighlights:
      state.workshop.ZZ_fx.fill(value != 0);
      break;
    case StoryMember::MapProgress:
      state.settings.Map_JD = value;
      break;
    // The later episodes' members.
    case StoryMember::MarketClock:
      state.market.JiShi_time = value;
      break;
    case StoryMember::PathLength:
      state.RW_PathLen = value;
      break;
  }
}

void StoryRunner::run(const StoryEpisode& episode, int index, const StoryRow& row) {
  switch (row.kind) {
    case RowKind::Speech:
      presenter.speak(row.key, row.figure, row.value, row.amount, row.seconds);
      break;
    case RowKind::Banner:
      presenter.banner(row.key);
      break;
    case RowKind::Place:
      if (!presenter.placeFigure(row)) {
        engine::logOnce(engine::LogLevel::Warning, engine::format("story figure %d", row.figure),
                        "home: story figure %d cannot be made; its rows are skipped", row.figure);
      }
      break;
    case RowKind::Loop:
      presenter.loopFigure(row.figure, row.range, row.lastFrame, row.flag);
      // Only roster characters have an entry in RW_DATA; story, borrowed and companion figures are
      // numbered from 100 up and must not be used as an index.
      if (row.flag && !isStoryFigure(row.figure)) state.RW_DATA[row.figure].state = 6;
      break;
    case RowKind::Moves:
      if (row.figure < 0) {
        presenter.runNodeMoves(row.key, row.moves);
      } else {
        presenter.runMoves(row.figure, row.moves);
      }
      break;
    case RowKind::StopActions:
      presenter.stopFigure(row.figure);
      break;
    case RowKind::Pause:
    case RowKind::Resume:
      presenter.pauseFigures(row.figures, row.flag, row.kind == RowKind::Pause);
      break;
    case RowKind::Grant:
      if (taken(episode.number, index)) break;
      // Marked before the item is given, so an item is never given while its mark is still
      // missing.
      markTaken(episode.number, index);
      if (state.SetWuPins(row.item, row.amount, row.key)) presenter.itemsChanged();
      break;
    case RowKind::ItemsGained: {
      // Moved on before the popup opens, so a counter held by an open panel does not rest on this
      // row's step.
      ++state.story.JQ_step;
      // Clears what the last popup left, since a shorter list would otherwise end with old items.
      // The list has five places, and a sixth item of a row is dropped.
      for (JiaoYiDATA& entry : state.merchants.HuoDe_list) entry = {-1, 0};
      for (size_t k = 0; k < row.items.size() && k < state.merchants.HuoDe_list.size(); ++k)
        state.merchants.HuoDe_list[k] = row.items[k];
      const bool grant = !taken(episode.number, index);
      if (grant) markTaken(episode.number, index);
      presenter.openItemsGained(state.merchants.HuoDe_list, row.value, grant);
      break;
    }
    case RowKind::SetCount:
      if (row.item >= 0 && row.item < static_cast<int>(state.WP_DATA.size())) {
        state.WP_DATA[row.item].count = static_cast<float>(row.amount);
      }
      break;
    case RowKind::KeyInt:
      state.save().setDefaultInt(row.key, row.value);
      break;
    case RowKind::KeyAdd:
      // Adding again on a replay would change the result, unlike the rows that set a key to a
      // fixed value, so this one needs a mark.
      if (taken(episode.number, index)) break;
      markTaken(episode.number, index);
      // Summed in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647 instead of
      // overflowing.
      state.save().setDefaultInt(
          row.key, static_cast<int>(std::clamp<int64_t>(int64_t{state.save().defaultInt(row.key, 0)} + row.value,
                                                        INT32_MIN, INT32_MAX)));
      break;
    case RowKind::KeyFloat:
      state.save().setDefaultFloat(row.key, row.seconds);
      break;
    case RowKind::KeyBool:
      state.save().setDefaultBool(row.key, row.flag);
      break;
    case RowKind::KeyString:
      state.save().setDefaultString(row.key, row.tag);
      break;
    case RowKind::Member:
      setMember(row.member, row.value);
      break;
    case RowKind::Obtain:
      if (row.figure < 0 || row.figure >= static_cast<int>(state.RW_DATA.size())) break;
      state.RW_DATA[row.figure].obtained = 1;
      state.save().setCharacterObtained(row.figure, true);
      // Level 0 leaves the character's present level alone, both here and in the save.
      if (row.value > 0) {
        state.RW_DATA[row.figure].level = row.value;
        state.save().setCharacterLevel(row.figure, row.value);
      }
      break;
    case RowKind::Recipe:
      state.save().setRecipeMark(row.item, 1.0f);
      if (row.item >= 0 && row.item < static_cast<int>(state.workshop.ZZ_list.size()))
        state.workshop.ZZ_list[row.item].state = 1;
      break;
    case RowKind::Station:
      state.RW_DATA[row.figure].place = row.value;
      state.RW_DATA[row.figure].post = row.value;
      break;
    case RowKind::Resident:
      presenter.walkResident(row.figure, row.value);
      break;
    case RowKind::Counter:
      state.story.JQ_step = row.value;
      break;
    case RowKind::Advance:
      ++state.story.JQ_step;
      break;
    case RowKind::Wait:
      state.story.JQ_pause = true;
      // Once the pause is cleared, the next tick counts first, so a wait with value 20 goes on at
      // step 21.
      state.story.JQ_step = row.value;
      break;
    case RowKind::Choice:
      state.story.JQ_pause = true;
      state.story.JQ_step = row.value;
      presenter.openChoice(row.key, row.amount);
      break;
    case RowKind::Menu:
      presenter.showMenu(row.flag);
      break;
    case RowKind::TradeButton:
      presenter.fadeTradeButton(row.flag);
      break;
    case RowKind::Particle:
      presenter.addSparkle(row.key);
      break;
    case RowKind::Unparent:
      presenter.removeChildren(row.key);
      break;
    case RowKind::ShowNode:
      presenter.showNode(row.key, row.value);
      break;
    case RowKind::Reveal:
      state.save().revealButton(row.key);
      presenter.revealButton(row.key, row.flag);
      break;
    case RowKind::RedDot:
      presenter.showRedDot(row.key, row.flag);
      break;
    case RowKind::Memo:
      presenter.memo(row.key, row.flag, row.amount != 0);
      break;
    case RowKind::Achievement:
      if (taken(episode.number, index)) break;
      markTaken(episode.number, index);
      // The amount is added even when the delay is negative, because that call comes first in the
      // test; only the toast is left out.
      if (presenter.addAchievement(row.item, row.amount) && row.seconds >= 0) presenter.achievementToast(row.seconds);
      break;
    case RowKind::End:
      end(episode, row);
      break;
    // The later episodes' rows.
    case RowKind::SongGift:
    case RowKind::FigureWindow:
    case RowKind::PlayOnce:
    case RowKind::RemoveFigure:
    case RowKind::Blackout:
    case RowKind::Caption:
    case RowKind::TapToGoOn:
    case RowKind::Credits:
    case RowKind::EndingPanel:
    case RowKind::RemoveNote:
    case RowKind::ShowNote:
    case RowKind::CodePanel:
      runLate(episode, index, row);
      break;
  }
}

void StoryRunner::end(const StoryEpisode& episode, const StoryRow& row) {
  state.story.JuQing_ID = row.value;
  if (row.flag) state.save().setPendingEpisode(row.value);
  state.story.JQ_run = false;
  // With the marks gone, a later run of the episode can give its items again.
  state.save().removeDefault(kTakenKey);
  if (row.amount == 1) {
    // Each episode adds its own pair of commas, so 3 and then 5 give ",3,,5,", the form
    // finishedEpisodes accepts.
    state.story.Over_JQ += engine::format(",%d,", episode.number);
    state.save().setFinishedEpisodes(state.story.Over_JQ);
  }
  // The opening stays scheduled until the frame update hands over to episode 3.
  if (row.value == -1) return;
  // From here on only for episodes that truly end: the opening has returned with the menu and the
  // target untouched.
  presenter.showMenu(true);
  presenter.unscheduleEpisode(episode.number);
  state.story.JQ_target = -1;
}
