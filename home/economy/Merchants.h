#pragma once

#include "home/HomeState.h"

// The visiting merchants' rules on the home state: the day's plan, the visitor step and the
// stock a merchant brings.
namespace merchants {

inline constexpr int kNoVisit = 9999;
inline constexpr int kStayFrames = 600;
inline constexpr int kStayAfterTrade = 300;
inline constexpr int kSpecialVisitorTick = 50;
inline constexpr int kUnranged = 999999;

// Today's plan; before character 6 is obtained nobody comes.
void LaiFang(HomeState& state, RandomDraw draw);

// What one visitor frame asks the scene to show.
struct VisitorFrame {
  bool specialVisitor = false;  // the episode starts: JQ_run set, step -12
  int arrives = 0;              // merchant type walking in (its stock rolled)
  bool leaves = false;          // the merchant walks out (state 4)
};
VisitorFrame LaiFangAdd(HomeState& state, RandomDraw draw);
// The walk out ended: the type is done for today.
void departed(HomeState& state);

// The merchant's stock for type 1 to 3.
void InitJiaoYi(HomeState& state, int type, RandomDraw draw);
// The fixed count of a staple at a map progress, or kUnranged for the item's own range.
int Get_jiaoyi_num(int progress, int item, RandomDraw draw);

// The site a site item opens (1 to 8), 0 for any other item.
int siteOf(int item);

}  // namespace merchants
