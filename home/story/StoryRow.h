#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "home/HomeRecords.h"

// The vocabulary of the home story's step tables: an episode is a list of rows, each run on the
// tick whose counter equals its step, in the table's order.

// Who a row acts on: roster characters by id (0 to 39), story figures (the one visitor node) by
// their model entry above kStoryFigure.
inline constexpr int kStoryFigure = 100;
constexpr int storyFigure(int entry) {
  return kStoryFigure + entry;
}
constexpr bool isStoryFigure(int figure) {
  return figure >= kStoryFigure;
}

// The later episodes' figures: a visitor drawn with a roster character's model (that character
// itself is not touched), and a second visitor beside the one visitor node.
inline constexpr int kBorrowedFigure = 200;
inline constexpr int kCompanionFigure = 300;
constexpr int borrowedFigure(int character) {
  return kBorrowedFigure + character;
}
constexpr int companionFigure(int entry) {
  return kCompanionFigure + entry;
}
constexpr bool isCompanionFigure(int figure) {
  return figure >= kCompanionFigure;
}

// The walk-end callbacks a figure's action sequence can end a leg with.
enum class FigureCall {
  Zhanli,        // stand (range 2); nightfall is no longer held
  Zou,           // walk (range 0)
  Beibaozou,     // walk with a pack (range 3)
  Beibaozhanli,  // stand with a pack (range 5)
  Beibaozhizuo,  // work with a pack, then the facility guidance
  Beibaofx,      // work at the ruins, then the facility guidance
  LoopRange,     // loop `range` from a fresh timeline of the figure's own model
  // The later episodes' callbacks.
  DropNote,  // work (range 1) and leave the paper note on the map
};

// One action of a sequence run on a figure or a layout node.
struct MoveStep {
  enum class Kind { Spline, MoveTo, RotateTo, Delay, ScaleTo, FadeTo, FadeOut, Call };
  Kind kind = Kind::Delay;
  float seconds = 0;
  std::vector<engine::Vec2> points;  // spline points; MoveTo's point; ScaleTo's (x, y)
  float value = 0;                   // RotateTo's angle; FadeTo's opacity
  FigureCall call = FigureCall::Zhanli;
  int range = 0;  // LoopRange's frame range
};

// A row's guard: the row runs only when it holds. Evaluated when the row is reached.
struct RowCondition {
  enum class Source { Always, KeyInt, ItemCount };
  enum class Test { Equals, NotEquals, Below, AtLeast };
  Source source = Source::Always;
  std::string key;  // KeyInt's key
  int item = 0;     // ItemCount's item
  Test test = Test::Equals;
  int value = 0;
};

// The members of the home state a row may set.
enum class StoryMember {
  JuQingId,
  Run,
  Target,
  DayHold,
  DayTick,
  ProductionHighlights,
  MapProgress,
  // The later episodes' members.
  MarketClock,  // the market's clock in seconds (above 3600 restocks at the next second)
  PathLength,   // the walk time of the residents' route home
};

