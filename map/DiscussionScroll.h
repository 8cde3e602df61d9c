#pragma once

// Where a discussion's list of views sits in its 225-point-high scroll view, and how long the view
// takes to scroll down to the first speaker (0: the list fits and does not scroll).
struct DiscussionScroll {
  float listTop = 0;
  float contentHeight = 0;
  float seconds = 0;

  bool operator==(const DiscussionScroll&) const = default;
};

inline DiscussionScroll discussionScroll(float listHeight) {
  constexpr float kView = 225;
  if (listHeight < kView) return {kView, 250, 0};
  return {listHeight + 25, listHeight + 25, listHeight > kView ? (listHeight - kView) / 25 : 0};
}
