/*
 * Fills the home's state from three sources: the asset dictionaries (the load methods), the stored
 * values read through HomeSave (the restore methods) and the fixed tables of home_tables. The
 * order matters: loadItems sets WuPinNum and replaces the item rows, so restoreItemLists must come
 * after it, and restoreMarket needs the restored counts. Stored item lists are checked entry by
 * entry, and a list with a bounded entry is written back. Missing lists get their first-start
 * text.
 */
#include "home/HomeState.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/story/StoryRunner.h"

namespace {

// Names longer than the field are cut to 49 bytes.
void copyName(std::array<char, kNameBytes>& field, const std::string& text, int c) {
  // The field is cleared first and its last byte is never copied over, so the name stays
  // terminated at any length. The cut counts bytes and can split a multi-byte character.
  field.fill(0);
  if (text.size() >= kNameBytes) {
    engine::log(engine::LogLevel::Warning, "home: the name of character %d is cut to %d bytes", c, kNameBytes - 1);
  }
  std::memcpy(field.data(), text.data(), std::min(text.size(), static_cast<size_t>(kNameBytes - 1)));
}

// Entry k of the key table fills entry k of the array, so both must keep the same order. The
// element type picks the float or the whole-number read at compile time.
template <size_t N, typename T>
void fillAttributes(std::array<T, N>& into, const std::array<const char*, N>& keys, const engine::Value::Map& file,
                    int c) {
  for (size_t k = 0; k < N; ++k) {
    const std::string key = engine::format("%s%d", keys[k], c);
    if constexpr (std::is_same_v<T, float>) {
      into[k] = file.at(key).asFloat();
    } else {
      into[k] = file.at(key).asInt();
    }
  }
}

// A stored per-item list: its key and the field its entries fill (the counts are decimals).
struct ItemList {
  const char* key;
  // Null for the count list, so isCount must be tested before this pointer is used.
  int WuPinDATA::*intField;
  bool isCount;
};

// The entries of one stored list kept to the stored counts, with one log line for each cause.
class ListBounds {
 public:
  BoundedNumber bound(const std::string& entry, int id) {
    // An empty entry is 0, as the lists are written; text that is no number is not.
    char* end = nullptr;
    // The conversion stops at the first character that does not fit: "12abc" gives 12, while "abc"
    // leaves end at the start and counts as no number.
    const double stored = entry.empty() ? 0 : std::strtod(entry.c_str(), &end);
    const bool number = entry.empty() || end != entry.c_str();
    const BoundedNumber bounded =
        boundStoredNumber(number ? stored : std::numeric_limits<double>::quiet_NaN(), kStoredCounts, 0);
    // The cause serves as the index, so causes_ needs a place for each one. report() skips place
    // 0, that of entries within bounds.
    Cause& cause = causes_[static_cast<size_t>(bounded.cause)];
    // The count is tested before it grows, so only the first item of each cause is kept for the
    // log.
    if (cause.entries++ == 0) cause.firstId = id;
    return bounded;
  }
  // Logs each cause found; true when an entry was bounded, so the list is written back.
  bool report(const char* key) const {
    bool bounded = false;
    for (size_t c = 1; c < causes_.size(); ++c) {
      if (causes_[c].entries == 0) continue;
      bounded = true;
      engine::log(engine::LogLevel::Warning,
                  "home: %d entries of %s are %s (the first for item %d); they are bounded and written back",
                  causes_[c].entries, key, storedCauseText(static_cast<StoredCause>(c), kStoredCounts).c_str(),
                  causes_[c].firstId);
    }
    return bounded;
  }

 private:
  struct Cause {
    int entries = 0;
    int firstId = 0;
  };
  std::array<Cause, 4> causes_{};
};

bool startsAtLevelTen(int id) {
  return id == 180 || id == 183 || id == 184 || id == 189 || id == 190 || id == 191 || id == 198;
}

// Each item's value is followed by a comma, the form restoreItemLists splits: three rows of
// "WP_Sum" give "0.0,0.0,0.0,". Only "WP_LV" uses the level-ten items.
std::string firstStartList(const char* key, int rows) {
  std::string text;
  const bool levels = std::strcmp(key, "WP_LV") == 0;
  const bool counts = std::strcmp(key, "WP_Sum") == 0;
  for (int id = 0; id < rows; ++id) text += counts ? "0.0," : (levels && startsAtLevelTen(id) ? "10," : "0,");
  return text;
}

}  // namespace

HomeState::HomeState() : HomeState(HomeSave::game()) {}

// Keeps the address of the save, which must outlive this object. The item rows exist from the
// start, so count() can be called before any table is loaded.
HomeState::HomeState(HomeSave& save) : WP_DATA(kHomeItemRows), saved(&save) {}

