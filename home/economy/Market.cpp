/*
 * Rolls the market's stock by weighted draws and carries out the player's deals on it. roll reads
 * the map progress, fills hires, goods, exchanges and the puzzle box in HomeState's market fields,
 * then writes them to the save. hire, buy and exchange work on those same fields and test slot,
 * item and funds before changing anything, with items booked through SetWuPins. The box's level
 * has to be rolled before its offer, because a hard level triples the price.
 */
#include "home/economy/Market.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/economy/MarketTables.h"

namespace market {

namespace {

using market_tables::exchangeRows;
using market_tables::kExchangeRows;

constexpr int kHires = 2;
constexpr int kGoodsSlots = 10;
constexpr int kExchangeSlots = 4;
constexpr int kEpisodeGate = 18;  // hired only once episode 5 is over

float money(const HomeState& state) {
  return state.WP_DATA[kMoneyItem].count;
}

// Takes the amount only if all of it is there, so a false return leaves the state as it was.
// Callers put it last among their checks, since success has already spent the money.
bool pays(HomeState& state, int64_t amount) {
  // A price below nothing would pay the buyer.
  if (amount < 0 || money(state) < static_cast<float>(amount)) return false;
  state.SetWuPins(kMoneyItem, -amount, "jishi");
  return true;
}

// Above 10, counts come in fives.
int inFives(int n) {
  // The remainder by five is dropped: 13 becomes 10 and 27 becomes 25, while 10 stays 10.
  return n > 10 ? n - n % 5 : n;
}

bool knownItem(const HomeState& state, int id) {
  return id >= 0 && id < state.WuPinNum;
}

// The candidates `offer` hands to its adder as (value, weight), one of them picked by weight: its
// value, or -1 when there is none.
template <typename Offer>
int pickOffered(Offer offer, RandomDraw draw) {
  std::vector<int> values;
  std::vector<int> weights;
  offer([&](int value, int weight) {
    values.push_back(value);
    weights.push_back(weight);
  });
  const int pick = weightedPick(weights, draw);
  return pick < 0 ? -1 : values[static_cast<size_t>(pick)];
}

float worth(const WuPinDATA& item) {
  return static_cast<float>(item.price) * item.priceFactor;
}

// Offers characters not yet obtained whose minimum progress is reached. The second slot passes
// over the first one's pick, so one character cannot stand in both.
void rollHires(HomeState& state, int p, RandomDraw draw) {
  for (int k = 0; k < kHires; ++k) {
    state.market.js_rwid[k] = -1;
    const int c = pickOffered(
        [&](auto add) {
          for (int c = 0; c < state.RenWuNum; ++c) {
            const RenWuDATA& r = state.RW_DATA[c];
            if (r.obtained == 1 || r.js_minJD > p || r.js_weight <= 0 || (k == 1 && c == state.market.js_rwid[0]))
              continue;
            add(c, r.js_weight);
          }
        },
        draw);
    if (c < 0) continue;
    state.market.js_rwid[k] = c;
    // Integer division first cuts the price to whole hundreds, then a draw of 70 to 150 scales it
    // as a percentage: 2880 gives 28, and a draw of 110 makes 3080.
    const float hundreds = static_cast<float>(state.RW_DATA[c].js_price / 100);
    state.market.js_rwjg[k] = static_cast<int>(hundreds * static_cast<float>(draw(70, 151)));
  }
}

// Four goods also need a map explored far enough. Entries 0 to 3 hold maps 1 to 4, so item 243
// waits for 60 on map 2.
bool explorationAllows(int item, const std::array<int, 4>& explored) {
  switch (item) {
    case 241:
      return explored[0] >= 50;
    case 243:
      return explored[1] >= 60;
    case 245:
      return explored[2] >= 75;
    case 247:
      return explored[3] >= 60;
    default:
      return true;
  }
}

void rollGoods(HomeState& state, int p, RandomDraw draw) {
  // js_picked lasts for one roll: cleared here and set with each pick below, it keeps an item from
  // filling two slots.
  for (int id = 0; id < state.WuPinNum; ++id) state.WP_DATA[id].js_picked = false;
  std::array<int, 4> explored{};
  for (int m = 0; m < 4; ++m) explored[m] = state.save().mapExploration(m + 1);
  for (int k = 0; k < kGoodsSlots; ++k) {
    const int id = pickOffered(
        [&](auto add) {
          for (int id = 0; id < state.WuPinNum; ++id) {
            const WuPinDATA& item = state.WP_DATA[id];
            if (item.js_weight <= 0 || item.js_minJD > p || item.js_picked || !explorationAllows(id, explored))
              continue;
            add(id, item.js_weight);
          }
        },
        draw);
    if (id < 0) continue;
    WuPinDATA& item = state.WP_DATA[id];
    state.market.js_wpid[k] = id;
    state.market.js_wpjg[k] = draw(item.js_priceLow, item.js_priceHigh + 1);
    item.js_picked = true;
  }
}

void rollExchanges(HomeState& state, int p, RandomDraw draw) {
  for (JiShiExchange& e : state.market.js_sj) e.givenItem = -1;
  // The loop includes the box row to clear its soldOut flag, but the filter below gives that row
  // no candidates; its offer comes from rollBoxOffer.
  for (int k = 0; k <= kBoxRow; ++k) {
    JiShiExchange& e = state.market.js_sj[k];
    e.soldOut = false;
    const int n = pickOffered(
        [&](auto add) {
          // Source rows are dealt to the four slots in turn: slot 1 sees rows 1, 5, 9 and so on. A
          // row's position in the table therefore decides which slot can show it.
          for (int n = k; n < kExchangeRows; n += kExchangeSlots) {
            const market_tables::ExchangeRow& row = exchangeRows()[n];
            if (row.item != -1 && row.progress == p && k != kBoxRow) add(n, row.weight);
          }
        },
        draw);
    if (n < 0) continue;
    const market_tables::ExchangeRow& row = exchangeRows()[n];
    const int given = inFives(draw(row.least, row.most + 1));
    const int received = pickOffered(
        [&](auto add) {
          for (const market_tables::ListEntry& entry : market_tables::targetList(row.list)) {
            if (entry.item != -1) add(entry.item, entry.weight);
          }
        },
        draw);
    if (received < 0) continue;
    if (!knownItem(state, row.item) || !knownItem(state, received)) {
      engine::log(engine::LogLevel::Warning, "home: a market exchange names item %d or %d past the item table; skipped",
                  row.item, received);
      continue;
    }
    const float factor = received >= 240 && received <= 247 ? 3 : 1;
    const float receivedPrice = static_cast<float>(state.WP_DATA[received].price) * factor;
    const float share = static_cast<float>(draw(50, 95));
    if (receivedPrice <= 0) continue;  // an item of no price is not offered
    const float givenValue = static_cast<float>(state.WP_DATA[row.item].price * given);
    // The player gets back 50 to 94 percent of the value given: goods worth 1000 at a share of 80
    // against a price of 30 come to 26, cut to 25 by inFives. A count of 0 is raised to 1 below.
    int count = inFives(static_cast<int>(givenValue * share / 100 / receivedPrice));
    e.givenItem = row.item;
    e.givenCount = given;
    e.receivedItem = received;
    e.receivedCount = std::max(count, 1);
  }
}

// Until ten boxes are solved, levels stay at 10 to 59. From progress 3 a harder range opens,
// likelier as progress grows: at 3 the draw must exceed 85, which 14 of its 100 values do.
void rollBoxLevel(HomeState& state, int p, RandomDraw draw) {
  if (state.save().boxesSolved() < 10) {
    state.market.hrd_guan = draw(10, 60);
  } else if (p >= 3 && draw(0, 100) > 100 - 5 * p) {
    state.market.hrd_guan = draw(130, 210);
  } else {
    state.market.hrd_guan = draw(10, 130);
  }
}

struct Scored {
  int item;
  int score;
};

void rollBoxOffer(HomeState& state, int p, RandomDraw draw) {
  // Seeds of score 0 leave five candidates to draw from even when the player holds little. The
  // array stays sorted from highest score to lowest.
  std::array<Scored, 5> best = {{{22, 0}, {16, 0}, {17, 0}, {18, 0}, {8, 0}}};
  for (int id = 0; id < state.WuPinNum; ++id) {
    const WuPinDATA& item = state.WP_DATA[id];
    if (item.count <= 1 || (item.type != "C" && item.type != "G" && item.type != "J" && item.type != "Z")) continue;
    const float score = item.count * static_cast<float>(item.price) * item.priceFactor;
    if (static_cast<float>(best[4].score) >= score) continue;
    best[4] = {id, static_cast<int>(score)};
    for (int k = 4; k > 0; --k) {
      if (best[k - 1].score < best[k].score) std::swap(best[k - 1], best[k]);
    }
  }
  JiShiExchange& box = state.market.js_sj[kBoxRow];
  const Scored& chosen = best[draw(0, 5)];
  const float chosenWorth = knownItem(state, chosen.item) ? worth(state.WP_DATA[chosen.item]) : 0;
  if (draw(0, 100) < 90 && chosenWorth > 0) {
    box.givenItem = chosen.item;
    // The dearer the item, the fewer are asked, and the total rises with progress: at progress 2
    // and a unit worth of 10, 200 / (0.7 * 10) gives 28.
    box.givenCount = static_cast<int>(200.0 / ((0.9 - 0.1 * p) * static_cast<double>(chosenWorth)));
  } else {
    box.givenItem = kMoneyItem;
    box.givenCount = 50;
  }
  if (state.market.hrd_guan > kHardBoxLevel) box.givenCount *= 3;
  const int a = box.givenCount;
  // Larger counts vary by about a fifth either way: 28 becomes 22.4 plus a draw of 0 to 10, so 22
  // to 32.
  if (a > 20) box.givenCount = static_cast<int>(a - 0.2 * a + draw(0, static_cast<int>(0.4 * a)));
  // Owning item 57 overrides the offer worked out above, the tripling included: the box then costs
  // one of it.
  if (state.WP_DATA[57].count > 0) {
    box.givenItem = 57;
    box.givenCount = 1;
  }
}

void writeStock(const HomeState& state) {
  for (int k = 0; k < kHires; ++k) state.save().setHire(k, state.market.js_rwid[k], state.market.js_rwjg[k]);
  for (int k = 0; k < kGoodsSlots; ++k) state.save().setGoods(k, state.market.js_wpid[k], state.market.js_wpjg[k]);
  for (int k = 0; k <= kBoxRow; ++k) state.save().setExchangeOffer(k, state.market.js_sj[k]);
  state.save().setPuzzleLevel(state.market.hrd_guan);
}

}  // namespace

void writeBuiltInTables(HomeState& state) {
  for (RenWuDATA& r : state.RW_DATA) r.js_weight = 0;
  for (const market_tables::Hire& h : market_tables::kHires) {
    RenWuDATA& r = state.RW_DATA[h.character];
    r.js_weight = h.weight;
    r.js_minJD = h.minJD;
    r.js_price = h.price;
  }
  for (WuPinDATA& item : state.WP_DATA) item.js_weight = 0;
  for (const market_tables::Good& g : market_tables::kGoods) {
    if (g.item >= static_cast<int>(state.WP_DATA.size())) continue;
    WuPinDATA& item = state.WP_DATA[g.item];
    item.js_weight = g.weight;
    item.js_minJD = g.minJD;
    item.js_priceLow = g.priceLow;
    item.js_priceHigh = g.priceHigh;
  }
}

// With weights 100 and 5 the draw runs from 0 to 104: 0 to 100 pick index 0, 101 to 104 index 1. A
// sum of 0 picks index 0.
int weightedPick(const std::vector<int>& weights, RandomDraw draw) {
  if (weights.empty()) return -1;
  int total = 0;
  for (int w : weights) total += w;
  const int r = total > 0 ? draw(0, total) : 0;
  int running = 0;
  for (size_t k = 0; k < weights.size(); ++k) {
    running += weights[k];
    if (running >= r) return static_cast<int>(k);
  }
  return -1;
}

void roll(HomeState& state, RandomDraw draw) {
  state.settings.Map_JD = state.save().mapProgress();
  const int p = state.settings.Map_JD;
  // The commas keep episode 15 from passing for episode 5. A weight of 0 bars the character from
  // rollHires.
  if (state.story.Over_JQ.find(",5,") == std::string::npos) state.RW_DATA[kEpisodeGate].js_weight = 0;
  rollHires(state, p, draw);
  rollGoods(state, p, draw);
  rollExchanges(state, p, draw);
  rollBoxLevel(state, p, draw);
  rollBoxOffer(state, p, draw);
  writeStock(state);
}

void dropUnknownEntries(HomeState& state) {
  for (int k = 0; k < kHires; ++k) {
    if (state.market.js_rwid[k] < -1 || state.market.js_rwid[k] >= state.RenWuNum) state.market.js_rwid[k] = -1;
  }
  for (int k = 0; k < kGoodsSlots; ++k) {
    if (!knownItem(state, state.market.js_wpid[k])) state.market.js_wpid[k] = -1;
  }
  for (JiShiExchange& e : state.market.js_sj) {
    // The box pays out money through rewardBox and is given no received item, so only its given
    // item is checked.
    const bool boxMoney = &e == &state.market.js_sj[kBoxRow];
    if (!knownItem(state, e.givenItem) || (!boxMoney && !knownItem(state, e.receivedItem))) e.givenItem = -1;
  }
}

float hireFactor(int reading) {
  if (reading == 5 || reading == 6) return 1.25f;
  if (reading == 12 || reading == 13) return 0.85f;
  return 1;
}

int restockPrice(int restocksThisHour) {
  if (restocksThisHour == 1) return 50;
  return restocksThisHour > 1 ? 100 : 10;
}

bool hire(HomeState& state, int slot, int price) {
  if (slot < 0 || slot >= kHires) return false;
  const int c = state.market.js_rwid[slot];
  if (c < 0 || c >= kRosterRecords || !pays(state, price)) return false;
  RenWuDATA& r = state.RW_DATA[c];
  r.obtained = 1;
  state.save().setCharacterObtained(c, true);
  // The starting level follows the map progress: progress 3 gives level 2, and 4 is the ceiling.
  r.level = std::min(state.settings.Map_JD - 1, 4);
  state.save().setCharacterLevel(c, r.level);
  state.market.js_rwid[slot] = -1;
  state.market.js_rwjg[slot] = -1;
  state.save().setHireId(slot, -1);
  return true;
}

bool buy(HomeState& state, int slot, int64_t units) {
  if (slot < 0 || slot >= kGoodsSlots || units < 1) return false;
  const int item = state.market.js_wpid[slot];
  // The cast comes before the multiplication, so a large number of units is multiplied in 64 bits.
  if (!knownItem(state, item) || !pays(state, static_cast<int64_t>(state.market.js_wpjg[slot]) * units)) return false;
  state.SetWuPins(item, units, "jishi");
  return true;
}

bool exchange(HomeState& state, int row) {
  if (row < 0 || row >= kExchangeSlots) return false;
  JiShiExchange& e = state.market.js_sj[row];
  if (e.soldOut || !knownItem(state, e.givenItem) || !knownItem(state, e.receivedItem)) return false;
  if (state.WP_DATA[e.givenItem].count < static_cast<float>(e.givenCount)) return false;
  state.SetWuPins(e.givenItem, -e.givenCount, "jishi");
  state.SetWuPins(e.receivedItem, e.receivedCount, "jishi");
  e.soldOut = true;
  state.save().setExchangeSoldOut(row);
  return true;
}

bool paidRestock(HomeState& state, int price, RandomDraw draw) {
  // Funds are tested first because roll replaces the stock and saves it, which a refusal
  // afterwards would not undo.
  if (money(state) < static_cast<float>(price)) return false;
  state.save().countRestock();
  roll(state, draw);
  state.SetWuPins(kMoneyItem, -price, "jishi");
  return true;
}

bool payForBox(HomeState& state) {
  const JiShiExchange& box = state.market.js_sj[kBoxRow];
  if (!knownItem(state, box.givenItem) || state.WP_DATA[box.givenItem].count < static_cast<float>(box.givenCount)) {
    return false;
  }
  state.SetWuPins(box.givenItem, -box.givenCount, "jishi");
  return true;
}

int rewardBox(HomeState& state, RandomDraw draw) {
  state.market.js_sj[kBoxRow].soldOut = true;
  state.save().setExchangeSoldOut(kBoxRow);
  state.market.babaohe = state.save().boxesSolved() + 1;
  state.save().setBoxesSolved(state.market.babaohe);
  const bool hard = state.market.hrd_guan > kHardBoxLevel;
  const int r = draw(0, 1000);
  int reward = 0;
  if (hard) {
    // A hard box pays 600 to 2999 in 110 of 1000 draws and 200 to 599 otherwise; an easier one
    // reaches its upper range in 60.
    reward = r < 110 ? draw(600, 3000) : draw(200, 600);
  } else {
    reward = r < 60 ? draw(300, 1000) : draw(120, 300);
  }
  if (state.divination.SuanGua_JieGuo == 11 || state.divination.SuanGua_JieGuo == 13) reward += draw(20, 100);
  // The smallest reward drawn above is 120, so at least 70 is left after this deduction.
  if (state.divination.SuanGua_JieGuo == 4 || state.divination.SuanGua_JieGuo == 6) reward -= 50;
  state.SetWuPins(kMoneyItem, reward, "jishi");
  return reward;
}

}  // namespace market