enum class RowKind {
  Speech,       // `key` spoken by `figure` (story-figure index `value`, mode `amount`) for `seconds`
  Banner,       // the looked-up text of `key`
  Place,        // `figure` placed (made when missing, anew over an old one with `flag`), looping
                // range `range` or frames `range` to `lastFrame`; `points[0]` its position, `value`
                // its rotation, `amount` a grey tint when 1
  Loop,         // `figure` loops range `range` (or frames to `lastFrame`) from a fresh timeline;
                // `flag` stops all its actions first and marks it walking
  Moves,        // `figure` runs `moves` in sequence (or the layout node `key`, made visible,
                // when figure is -1)
  StopActions,  // `figure` stops every action
  Pause,        // the scheduler and actions of `figures` (and the overlay with `flag`) pause
  Resume,       // ... and resume
  Grant,        // item `item` by `amount` under the tag `key` (once per episode run)
  ItemsGained,  // counter advanced, the popup of `items` with title kind `value` (granted once)
  SetCount,     // item `item`'s count set to `amount` in the table, not booked
  KeyInt,       // default-store int `key` = `value`
  KeyAdd,       // default-store int `key` += `value`
  KeyFloat,     // default-store float `key` = `seconds`
  KeyBool,      // default-store bool `key` = `flag`
  KeyString,    // default-store string `key` = `tag`
  Member,       // `member` = `value` (bools: non-zero)
  Obtain,       // character `figure` obtained ("RW_%d_DeDao" 1), its level `value` when above 0
  Recipe,       // recipe `item` unlocked ("ZhiZao_OK_%d" 1.0)
  Station,      // character `figure`'s busy state and post = `value`
  Resident,     // character `figure` given the walk code `value`
  Counter,      // counter = `value`
  Advance,      // counter advanced once more
  Wait,         // pause set, counter = `value`
  Choice,       // pause set, counter = `value`, the choice box of prefix `key` with `amount` items
  Menu,         // "an_Node" hidden (`flag` false) or shown fading in
  TradeButton,  // the trade button fades in (`flag`) or out
  Particle,     // the guidance sparkle on the layout node `key`
  Unparent,     // the layout node `key` loses its children
  ShowNode,     // the layout node `key` made visible with opacity `value` (-1 keeps it)
  Reveal,       // building `key`: "home_<key>_ok" 1 and "Button_<key>" shown; sparkle with `flag`
  RedDot,       // the red dot `key` shown, blinking with `flag`
  Memo,         // memorandum entry `key` with the flags `flag` and `amount` != 0
  Achievement,  // achievement `item` by `amount`, a new level toasted after `seconds` unless it
                // is negative (once per run)
  End,          // the episode ends: id and key `value` (key written with `flag`), "Over_JQ" gains
                // the episode with `amount` == 1, the step function unscheduled unless it is -1
  // The later episodes' rows.
  SongGift,      // the courier's gift by "JQ_Song" in the items-gained popup (counter advanced,
                 // "JQ_Song" raised by one, granted once)
  FigureWindow,  // on every step from `step` to `until`: when `figure` stands with x in (0, `value`)
                 // (`range` 0) or y below `value` (`range` 1), counter = `amount` (and, unless
                 // `lastFrame` is -1, the figure stops and loops range `lastFrame`); with `flag`
                 // the counter holds at `until` until then
  PlayOnce,      // `figure` plays frames `range` to `lastFrame` once from a fresh timeline
  RemoveFigure,  // `figure` leaves the map
  Blackout,      // the dark cover fades in (`flag`) or out
  Caption,       // the caption `key` fades in, holds and fades out
  TapToGoOn,     // pause set; the full-screen button with the caption `key` waits for a tap
  Credits,       // a panel held open, counter = `value`, the end credits start
  EndingPanel,   // the ending panel opens
  RemoveNote,    // the paper note leaves the map
  ShowNote,      // pause set; the paper note shown full screen until it is tapped
  CodePanel,     // the code plate opens
};

struct StoryRow {
  int step = 0;
  RowKind kind = RowKind::Counter;
  int figure = -1;
  int item = 0;
  int amount = 0;
  int value = 0;
  int range = -1;
  int lastFrame = -1;
  float seconds = 0;
  bool flag = false;
  std::string key;
  std::string tag;
  StoryMember member = StoryMember::Run;
  std::vector<MoveStep> moves;
  std::vector<engine::Vec2> points;
  std::vector<JiaoYiDATA> items;
  std::vector<int> figures;
  RowCondition when;
  int until = 0;  // a window row's last step
};

// The gate of an episode's tick: A advances unless a panel is open; B also waits while paused.
enum class StoryGate { A, B };

struct StoryEpisode {
  int number = 0;     // the episode, as "Over_JQ" and the step function's name know it
  int firstStep = 0;  // the counter it is scheduled with
  StoryGate gate = StoryGate::A;
  // An interrupted run plays again from its first step (its grants once); false for visits
  // that are each a run of their own.
  bool replays = true;
  std::vector<StoryRow> rows;
};

