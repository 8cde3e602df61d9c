/*
 * Holds the numbered event animations as two constant tables and finds a row by its id. A timeline
 * row names a layout file and the frame ranges to play in it, chosen by approach variant; a null
 * file stands for the lead's own timeline file. A plain row holds a function that builds a fresh
 * action on each call, for effects that need no timeline. ActionList asks the timeline table
 * first, so an id entered in both would never reach its plain row.
 */
#include "map/animations/EventActionTable.h"

#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"

namespace {

// Makes a one-entry frame list with variant 0, which fits every approach. It is undefined after
// the list so that the short name does not leak further.
#define ONE(name, first, last, wait) constexpr EventFrames name[] = {{0, first, last, wait}};
// The last number is the wait handed to the caller, normally the last frame minus the first: 3824
// - 3725 = 99. It is stored separately because some differ, such as k31, with 30 for 29 frames,
// and k47, with 74 for 79. Row 50 shares k29 with row 29.
ONE(k3, 3725, 3824, 99)
ONE(k4, 2311, 2424, 113)
ONE(k6, 2724, 2905, 181)
ONE(k8, 3261, 3528, 267)
ONE(k9, 88, 188, 100)
ONE(k10, 16, 68, 52)
ONE(k11, 3872, 3931, 59)
ONE(k12, 4292, 4379, 87)
ONE(k13, 4132, 4231, 99)
ONE(k14, 4422, 4569, 147)
ONE(k17, 4757, 4844, 87)
ONE(k18, 5167, 5307, 140)
ONE(k19, 5032, 5134, 102)
ONE(k20, 20, 179, 159)
ONE(k22, 15, 137, 122)
ONE(k23, 5309, 5468, 159)
ONE(k25, 5677, 5760, 83)
ONE(k26, 11, 94, 83)
ONE(k27, 160, 161, 1)
ONE(k28, 6409, 6639, 230)
ONE(k29, 5471, 5558, 87)
ONE(k30, 2956, 3085, 129)
ONE(k31, 226, 255, 30)
ONE(k35, 6036, 6101, 65)
ONE(k37, 100, 170, 70)
ONE(k38, 4902, 5029, 127)
ONE(k39, 6212, 6295, 83)
ONE(k40, 6297, 6407, 110)
ONE(k42, 1106, 1191, 85)
ONE(k43, 1254, 1330, 76)
ONE(k44, 6641, 6823, 182)
ONE(k47, 1835, 1914, 74)
ONE(k48, 6825, 6900, 75)
ONE(k51, 29, 30, 1)
ONE(k52, 10, 60, 50)
ONE(k53, 6110, 6160, 50)
#undef ONE

constexpr EventFrames kOpening[] = {{1, 712, 864, 152},  {3, 20, 172, 152},  {4, 366, 518, 152},
                                    {5, 885, 1037, 152}, {6, 539, 691, 152}, {7, 193, 345, 152}};
// As in the opening list, there is no entry for variant 2 and none for 0, so an approach from
// there finds no frames. The wait of 117 for variant 7 is its own range, 1184 - 1067.
constexpr EventFrames kPrying[] = {{1, 1426, 1544, 118}, {3, 1306, 1424, 118}, {4, 1546, 1664, 118},
                                   {5, 1186, 1304, 118}, {6, 1666, 1784, 118}, {7, 1067, 1184, 117}};
// Only variants 4 and 2 have frames here. Rows 5 and 7 play the same file, this list its first
// half and k7 the frames from 380 on.
constexpr EventFrames k5[] = {{4, 0, 186, 186}, {2, 190, 376, 186}};
constexpr EventFrames k7[] = {{4, 380, 566, 186}, {2, 574, 760, 186}};
// Both variants play the same frames, but variant 1 makes the caller wait 227 instead of 175.
constexpr EventFrames k21[] = {{3, 20, 195, 175}, {1, 20, 195, 227}};

// Row 8 alone has a sound. It is played as soon as the row is looked up, before the timeline is
// created.
constexpr const char* kDoorSound = "yx/donghua/men/men2.mp3";

// Sorted by id.
constexpr EventTimelineRow kTimelineRows[] = {
    {1, "donghua/002.csb", false, true, true, kOpening, nullptr},
    {3, nullptr, false, false, false, k3, nullptr},
    {4, nullptr, false, false, false, k4, nullptr},
    {5, "donghua/008.csb", false, true, false, k5, nullptr},
    {6, nullptr, false, false, false, k6, nullptr},
    {7, "donghua/008.csb", false, true, false, k7, nullptr},
    {8, nullptr, false, false, false, k8, kDoorSound},
    {9, "donghua/001.csb", false, true, false, k9, nullptr},
    {10, "donghua/001.csb", false, true, false, k10, nullptr},
    {11, nullptr, false, false, false, k11, nullptr},
    {12, nullptr, false, false, false, k12, nullptr},
    {13, nullptr, false, false, false, k13, nullptr},
    {14, nullptr, false, false, false, k14, nullptr},
    {15, "donghua/002.csb", false, true, false, kPrying, nullptr},
    {17, nullptr, false, false, false, k17, nullptr},
    {18, nullptr, false, false, false, k18, nullptr},
    {19, nullptr, false, false, false, k19, nullptr},
    {20, "donghua/030.csb", false, true, false, k20, nullptr},
    {21, "donghua/030.csb", false, true, false, k21, nullptr},
    {22, "donghua/007.csb", false, true, false, k22, nullptr},
    {23, nullptr, false, false, false, k23, nullptr},
    {25, nullptr, false, false, false, k25, nullptr},
    {26, "donghua/032.csb", false, false, false, k26, nullptr},
    {27, "donghua/031.csb", false, false, false, k27, nullptr},
    {28, nullptr, false, false, false, k28, nullptr},
    {29, nullptr, false, false, false, k29, nullptr},
    {30, nullptr, false, false, false, k30, nullptr},
    {31, "donghua/033.csb", true, true, false, k31, nullptr},
    {35, nullptr, false, false, false, k35, nullptr},
    {37, "donghua/046.csb", false, true, false, k37, nullptr},
    {38, nullptr, false, false, false, k38, nullptr},
    {39, nullptr, false, false, false, k39, nullptr},
    {40, nullptr, false, false, false, k40, nullptr},
    {41, "donghua/099.csb", false, true, true, kOpening, nullptr},
    {42, nullptr, false, false, false, k42, nullptr},
    {43, nullptr, false, false, false, k43, nullptr},
    {44, nullptr, false, false, false, k44, nullptr},
    {45, "donghua/054.csb", false, true, true, kOpening, nullptr},
    {46, "donghua/055.csb", false, true, true, kOpening, nullptr},
    {47, nullptr, false, false, false, k47, nullptr},
    {48, nullptr, false, false, false, k48, nullptr},
    {50, nullptr, false, false, false, k29, nullptr},
    {51, nullptr, false, false, false, k51, nullptr},
    {52, "donghua/039.csb", false, true, false, k52, nullptr},
    {53, nullptr, false, false, false, k53, nullptr},
};

engine::FiniteTimeAction* fadeAway() {
  return engine::FadeTo::create(3.5f, 0);
}

// The legs move by -50, 100 and -50, which add up to 0, so the node ends where it began. Each turn
// runs during the first 0.1 s of its leg and adds no time; with the closing turn to 180 the whole
// takes 4.1 s.
engine::FiniteTimeAction* pacing() {
  auto leg = [](float dx, float seconds, float angle) {
    return engine::Spawn::create(engine::MoveBy::create(seconds, {dx, 0}), engine::RotateTo::create(0.1f, angle));
  };
  return engine::Sequence::create(leg(-50, 1, -90), leg(100, 2, 90), leg(-50, 1, -90),
                                  engine::RotateTo::create(0.1f, 180));
}

// Each twitch undoes its own offset, so repeating it causes no drift. Two twitches of 0.2 s and
// the pause take 0.6 s.
engine::FiniteTimeAction* shiver() {
  auto twitch = engine::Sequence::create(engine::MoveBy::create(0.1f, {1, 1}), engine::MoveBy::create(0.1f, {-1, -1}));
  return engine::Sequence::create(engine::Repeat::create(twitch, 2), engine::DelayTime::create(0.2f));
}

// Nothing here undoes the shift: the node stays 25 to the left and fully transparent. The fade
// back below restores only the opacity.
engine::FiniteTimeAction* slipAway() {
  return engine::Spawn::create(engine::MoveBy::create(0.5f, {-25, 0}), engine::FadeTo::create(0.5f, 0));
}

engine::FiniteTimeAction* fadeBack() {
  return engine::FadeTo::create(0.5f, 255);
}

// Ids must ascend here too, because the same binary search reads this table. The second number is
// the wait and is independent of the seconds inside the builders.
constexpr EventPlainRow kPlainRows[] = {
    {24, 85, fadeAway}, {32, 120, pacing}, {33, 20, shiver}, {34, 15, slipAway}, {49, 5, fadeBack},
};

// The array is taken by reference so that its length is deduced and a new row needs no count
// changed.
template <typename Row, size_t N>
const Row* findRow(const Row (&rows)[N], std::int32_t id) {
  // The search stops at the first row whose id is not below the one sought, so the id must still
  // be compared. Id 16 lands on row 17 and gives nullptr; id 54 runs past the end, which is why
  // the end is tested before the row is read.
  auto it =
      std::lower_bound(std::begin(rows), std::end(rows), id, [](const Row& r, std::int32_t v) { return r.id < v; });
  return it != std::end(rows) && it->id == id ? it : nullptr;
}

}  // namespace

// The pointer leads into a constant table that lasts as long as the program, so callers may keep
// it and must not free it.
const EventTimelineRow* eventTimelineRow(std::int32_t id) {
  return findRow(kTimelineRows, id);
}
const EventPlainRow* eventPlainRow(std::int32_t id) {
  return findRow(kPlainRows, id);
}
