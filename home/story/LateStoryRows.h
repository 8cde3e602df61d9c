#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "home/story/StoryRow.h"

// Row makers of the later episodes (9 to 17, the ending and the epilogue).
namespace story {

// The rows of every part, in order.
inline std::vector<StoryRow> join(std::initializer_list<std::vector<StoryRow>> parts) {
  std::vector<StoryRow> rows;
  for (const std::vector<StoryRow>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// A figure placed when missing at a position and turned, looping `range`; one already on the map
// stays where it stands.
inline StoryRow placeIfMissing(int step, int figure, int range, engine::Vec2 at, float rotation) {
  StoryRow r = place(step, figure, range);
  r.points = {at};
  r.value = static_cast<int>(rotation);
  return r;
}
inline StoryRow songGift(int step) {
  return row(step, RowKind::SongGift);
}
// Watches `figure` on every step from `from` to `until`: when it stands left of x = `x` (and is
// not at x = 0, where an unplaced figure stands), the counter becomes `counter`; the wait holds at
// `until` until then.
inline StoryRow waitUntilLeftOf(int from, int until, int figure, int x, int counter) {
  StoryRow r = row(from, RowKind::FigureWindow);
  r.until = until;
  r.figure = figure;
  r.range = 0;
  r.value = x;
  r.amount = counter;
  r.flag = true;
  return r;
}
// ... when it stands below y = `y` it stops and loops range `range`; the counter passes on at
// `until` otherwise.
inline StoryRow stopWhenBelow(int from, int until, int figure, int y, int range, int counter) {
  StoryRow r = waitUntilLeftOf(from, until, figure, y, counter);
  r.range = 1;
  r.lastFrame = range;
  r.flag = false;
  return r;
}
inline StoryRow playFramesOnce(int step, int figure, int first, int last) {
  StoryRow r = row(step, RowKind::PlayOnce);
  r.figure = figure;
  r.range = first;
  r.lastFrame = last;
  return r;
}
inline StoryRow removeFigure(int step, int figure) {
  StoryRow r = row(step, RowKind::RemoveFigure);
  r.figure = figure;
  return r;
}
inline StoryRow blackout(int step, bool shown) {
  StoryRow r = row(step, RowKind::Blackout);
  r.flag = shown;
  return r;
}
inline StoryRow caption(int step, std::string key) {
  StoryRow r = row(step, RowKind::Caption);
  r.key = std::move(key);
  return r;
}
inline StoryRow tapToGoOn(int step, std::string key) {
  StoryRow r = caption(step, std::move(key));
  r.kind = RowKind::TapToGoOn;
  return r;
}
inline StoryRow credits(int step, int counter) {
  StoryRow r = row(step, RowKind::Credits);
  r.value = counter;
  return r;
}
inline StoryRow endingPanel(int step) {
  return row(step, RowKind::EndingPanel);
}
inline StoryRow removeNote(int step) {
  return row(step, RowKind::RemoveNote);
}
inline StoryRow showNote(int step) {
  return row(step, RowKind::ShowNote);
}
inline StoryRow codePanel(int step) {
  return row(step, RowKind::CodePanel);
}

}  // namespace story
