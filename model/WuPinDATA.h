#pragma once

#include <array>
#include <string>

// One visiting merchant kind's columns of an item.
struct WuPinMerchant {
  bool soldBy = false;
  int stockMin = 0;  // of the first group, for type "L" items: the view background kind
  int stockMax = 0;
  int stockChance = 0;
  float factor = 0;  // this merchant's price factor
};

// One item as the item screen, the home base and the map's bag hand it around; the item id is
// its index in the table.
struct WuPinDATA {
  float count = 0;
  int durability = 0;
  int level = 0;  // artefacts: 0 to 10
  int exp = 0;    // artefacts: toward the next level
  int toolTime = 0;
  std::array<int, 20> siteEfficiency{};
  std::string key;  // also the picture, "prop/" + key + ".png"
  std::string name;
  std::string description;
  std::string type;  // one letter; "S" artefacts, "L" items with a view
  int unitsPerStack = 0;
  int weight = 0;
  int price = 0;  // also the experience one piece gives an artefact
  float priceFactor = 0;
  std::array<WuPinMerchant, 3> merchant{};
  std::string longText;  // for artefacts, the effect with one "#" where the bonus goes
  bool column24 = false;
  std::array<int, 5> columns25{};
  std::string infoText;
  std::array<int, 5> columns31{};
  int luck = 0;  // one piece's luck when fed to an artefact
  // The market's goods roll (set by the home's tables, never read from the item file).
  int js_weight = 0;
  int js_minJD = 0;
  int js_priceLow = 0;
  int js_priceHigh = 0;
  bool js_picked = false;

  int viewKind() const { return merchant[0].stockMin; }

  bool operator==(const WuPinDATA&) const = default;
};
