#pragma once

#include <array>

// The market's built-in tables: hires, goods, the exchange rows and their target lists.
namespace market_tables {

struct Hire {
  int character;
  int weight;
  int minJD;
  int price;
};
extern const std::array<Hire, 31> kHires;

struct Good {
  int item;
  int weight;
  int minJD;
  int priceLow;
  int priceHigh;
};
extern const std::array<Good, 32> kGoods;

inline constexpr int kExchangeRows = 300;
inline constexpr int kFirstList = 10001;
inline constexpr int kLists = 20;
inline constexpr int kListEntries = 10;

// One exchange source row; item -1 an empty row, never offered.
struct ExchangeRow {
  int item = -1;
  int least = 0;
  int most = 0;
  int weight = 0;
  int progress = 0;  // offered only at exactly this map progress
  int list = 0;      // target list 10001 to 10020
};
const std::array<ExchangeRow, kExchangeRows>& exchangeRows();

struct ListEntry {
  int item = -1;
  int weight = 0;
};
using TargetList = std::array<ListEntry, kListEntries>;
// Target list 10001 to 10020; empty past the twelfth.
const TargetList& targetList(int number);

}  // namespace market_tables
