#pragma once

#include <array>
#include <vector>

#include "home/HomeState.h"

// The trade with a visiting merchant, without nodes: the two goods columns, the two lists of six
// slots, the moves between them, the merchant's judgement and the deal.
namespace trade {

inline constexpr int kListSlots = 6;

enum class Side { Merchant, Player };

struct Entry {
  int id = -1;
  float count = 0;
};

struct Offer {
  std::vector<Entry> merchantColumn;
  std::vector<Entry> playerColumn;
  std::array<Entry, kListSlots> merchantList{};
  std::array<Entry, kListSlots> playerList{};
  int lastItem = -1;  // the good moved last, -1 none
  Side lastSide = Side::Merchant;

  std::vector<Entry>& column(Side side) { return side == Side::Merchant ? merchantColumn : playerColumn; }
  std::array<Entry, kListSlots>& list(Side side) { return side == Side::Merchant ? merchantList : playerList; }
};

// The columns from the merchant's stock and the player's tradeable goods; both lists empty.
Offer openOffer(const HomeState& state);

enum class Move { Done, Ignored, ListFull };
// `amount` of column entry `entry` into its list (an existing slot of the item, or the first free).
Move toList(Offer& offer, Side side, int64_t amount, int entry);
// `amount` of list slot `slot` back to its column; an emptied slot closes up the list.
Move toColumn(Offer& offer, Side side, int64_t amount, int slot);

// The merchant's judgement: whether the deal is offered, and the comment lines shown (-1 keeps
// the line shown before).
struct Judgement {
  bool deal = false;
  int verdict = -1;
  int remark = -1;
  float playerValue = 0;
  float merchantValue = 0;
};
Judgement JiangJia(const HomeState& state, const Offer& offer, int merchantType, int trader, RandomDraw draw);

// The deal: goods swapped under "JiaoYi", the merchant's stock moved, site items' sites opened.
struct Deal {
  std::vector<int> sitesOpened;  // {site number} in the order bought
  std::vector<int> siteItems;
  bool boughtDearer = false;  // the player gave goods of lower base price than received
};
Deal complete(HomeState& state, const Offer& offer);

}  // namespace trade
