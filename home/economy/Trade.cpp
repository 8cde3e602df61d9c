/*
 * Moves goods between a column of everything on offer and a list of what is proposed, for each
 * side, then values both lists and settles the deal. openOffer builds the Offer, and toList and
 * toColumn change nothing but that Offer, so a trade can be dropped without undoing anything in
 * the home state. JiangJia reads the lists and the last move to choose the comment lines and to
 * say whether a deal stands. complete does not ask for that answer again, so the caller must check
 * Judgement::deal first.
 */
#include "home/economy/Trade.h"

#include <cmath>
#include <string_view>

#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/economy/Merchants.h"

namespace trade {

namespace {

constexpr int kHaggler = 18;

// The type must be exactly one letter from the set, so an item whose type is longer or empty is
// refused. The three ids are barred whatever their type.
bool tradeable(const WuPinDATA& item, int id) {
  return item.type.size() == 1 && std::string_view("CGJZTB").find(item.type[0]) != std::string_view::npos && id != 57 &&
         id != 179 && id != 291;
}

// Merchant types 1 to 3 sit at indexes 0 to 2. Any other type gives 0, which JiangJia reads as no
// factor for this merchant.
float typeFactor(const WuPinDATA& item, int type) {
  return type >= 1 && type <= 3 ? item.merchant[type - 1].factor : 0;
}

// Filled slots first, in the order they were filled.
void closeUp(std::array<Entry, kListSlots>& list) {
  // New entries have id -1 and count 0, so the places behind the kept ones become free slots
  // again.
  std::array<Entry, kListSlots> kept{};
  int k = 0;
  for (const Entry& e : list) {
    if (e.count >= 1) kept[k++] = e;
  }
  list = kept;
}

}  // namespace

Offer openOffer(const HomeState& state) {
  Offer offer;
  for (int id = 0; id < state.WuPinNum && id < static_cast<int>(state.merchants.SH_WP.size()); ++id) {
    if (state.merchants.SH_WP[id].amount > 0) offer.merchantColumn.push_back({id, state.merchants.SH_WP[id].amount});
  }
  for (int id = 0; id < state.WuPinNum; ++id) {
    const WuPinDATA& item = state.WP_DATA[id];
    if (item.count > 0 && tradeable(item, id)) offer.playerColumn.push_back({id, item.count});
  }
  return offer;
}

// Finds the item's own slot before it looks for a free one, so an item never takes two slots.
// Ignored and ListFull return before any count has changed.
Move toList(Offer& offer, Side side, int64_t amount, int entry) {
  std::vector<Entry>& column = offer.column(side);
  if (entry < 0 || entry >= static_cast<int>(column.size()) || column[entry].count <= 0 || amount < 1) {
    return Move::Ignored;
  }
  Entry& from = column[entry];
  std::array<Entry, kListSlots>& list = offer.list(side);
  Entry* slot = nullptr;
  for (Entry& e : list) {
    if (e.id == from.id) slot = &e;
  }
  for (Entry& e : list) {
    if (!slot && e.id == -1) slot = &e;
  }
  if (!slot) return Move::ListFull;
  // Asking for 10 when the column holds 4 moves 4. The column entry stays at count 0, which keeps
  // entry indexes steady and lets toColumn find the item again.
  const float moved = std::min(static_cast<float>(amount), from.count);
  slot->id = from.id;
  slot->count += moved;
  from.count -= moved;
  offer.lastItem = from.id;
  offer.lastSide = side;
  return Move::Done;
}

// Forgets the last item first, so even an ignored move leaves JiangJia without a remark.
Move toColumn(Offer& offer, Side side, int64_t amount, int slot) {
  offer.lastItem = -1;
  std::array<Entry, kListSlots>& list = offer.list(side);
  if (slot < 0 || slot >= kListSlots || list[slot].id == -1 || amount < 1) return Move::Ignored;
  Entry& e = list[slot];
  const float moved = std::min(static_cast<float>(amount), e.count);
  for (Entry& c : offer.column(side)) {
    if (c.id == e.id) c.count += moved;
  }
  e.count -= moved;
  if (e.count <= 0) {
    // Later slots shift down here, so slot numbers held from before are stale and e may now name
    // another item.
    closeUp(list);
  } else {
    offer.lastItem = e.id;
    offer.lastSide = side;
  }
  return Move::Done;
}

Judgement JiangJia(const HomeState& state, const Offer& offer, int t, int trader, RandomDraw draw) {
  Judgement j;
  bool mine = false;
  bool theirs = false;
  for (const Entry& e : offer.playerList) {
    if (e.count <= 0 || e.id < 0) continue;
    mine = true;
    const WuPinDATA& item = state.WP_DATA[e.id];
    // The player's goods count at the merchant's own factor, or at the item's general one when
    // that is 0.
    const float f = typeFactor(item, t) != 0 ? typeFactor(item, t) : item.priceFactor;
    j.playerValue += static_cast<float>(item.price) * e.count * f;
  }
  for (const Entry& e : offer.merchantList) {
    if (e.count <= 0 || e.id < 0) continue;
    theirs = true;
    const WuPinDATA& item = state.WP_DATA[e.id];
    const float f = typeFactor(item, t);
    if (f == 0) {
      j.merchantValue += static_cast<float>(item.price) * e.count;
    } else {
      // The merchant asks a fifth more than it pays: at price 10, factor 1.5 and count 2 its goods
      // are worth 36, while the same goods from the player are worth 30.
      j.merchantValue += static_cast<float>(item.price * (static_cast<double>(f) * 1.2) * e.count);
    }
  }
  if (trader == kHaggler) j.playerValue *= 1.1f;
  if (!mine && !theirs) j.verdict = draw(4 * (t + 3), 4 * (t + 4));
  const int k = offer.lastItem;
  if (k == -1) {
    if (theirs && !mine) j.verdict = 15;
    if (mine && !theirs) j.verdict = 3;
  } else {
    const WuPinDATA& item = state.WP_DATA[k];
    if (offer.lastSide == Side::Merchant) {
      j.remark = 4 * t + (item.price < 5 ? 24 : item.price < 15 ? 25 : item.price < 50 ? 26 : 27);
      if (typeFactor(item, t) > 1.0f) j.remark = 34;
    } else {
      j.remark = typeFactor(item, t) > 1.0f ? t + 45 : t + 42;
    }
    if (k == kMoneyItem) j.remark = t + 39;
  }
  if (mine && theirs) {
    // The margins are shares of both values together. With 150 against 100 the difference is 50 of
    // 250, above a tenth but not three tenths, so the deal stands with verdict 1. Equal values
    // give no deal and verdict 4.
    const double total = std::trunc(j.playerValue + j.merchantValue);
    const double difference = std::trunc(std::fabs(j.playerValue - j.merchantValue));
    if (j.playerValue <= j.merchantValue) {
      j.verdict = difference > total * 0.4 ? 6 : difference > total * 0.1 ? 5 : 4;
    } else {
      j.deal = true;
      j.verdict = difference > total * 0.8 ? 3 : difference > total * 0.3 ? 2 : difference > total * 0.1 ? 1 : 0;
    }
  }
  return j;
}

// Counts are cut to whole units before they move. given and received use base prices without
// factors, so boughtDearer can be true for a deal JiangJia accepted.
Deal complete(HomeState& state, const Offer& offer) {
  Deal deal;
  int given = 0;
  int received = 0;
  for (const Entry& e : offer.playerList) {
    const int c = static_cast<int>(e.count);
    if (c <= 0 || e.id < 0) continue;
    given = static_cast<int>(static_cast<float>(given) + static_cast<float>(state.WP_DATA[e.id].price) * c);
    state.SetWuPins(e.id, -c, "JiaoYi");
    state.SetShWuPins(e.id, c);
  }
  for (const Entry& e : offer.merchantList) {
    const int c = static_cast<int>(e.count);
    if (c <= 0 || e.id < 0) continue;
    received = static_cast<int>(static_cast<float>(received) + static_cast<float>(state.WP_DATA[e.id].price) * c);
    state.SetWuPins(e.id, c, "JiaoYi");
    if (const int site = merchants::siteOf(e.id)) {
      // The save and the running state are both set, so the site is open now and after a reload.
      state.save().setSiteMap(site, 1);
      state.sites.TS_Map[site] = 1;
      deal.sitesOpened.push_back(site);
      deal.siteItems.push_back(e.id);
    }
    state.SetShWuPins(e.id, -c);
  }
  deal.boughtDearer = given < received;
  return deal;
}

}  // namespace trade
