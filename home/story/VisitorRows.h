#pragma once

#include <string>
#include <vector>

#include "home/story/StoryRow.h"

namespace story {

// A visitor's coming, shared by the visits that wait under the id 5: it walks in to the counter,
// says its first line, and waits until character 10 has been sent to the trade post (step 200).
inline std::vector<StoryRow> visitorArrives(int visitor, const std::string& firstLine) {
  return {
      member(1, StoryMember::Run, 1),
      member(1, StoryMember::JuQingId, 5),
      menu(1, false),
      placeAt(1, visitor, 0, {0, 0}, 180, true),
      moves(1, visitor, {delay(0.5f), spline(4, {{549, 1273}, {560, 1131}, {570, 997}, {576, 870}}), loopCall(2)}),
      loop(45, visitor, 4),
      speech(45, firstLine, visitor, 6, 1.5f),
      loop(63, visitor, 2),
      wait(63, 131),
      tradeButton(63, true),
      tradeButton(201, false),
      stopActions(201, 10),
      loop(201, 10, 2),
      moves(201, visitor, {rotateTo(0.3f, 270)}),
  };
}

}  // namespace story