// Row and step makers, so that a table reads as its scene.
namespace story {

inline MoveStep step(MoveStep::Kind kind, float seconds) {
  MoveStep s;
  s.kind = kind;
  s.seconds = seconds;
  return s;
}
inline MoveStep spline(float seconds, std::vector<engine::Vec2> points) {
  MoveStep s = step(MoveStep::Kind::Spline, seconds);
  s.points = std::move(points);
  return s;
}
inline MoveStep moveTo(float seconds, engine::Vec2 point) {
  MoveStep s = step(MoveStep::Kind::MoveTo, seconds);
  s.points = {point};
  return s;
}
inline MoveStep rotateTo(float seconds, float angle) {
  MoveStep s = step(MoveStep::Kind::RotateTo, seconds);
  s.value = angle;
  return s;
}
inline MoveStep delay(float seconds) {
  return step(MoveStep::Kind::Delay, seconds);
}
inline MoveStep scaleTo(float seconds, float x, float y) {
  MoveStep s = step(MoveStep::Kind::ScaleTo, seconds);
  s.points = {{x, y}};
  return s;
}
inline MoveStep fadeTo(float seconds, float opacity) {
  MoveStep s = step(MoveStep::Kind::FadeTo, seconds);
  s.value = opacity;
  return s;
}
inline MoveStep fadeOut(float seconds) {
  return step(MoveStep::Kind::FadeOut, seconds);
}
inline MoveStep call(FigureCall callback) {
  MoveStep s = step(MoveStep::Kind::Call, 0);
  s.call = callback;
  return s;
}
inline MoveStep loopCall(int range) {
  MoveStep s = call(FigureCall::LoopRange);
  s.range = range;
  return s;
}

// The long way down the home map to its bottom right corner, after the points of `lead`.
inline std::vector<engine::Vec2> downTheMap(std::initializer_list<engine::Vec2> lead) {
  std::vector<engine::Vec2> points(lead);
  for (engine::Vec2 p :
       {engine::Vec2{366, 825}, engine::Vec2{338, 733}, engine::Vec2{339, 638}, engine::Vec2{348, 546},
        engine::Vec2{363, 453}, engine::Vec2{376, 366}, engine::Vec2{440, 311}, engine::Vec2{545, 325}}) {
    points.push_back(p);
  }
  return points;
}

inline StoryEpisode episode(int number, int firstStep, StoryGate gate) {
  StoryEpisode e;
  e.number = number;
  e.firstStep = firstStep;
  e.gate = gate;
  return e;
}

inline StoryRow row(int step, RowKind kind) {
  StoryRow r;
  r.step = step;
  r.kind = kind;
  return r;
}
inline StoryRow speech(int step, std::string key, int figure, int index, float seconds) {
  StoryRow r = row(step, RowKind::Speech);
  r.key = std::move(key);
  r.figure = figure;
  r.value = index;
  r.amount = 1;
  r.seconds = seconds;
  return r;
}
// One figure's lines in one episode: line k is the text of "JuQing_<episode>_s_<k>".
struct EpisodeSpeaker {
  int episode;
  int figure;
  int index;  // the figure's entry among the story figures
  StoryRow operator()(int step, int line, float seconds) const {
    return speech(step, engine::format("JuQing_%d_s_%d", episode, line), figure, index, seconds);
  }
};
inline StoryRow banner(int step, std::string key) {
  StoryRow r = row(step, RowKind::Banner);
  r.key = std::move(key);
  return r;
}
// A figure placed looping range `range`; `anew` replaces a figure already on the map.
inline StoryRow place(int step, int figure, int range, bool anew = false) {
  StoryRow r = row(step, RowKind::Place);
  r.figure = figure;
  r.range = range;
  r.flag = anew;
  return r;
}
// ... looping the fixed frames first to last.
inline StoryRow placeFrames(int step, int figure, int first, int last) {
  StoryRow r = place(step, figure, first);
  r.lastFrame = last;
  return r;
}
// ... made anew at a position, turned and (with `grey`) tinted.
inline StoryRow placeAt(int step, int figure, int range, engine::Vec2 at, float rotation, bool grey = false) {
  StoryRow r = place(step, figure, range, true);
  r.points = {at};
  r.value = static_cast<int>(rotation);
  r.amount = grey ? 1 : 0;
  return r;
}
inline StoryRow loop(int step, int figure, int range) {
  StoryRow r = row(step, RowKind::Loop);
  r.figure = figure;
  r.range = range;
  return r;
}
inline StoryRow loopFrames(int step, int figure, int first, int last) {
  StoryRow r = loop(step, figure, first);
  r.lastFrame = last;
  return r;
}
// All actions stopped, a fresh timeline looping `range`, the figure walking under the story.
inline StoryRow restart(int step, int figure, int range) {
  StoryRow r = loop(step, figure, range);
  r.flag = true;
  return r;
}
inline StoryRow moves(int step, int figure, std::vector<MoveStep> steps) {
  StoryRow r = row(step, RowKind::Moves);
  r.figure = figure;
  r.moves = std::move(steps);
  return r;
}
inline StoryRow nodeMoves(int step, std::string node, std::vector<MoveStep> steps) {
  StoryRow r = moves(step, -1, std::move(steps));
  r.key = std::move(node);
  return r;
}
inline StoryRow stopActions(int step, int figure) {
  StoryRow r = row(step, RowKind::StopActions);
  r.figure = figure;
  return r;
}
inline StoryRow pause(int step, std::vector<int> figures, bool overlay = false) {
  StoryRow r = row(step, RowKind::Pause);
  r.figures = std::move(figures);
  r.flag = overlay;
  return r;
}
inline StoryRow resume(int step, std::vector<int> figures, bool overlay = false) {
  StoryRow r = pause(step, std::move(figures), overlay);
  r.kind = RowKind::Resume;
  return r;
}
inline StoryRow grant(int step, int item, int amount, std::string tag = "ShiJian") {
  StoryRow r = row(step, RowKind::Grant);
  r.item = item;
  r.amount = amount;
  r.key = std::move(tag);
  return r;
}
inline StoryRow itemsGained(int step, std::vector<JiaoYiDATA> items, int titleKind) {
  StoryRow r = row(step, RowKind::ItemsGained);
  r.items = std::move(items);
  r.value = titleKind;
  return r;
}
inline StoryRow setCount(int step, int item, int amount) {
  StoryRow r = row(step, RowKind::SetCount);
  r.item = item;
  r.amount = amount;
  return r;
}
inline StoryRow keyInt(int step, std::string key, int value) {
  StoryRow r = row(step, RowKind::KeyInt);
  r.key = std::move(key);
  r.value = value;
  return r;
}
inline StoryRow keyAdd(int step, std::string key, int delta) {
  StoryRow r = keyInt(step, std::move(key), delta);
  r.kind = RowKind::KeyAdd;
  return r;
}
inline StoryRow keyFloat(int step, std::string key, float value) {
  StoryRow r = row(step, RowKind::KeyFloat);
  r.key = std::move(key);
  r.seconds = value;
  return r;
}
inline StoryRow keyBool(int step, std::string key, bool value) {
  StoryRow r = row(step, RowKind::KeyBool);
  r.key = std::move(key);
  r.flag = value;
  return r;
}
inline StoryRow keyString(int step, std::string key, std::string value) {
  StoryRow r = row(step, RowKind::KeyString);
  r.key = std::move(key);
  r.tag = std::move(value);
  return r;
}
inline StoryRow member(int step, StoryMember which, int value) {
  StoryRow r = row(step, RowKind::Member);
  r.member = which;
  r.value = value;
  return r;
}
inline StoryRow obtain(int step, int character, int level = 0) {
  StoryRow r = row(step, RowKind::Obtain);
  r.figure = character;
  r.value = level;
  return r;
}
inline StoryRow recipe(int step, int recipe) {
  StoryRow r = row(step, RowKind::Recipe);
  r.item = recipe;
  return r;
}
inline StoryRow station(int step, int character, int place) {
  StoryRow r = row(step, RowKind::Station);
  r.figure = character;
  r.value = place;
  return r;
}
inline StoryRow resident(int step, int character, int code) {
  StoryRow r = row(step, RowKind::Resident);
  r.figure = character;
  r.value = code;
  return r;
}
inline StoryRow counter(int step, int value) {
  StoryRow r = row(step, RowKind::Counter);
  r.value = value;
  return r;
}
inline StoryRow advance(int step) {
  return row(step, RowKind::Advance);
}
inline StoryRow wait(int step, int counter) {
  StoryRow r = row(step, RowKind::Wait);
  r.value = counter;
  return r;
}
inline StoryRow choice(int step, int counter, std::string prefix, int items) {
  StoryRow r = row(step, RowKind::Choice);
  r.value = counter;
  r.key = std::move(prefix);
  r.amount = items;
  return r;
}
inline StoryRow menu(int step, bool shown) {
  StoryRow r = row(step, RowKind::Menu);
  r.flag = shown;
  return r;
}
inline StoryRow tradeButton(int step, bool shown) {
  StoryRow r = row(step, RowKind::TradeButton);
  r.flag = shown;
  return r;
}
inline StoryRow particle(int step, std::string node) {
  StoryRow r = row(step, RowKind::Particle);
  r.key = std::move(node);
  return r;
}
inline StoryRow unparent(int step, std::string node) {
  StoryRow r = row(step, RowKind::Unparent);
  r.key = std::move(node);
  return r;
}
inline StoryRow showNode(int step, std::string node, int opacity) {
  StoryRow r = row(step, RowKind::ShowNode);
  r.key = std::move(node);
  r.value = opacity;
  return r;
}
inline StoryRow reveal(int step, std::string word, bool sparkle = false) {
  StoryRow r = row(step, RowKind::Reveal);
  r.key = std::move(word);
  r.flag = sparkle;
  return r;
}
inline StoryRow redDot(int step, std::string name, bool blinking) {
  StoryRow r = row(step, RowKind::RedDot);
  r.key = std::move(name);
  r.flag = blinking;
  return r;
}
inline StoryRow memo(int step, std::string key, bool done, bool create) {
  StoryRow r = row(step, RowKind::Memo);
  r.key = std::move(key);
  r.flag = done;
  r.amount = create ? 1 : 0;
  return r;
}
inline StoryRow achievement(int step, int id, int amount, float toastDelay) {
  StoryRow r = row(step, RowKind::Achievement);
  r.item = id;
  r.amount = amount;
  r.seconds = toastDelay;
  return r;
}
// The usual end: id and key 0, the menu back, unscheduled; `over` records the episode.
inline StoryRow end(int step, bool over, bool writeKey = true) {
  StoryRow r = row(step, RowKind::End);
  r.value = 0;
  r.flag = writeKey;
  r.amount = over ? 1 : 0;
  return r;
}
// The opening's end: id and key -1, still scheduled until episode 3 takes over.
inline StoryRow endOpening(int step) {
  StoryRow r = end(step, false);
  r.value = -1;
  return r;
}
// The row runs only while the guard holds.
inline StoryRow when(RowCondition condition, StoryRow r) {
  r.when = std::move(condition);
  return r;
}
inline RowCondition keyIs(std::string key, RowCondition::Test test, int value) {
  RowCondition c;
  c.source = RowCondition::Source::KeyInt;
  c.key = std::move(key);
  c.test = test;
  c.value = value;
  return c;
}
inline RowCondition countIs(int item, RowCondition::Test test, int value) {
  RowCondition c;
  c.source = RowCondition::Source::ItemCount;
  c.item = item;
  c.test = test;
  c.value = value;
  return c;
}

}  // namespace story