void HomeState::loadMerchantLines(const engine::Value::Map& file) {
  for (int n = 0; n <= 48; ++n) merchants.shangjia_text[n] = file.at(engine::format("a%d", n)).asString();
}

// Clears the table first, so a second load leaves no old rows behind. Kept rows are packed from
// index 0, since row advances only when one is stored.
void HomeState::loadYields(const engine::Value::Map& file) {
  sites.TS_ShouHuo.fill(TanSuoShouHuo{});
  size_t row = 0;
  int badYields = 0;
  for (const auto& entry : file) {
    // Tested before anything is written, so row never indexes past the table.
    if (row == sites.TS_ShouHuo.size()) {
      engine::log(engine::LogLevel::Warning, "home: qzr/tansuo.xml holds more than %zu yields; the rest are left out",
                  sites.TS_ShouHuo.size());
      break;
    }
    if (entry.second.type() != engine::Value::Type::Dictionary) continue;
    const engine::Value::Map& yield = entry.second.asMap();
    const TanSuoShouHuo read{yield.at("id").asInt(), yield.at("tansuoid").asInt(), yield.at("min").asInt(),
                             yield.at("max").asInt(), yield.at("jilv").asFloat()};
    // Expedition yields: a row naming no item or no site is left out.
    if (read.id < 0 || read.id >= kHomeItemRows || read.site < 0 || read.site >= kSites) {
      ++badYields;
      continue;
    }
    sites.TS_ShouHuo[row++] = read;
  }
  if (badYields > 0) {
    engine::log(engine::LogLevel::Warning, "home: %d rows of qzr/tansuo.xml name no item or site; left out", badYields);
  }
}

// A row's position in the table is its item id. A short table leaves the remaining ids as they
// were, and rows beyond kHomeItemCount are ignored.
void HomeState::loadItems(const std::vector<WuPinDATA>& rows) {
  WuPinNum = kHomeItemCount;
  if (static_cast<int>(rows.size()) < WuPinNum) {
    engine::log(engine::LogLevel::Warning, "home: the item table holds %zu rows of %d; the rest stay empty",
                rows.size(), WuPinNum);
  }
  for (int id = 0; id < WuPinNum && id < static_cast<int>(rows.size()); ++id) {
    WP_DATA[id] = rows[id];
    WP_DATA[id].js_weight = 0;
  }
  merchants.SH_WP.assign(static_cast<size_t>(WuPinNum), JiaoYiDATA{-1, 0});
}

// Each character's values are found by a key with its number at the end, such as "aa3", "ab3" and
// "ac3" for character 3.
void HomeState::loadRoster(const engine::Value::Map& file) {
  for (int c = 0; c < kRosterCount; ++c) {
    RenWuDATA& r = RW_DATA[c];
    copyName(r.name, file.at(engine::format("aa%d", c)).asString(), c);
    copyName(r.name2, file.at(engine::format("ab%d", c)).asString(), c);
    r.description = file.at(engine::format("ac%d", c)).asString();
    fillAttributes(r.attributes.base, home_tables::kBaseKeys, file, c);
    fillAttributes(r.attributes.materials, home_tables::kMaterialKeys, file, c);
    fillAttributes(r.attributes.factors, home_tables::kFactorKeys, file, c);
    fillAttributes(r.attributes.values, home_tables::kValueKeys, file, c);
    fillAttributes(r.attributes.extras, home_tables::kExtraKeys, file, c);
    fillAttributes(r.attributes.extraFactors, home_tables::kExtraFactorKeys, file, c);
  }
}

void HomeState::restoreSites() {
  for (int n = 0; n < kSites; ++n) {
    sites.TS_Map[n] = save().siteMap(n);
    sites.TS_JinDu[n] = save().siteProgress(n);
    sites.TS_RenShu[n] = static_cast<float>(save().siteStrength(n));
    sites.TS_gongju[n] = static_cast<float>(save().siteToolPower(n));
  }
  story.Over_JQ = finishedEpisodes(save().finishedEpisodes());
  for (int s = 0; s < kToolSlots; ++s) {
    for (int n = 0; n < kSites; ++n) {
      sites.TS_WP[n][s].secondsLeft = static_cast<float>(save().toolSeconds(n, s));
    }
  }
}

