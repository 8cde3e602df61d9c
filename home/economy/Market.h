#pragma once

#include <cstdint>
#include <vector>

#include "home/HomeState.h"

// The market's rules on the home state: its built-in tables, the hourly roll and what the panel
// sells. Money is item 61; every payment and grant is booked under "jishi".
namespace market {

inline constexpr int kBoxRow = 4;
inline constexpr int kHardBoxLevel = 130;
inline constexpr int kRestockSeconds = 3600;

// The hire fields of the roster and the goods fields of the items, as the tables give them.
void writeBuiltInTables(HomeState& state);

// Index of the weighted pick among `weights` (table order): the first whose running total
// reaches a draw of 0 to the sum - 1; -1 with no candidate.
int weightedPick(const std::vector<int>& weights, RandomDraw draw);

// A new stock: hires, goods, exchanges, the box's level and offer; every key written.
void roll(HomeState& state, RandomDraw draw);

// Stored stock entries that name no character or item count as unset.
void dropUnknownEntries(HomeState& state);

// The hire price factor of a divination reading.
float hireFactor(int reading);
// The price of the next paid restock: 10, 50, then 100 within one hour.
int restockPrice(int restocksThisHour);

// The panel's deals: each is refused, changing nothing, when the player cannot pay.
bool hire(HomeState& state, int slot, int price);
bool buy(HomeState& state, int slot, int64_t units);
bool exchange(HomeState& state, int row);
bool paidRestock(HomeState& state, int price, RandomDraw draw);

// The treasure box: the payment before the puzzle, and a solved box's reward (money granted,
// "js_over_4" and "babaohe" written); the reward is returned.
bool payForBox(HomeState& state);
int rewardBox(HomeState& state, RandomDraw draw);

}  // namespace market
