#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/WuPinDATA.h"

// The item screen's rules that draw nothing: which items a tab shows, the texts it builds, the
// quantity arithmetic and artefact levelling.
namespace wupin {

inline constexpr int kSlots = 500;
inline constexpr int kLevellingTab = 6;

// The type letters a tab shows; "" for a mode that is no tab.
const char* tabFilter(int tab);
// Whether slot `id` gets a grid cell in `tab`.
bool shownInGrid(const WuPinDATA& item, int id, int tab, bool emptyMode, bool backpack);
// The tab a callback name "an<digits>" opens: up to three digits from index 2, 0 when none.
int tabOfCallbackName(const std::string& name);
// The feed slot of a callback name "JL?<digits>", or -1 when the number is not 0 to 2.
int feedSlotOfCallbackName(const std::string& name);

// "CangKu_bq" around the item's info text: its pieces before and after "%" (no "%": none after).
std::string infoLine(const std::string& pattern, const std::string& info);
// The effect sentence of an artefact at its level: its "#" replaced by the bonus (and, below the
// top level, the next level's, between `nextWords` and ")").
std::string artefactEffect(const WuPinDATA& artefact, int id, const std::string& nextWords);

// Items the use button acts on in the map's bag.
bool usableInBag(int id);
// The view background picture under "map/event/special_tips_bg/" for a view kind.
const char* viewBackground(int kind);
// The three-number code the view of item 292 shows for a user id.
std::string viewCode(int userId);

// The quantity dialog: 1 at 0 % up to `max` at 100 %, and back.
int quantityAtPercent(int percent, int max);
int percentOfQuantity(int quantity, int max);

// Levelling.
struct Shares {
  int x1, x15, x2, x3;  // per cent, adding up to 100
};
Shares levellingShares(int64_t luck);
struct Roll {
  int64_t gain;
  int outcome;  // 0 x1, 1 x1.5, 2 x2, 3 x3
};
// The multiplier a 1 to 100 roll gives `gain` at `luck`.
Roll rollGain(int roll, int64_t gain, int64_t luck);
struct Walk {
  int level;
  int64_t exp;
};
// Levels passed with `exp` + `gain` experience, never past the top level.
Walk levelWalk(int level, int64_t exp, int64_t gain);
// Frames the bar takes to fill from (level, exp) to `walk`, 40 per full bar.
int barFrames(int level, int exp, const Walk& walk);
// "%d," of the field per slot for ids 0 to rowCount - 1 ("%f," for the counts).
std::string levelList(const std::vector<WuPinDATA>& items, int rowCount);
std::string expList(const std::vector<WuPinDATA>& items, int rowCount);
std::string countList(const std::vector<WuPinDATA>& items, int rowCount);

}  // namespace wupin