// Runs after loadItems, which sets WuPinNum; with 0 items the loops would restore nothing and a
// missing list would be stored empty.
void HomeState::restoreItemLists() {
  static const ItemList kLists[] = {{"WP_Sum", nullptr, true},
                                    {"WP_NJ", &WuPinDATA::durability, false},
                                    {"WP_LV", &WuPinDATA::level, false},
                                    {"WP_EXP", &WuPinDATA::exp, false}};
  for (const ItemList& list : kLists) {
    std::string text = save().itemList(list.key);
    if (text == "no") {
      text = firstStartList(list.key, WuPinNum);
      save().setItemList(list.key, text);
    }
    const std::vector<std::string> entries = splitText(text, ",");
    // A stored list ends with "," and so gives one empty entry past its items.
    if (static_cast<int>(entries.size()) < WuPinNum + 1) {
      engine::logOnce(engine::LogLevel::Warning, list.key, "home: %s holds %zu of %d items; the rest read 0", list.key,
                      entries.empty() ? 0 : entries.size() - 1, WuPinNum);
    }
    ListBounds bounds;
    for (int id = 0; id < WuPinNum && id < static_cast<int>(entries.size()); ++id) {
      const BoundedNumber number = bounds.bound(entries[id], id);
      if (list.isCount) {
        // A count within bounds keeps its fraction, as the counts are decimals.
        WP_DATA[id].count = number.cause == StoredCause::None ? static_cast<float>(std::atof(entries[id].c_str()))
                                                              : static_cast<float>(number.value);
      } else {
        WP_DATA[id].*list.intField = static_cast<int>(number.value);
      }
    }
    // Written back only after the whole list is read, because the new text is built from the
    // fields of all items.
    if (bounds.report(list.key)) {
      if (list.isCount) {
        saveCounts();
      } else if (list.intField == &WuPinDATA::durability) {
        saveDurabilities();
      } else {
        std::string written;
        for (int id = 0; id < WuPinNum; ++id) written += std::to_string(WP_DATA[id].*list.intField) + ",";
        save().setItemList(list.key, written);
      }
    }
  }
  // Item 198 has level 10 whatever its list held. This comes after the write-back, so the stored
  // text is not changed by it.
  WP_DATA[198].level = 10;
}

// Runs over all kRosterRecords, while loadRoster fills only the first kRosterCount.
void HomeState::restoreRoster() {
  RenWuNum = kRosterCount;
  for (int c = 0; c < kRosterRecords; ++c) {
    RenWuDATA& r = RW_DATA[c];
    r.walkLock = false;
    r.TanSuo_ID = save().characterSite(c);
    // A stationed character gets 6 for both place and post, any other 0: site 2 gives 6, -1 gives
    // 0.
    r.place = r.post = r.TanSuo_ID != -1 ? 6 : 0;
    r.level = save().characterLevel(c);
    r.obtained = save().characterObtained(c);
    r.position = {0, 0};
  }
  for (int f = 1; f <= kFacilities; ++f) workshop.ZZ_job[f] = ZZ_Job{};
}

void HomeState::restoreMarket() {
  for (int k = 0; k < 2; ++k) {
    market.js_rwid[k] = save().hireId(k);
    // Uses the id read just above, since it decides which prices are accepted.
    market.js_rwjg[k] = save().hirePrice(k, market.js_rwid[k]);
  }
  for (int k = 0; k < 10; ++k) {
    market.js_wpid[k] = save().goodsId(k);
    market.js_wpjg[k] = save().goodsPrice(k, market.js_wpid[k]);
  }
  for (int k = 0; k < 5; ++k) market.js_sj[k] = save().exchange(k);
  market.hrd_guan = save().puzzleLevel();
  RW_order = home_tables::kListingOrder;
  // Takes the restored count of item 70, so restoreItemLists must have run. The fraction is
  // dropped: 3.7 gives 3.
  descent.XiaMu_RenShu = static_cast<int>(WP_DATA[70].count);
  signIn.QD_JiangLi = home_tables::kSignInRewards;
  signIn.XHQD_JiangLi = home_tables::kCyclicSignInRewards;
}

void HomeState::buildFixedTables() {
  RW_Path = home_tables::walkRoutes();
  // Must follow the assignment above: on an empty map the brackets would add a blank route 1040
  // and give its length.
  RW_PathLen = RW_Path[1040].seconds;
  LF_Path1 = home_tables::merchantArrival();
  LF_Path2 = home_tables::merchantLeaving();
  for (int c = 0; c < kRosterCount; ++c) RW_DATA[c].model = home_tables::characterModel(c);
  for (int v = 1; v <= 6; ++v) LF_DATA[v].model = home_tables::visitorModel(v);
  for (int p = 0; p < static_cast<int>(merchants.JY_WuPinLie.size()); ++p)
    merchants.JY_WuPinLie[p] = home_tables::kMerchantStock[p];
  home_tables::fillLevelUpMaterials(SJ_CaiLiao);
}

// An id outside the table, such as the -1 of an empty slot, counts as 0 instead of reading past
// the rows.
float HomeState::count(int id) const {
  return id >= 0 && id < kHomeItemRows ? WP_DATA[id].count : 0.0f;
}
