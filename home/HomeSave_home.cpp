/*
 * Gives each stored value of the home a named reader and writer, so that keys, ranges and
 * fallbacks stand in one place. Values of a site, slot or character get their key from a small
 * builder or an inline format, and reader and writer must form the same key. Many readers name a
 * range and a fallback, while the writers pass their argument on without a range. Some values go
 * through the TanSuo calls and the others through the default ones, so both sides of a key must
 * stay with the same kind.
 */
#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "home/HomeRecords.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/HomeTables.h"

namespace {

// The deepest floor of the fifth map reached so far: its thirty levels.
constexpr StoredRange kFifthMapFloors{0, 30};

// The number follows the name directly: "TS_Map" and site 3 give "TS_Map3".
std::string siteKey(const char* name, int site) {
  return engine::format("%s%d", name, site);
}

// Site first, slot second: site 2 and slot 1 give "TS_2_WPs_1". Swapping them would read another
// tool's time.
std::string toolKey(int site, int slot) {
  return engine::format("TS_%d_WPs_%d", site, slot);
}

// The number stands in the middle: character 12 and "DengJi" give "RW_12_DengJi".
std::string characterKey(int character, const char* name) {
  return engine::format("RW_%d_%s", character, name);
}

// An empty slot keeps -1 for its id and price; an offer is never free, nor does it pay.
constexpr StoredRange kItemIds{-1, kHomeItemRows - 1};
constexpr StoredRange kOfferCounts{-1, kMaxStoredCount};

}  // namespace

// No range is named here, unlike for the site's other values, so the result is not known to lie
// within a table.
int HomeSave::siteMap(int site) const {
  return firstStartInt(siteKey("TS_Map", site), 0);
}

void HomeSave::setSiteMap(int site, int map) const {
  setDefaultInt(siteKey("TS_Map", site), map);
}

int HomeSave::siteProgress(int site) const {
  return boundedFirstStartTanSuoInt(siteKey("TS_JinDu", site), kStoredSeconds, 0);
}

void HomeSave::setSiteProgress(int site, int seconds) const {
  setTanSuoInt(siteKey("TS_JinDu", site), seconds);
}

// The strength is stored as a whole number, although HomeState::restoreSites holds it as a float.
// A fraction does not survive a save.
int HomeSave::siteStrength(int site) const {
  return boundedFirstStartTanSuoInt(siteKey("TS_RenShu", site), kStoredCounts, 0);
}

void HomeSave::setSiteStrength(int site, int strength) const {
  setTanSuoInt(siteKey("TS_RenShu", site), strength);
}

int HomeSave::siteToolPower(int site) const {
  return boundedFirstStartTanSuoInt(siteKey("TS_gongju", site), kStoredCounts, 0);
}

void HomeSave::setSiteToolPower(int site, int power) const {
  setTanSuoInt(siteKey("TS_gongju", site), power);
}

int HomeSave::toolSeconds(int site, int slot) const {
  return boundedDefaultInt(toolKey(site, slot), kStoredSeconds);
}

void HomeSave::setToolSeconds(int site, int slot, int seconds) const {
  setDefaultInt(toolKey(site, slot), seconds);
}

bool HomeSave::toolTipShown() const {
  return defaultInt("TanSuo_tishi", 0) != 0;
}

void HomeSave::markToolTipShown() const {
  setDefaultInt("TanSuo_tishi", 1);
}

// -1 stands for no site, and HomeState::restoreRoster tests for it. The range ends at kSites - 1,
// the last index of the site arrays.
int HomeSave::characterSite(int character) const {
  return boundedFirstStartInt(characterKey(character, "TanSuo_ID"), {-1, kSites - 1}, -1);
}

void HomeSave::setCharacterSite(int character, int site) const {
  setDefaultInt(characterKey(character, "TanSuo_ID"), site);
}

int HomeSave::characterLevel(int character) const {
  return boundedFirstStartInt(characterKey(character, "DengJi"), {0, kTopLevel}, 0);
}

void HomeSave::setCharacterLevel(int character, int level) const {
  setDefaultInt(characterKey(character, "DengJi"), level);
}

int HomeSave::characterObtained(int character) const {
  return boundedFirstStartInt(characterKey(character, "DeDao"), {0, 1}, 0);
}

void HomeSave::setCharacterObtained(int character, bool obtained) const {
  setDefaultInt(characterKey(character, "DeDao"), obtained ? 1 : 0);
}

// "no" marks a list that was never written. HomeState::restoreItemLists compares against this very
// word before it writes the first list, so the two must change together.
std::string HomeSave::itemList(const std::string& list) const {
  return defaultString(list, "no");
}

void HomeSave::setItemList(const std::string& list, const std::string& text) const {
  setDefaultString(list, text);
}

int HomeSave::hireId(int slot) const {
  return boundedDefaultInt(engine::format("js_rwid_%d", slot), {-1, kRosterRecords - 1}, -1);
}

// The range depends on the id, so hireId must be read first. An empty slot (id -1) may hold the
// price -1, while a slot with a character is held to the stored counts.
int HomeSave::hirePrice(int slot, int id) const {
  return boundedDefaultInt(engine::format("js_rwjg_%d", slot), id < 0 ? kOfferCounts : kStoredCounts, -1);
}

void HomeSave::setHire(int slot, int id, int price) const {
  setHireId(slot, id);
  setDefaultInt(engine::format("js_rwjg_%d", slot), price);
}

// Changes the id alone and leaves the price of the slot stored. After an id of -1 the old price
// can still be read, because kOfferCounts reaches up to kMaxStoredCount.
void HomeSave::setHireId(int slot, int id) const {
  setDefaultInt(engine::format("js_rwid_%d", slot), id);
}

int HomeSave::goodsId(int slot) const {
  return boundedDefaultInt(engine::format("js_wpid_%d", slot), kItemIds, -1);
}

// As with hirePrice, the id decides the range. A slot with an item starts at 1, so a stored price
// of 0 is out of range there but within it for an empty slot.
int HomeSave::goodsPrice(int slot, int id) const {
  return boundedDefaultInt(engine::format("js_wpjg_%d", slot), id < 0 ? kOfferCounts : StoredRange{1, kMaxStoredCount},
                           -1);
}

void HomeSave::setGoods(int slot, int id, int price) const {
  setDefaultInt(engine::format("js_wpid_%d", slot), id);
  setDefaultInt(engine::format("js_wpjg_%d", slot), price);
}

// Collects one slot from five keys. An offer that was never stored comes back with -1 in its four
// numbers and not sold out.
JiShiExchange HomeSave::exchange(int slot) const {
  JiShiExchange e;
  // The "js_sjx" keys hold the given side and the "js_sjs" keys the received side. They differ by
  // one letter, and setExchangeOffer must pair them the same way.
  e.givenItem = boundedDefaultInt(engine::format("js_sjxid_%d", slot), kItemIds, -1);
  e.givenCount = boundedDefaultInt(engine::format("js_sjxs_%d", slot), kOfferCounts, -1);
  e.receivedItem = boundedDefaultInt(engine::format("js_sjsid_%d", slot), kItemIds, -1);
  e.receivedCount = boundedDefaultInt(engine::format("js_sjss_%d", slot), kOfferCounts, -1);
  e.soldOut = defaultBool(engine::format("js_over_%d", slot), false);
  return e;
}

void HomeSave::setExchangeOffer(int slot, const JiShiExchange& offer) const {
  setDefaultInt(engine::format("js_sjxid_%d", slot), offer.givenItem);
  setDefaultInt(engine::format("js_sjxs_%d", slot), offer.givenCount);
  setDefaultInt(engine::format("js_sjsid_%d", slot), offer.receivedItem);
  setDefaultInt(engine::format("js_sjss_%d", slot), offer.receivedCount);
  // A new offer reopens the slot, whatever offer.soldOut says; otherwise the mark of the previous
  // offer would stay on it.
  setDefaultBool(engine::format("js_over_%d", slot), false);
}

// Sets only the mark, so the items and counts of the offer can still be read.
void HomeSave::setExchangeSoldOut(int slot) const {
  setDefaultBool(engine::format("js_over_%d", slot), true);
}

int HomeSave::puzzleLevel() const {
  return boundedDefaultInt("hrd_guan", kStoredCounts, 0);
}

void HomeSave::setPuzzleLevel(int level) const {
  setDefaultInt("hrd_guan", level);
}

// The range stops one below the maximum, so a caller that adds one box stays within
// kMaxStoredCount.
int HomeSave::boxesSolved() const {
  return boundedDefaultInt("babaohe", {0, kMaxStoredCount - 1});
}

void HomeSave::setBoxesSolved(int boxes) const {
  setDefaultInt("babaohe", boxes);
}

// -1 is both the lowest value and the fallback, which keeps a clock that was never stored apart
// from one that stands at 0.
int HomeSave::marketClock() const {
  return boundedTanSuoInt("JiShi_time", {-1, kMaxStoredSeconds}, -1);
}

void HomeSave::setMarketClock(int seconds) const {
  setTanSuoInt("JiShi_time", seconds);
}

int HomeSave::restocks() const {
  return tanSuoInt("shuaxin_cishu", 0);
}

void HomeSave::setRestocks(int count) const {
  setTanSuoInt("shuaxin_cishu", count);
}

// Reads the count again with a range instead of through restocks(), which names none. The upper
// end leaves room for the 1 added, so the sum cannot pass kMaxStoredCount.
void HomeSave::countRestock() const {
  setRestocks(boundedTanSuoInt("shuaxin_cishu", {0, kMaxStoredCount - 1}) + 1);
}

int HomeSave::reading() const {
  return boundedDefaultInt(shared_keys::kGuaxiang, kStoredReadings, 0);
}

void HomeSave::setReading(int reading) const {
  setDefaultInt(shared_keys::kGuaxiang, reading);
}

// Negative seconds are within the range. The upper end is the length of a fresh reading: 7199 /
// 900 + 1 gives band 8 in suanguaTimeBand, whereas 7200 would give 9.
int HomeSave::readingSeconds() const {
  return boundedTanSuoInt("suangua_time", {-kMaxStoredSeconds, kReadingSeconds}, 0);
}

void HomeSave::setReadingSeconds(int seconds) const {
  setTanSuoInt("suangua_time", seconds);
}

std::string HomeSave::finishedEpisodes() const {
  return defaultString("Over_JQ");
}

void HomeSave::setFinishedEpisodes(const std::string& episodes) const {
  setDefaultString("Over_JQ", episodes);
}

int HomeSave::songStage() const {
  return defaultInt("JQ_Song", 0);
}

void HomeSave::setSongStage(int stage) const {
  setDefaultInt("JQ_Song", stage);
}

void HomeSave::setPendingEpisode(int episode) const {
  setDefaultInt(shared_keys::kJuQingID, episode);
}

bool HomeSave::buttonRevealed(const std::string& name) const {
  return defaultInt("home_" + name + "_ok", 0) != 0;
}

void HomeSave::revealButton(const std::string& name) const {
  setDefaultInt("home_" + name + "_ok", 1);
}

std::string HomeSave::carriedItems() const {
  return defaultString(shared_keys::kWPList);
}

void HomeSave::setCarriedItems(const std::string& pairs) const {
  setDefaultString(shared_keys::kWPList, pairs);
}

// Among the writers here only setDeparture changes this key. setCarriedItems leaves it alone, so
// the list outlasts the carried one.
std::string HomeSave::lastCarriedItems() const {
  return defaultString("WP_List_last");
}

std::string HomeSave::artefacts() const {
  return defaultString(shared_keys::kSQList);
}

void HomeSave::setDescentArtefacts(const std::string& list) const {
  setDefaultString(shared_keys::kSQList, list);
  setDefaultBool("sq_fuhuo", true);
}

std::string HomeSave::lastParty() const {
  return defaultString("RW_List_last");
}

// The second copy is the one lastParty reads, so it stays when the shared list is changed
// elsewhere.
void HomeSave::setParty(const std::string& party) const {
  setDefaultString(shared_keys::kRWList, party);
  setDefaultString("RW_List_last", party);
}

int HomeSave::carriedMoney() const {
  return boundedDefaultInt(shared_keys::kQian, {-1, kMaxStoredCount}, -1);
}

void HomeSave::setCarriedMoney(int money) const {
  setDefaultInt(shared_keys::kQian, money);
}

void HomeSave::setDeparture(const std::string& items, const std::string& mapName) const {
  // The three keys start out equal; setCarriedItems later changes only the first of them.
  for (const char* key : {shared_keys::kWPList, "WP_List_last", "WP_List_old"}) setDefaultString(key, items);
  setDefaultString(shared_keys::kCurrentMapName, mapName);
  setDefaultString("last_map_name", mapName);
  // Only a departure for "map2" resets this switch; for other maps it keeps its value.
  if (mapName == "map2") setDefaultString("map2_switch_anmen_xiaoge", "");
  // Counts this departure. The value read ends one below the maximum, so adding 1 stays within
  // kMaxStoredCount.
  setDefaultInt("XM_num", boundedDefaultInt("XM_num", {0, kMaxStoredCount - 1}) + 1);
}

int HomeSave::mapExploration(int map) const {
  return boundedDefaultInt(engine::format("map%d_exploration", map), kStoredPercent, 0);
}

std::string HomeSave::boughtMaps() const {
  return defaultString(shared_keys::kMapBuy, "!!!");
}

int HomeSave::fifthMapFloor() const {
  return boundedDefaultInt(shared_keys::kMap5MaxLevel, kFifthMapFloors, 0);
}

// Missing progress reads 1, not 0 as for most numbers here.
int HomeSave::mapProgress() const {
  return boundedDefaultInt(shared_keys::kMapJD, kStoredMapProgress, 1);
}

bool HomeSave::battleDead() const {
  return defaultBool(shared_keys::kBattleDead);
}

std::string HomeSave::lastMapName() const {
  return defaultString("last_map_name");
}

void HomeSave::clearLoadingFailures() const {
  setDefaultInt(shared_keys::kMapLoadingFailed, 0);
}

std::string HomeSave::mapSwitch(const std::string& key, const std::string& fallback) const {
  return defaultString(key, fallback);
}

void HomeSave::setSwitch(const std::string& key, const std::string& value) const {
  setDefaultString(key, value);
}

void HomeSave::setFacilityLevel(int facility, int level) const {
  setDefaultInt(engine::format("SheShi_dengji%d", facility), level);
}

// A guide that was never stored reads 1, so a 0 is found only after it was written.
int HomeSave::facilityGuide(const std::string& key) const {
  return defaultInt(key, 1);
}

void HomeSave::setFacilityGuide(const std::string& key, int mark) const {
  setDefaultInt(key, mark);
}

// The mark is stored as a float and cut to a whole number on reading: 1.5 reads as 1. It must be
// read with the float call, as setRecipeMark writes it with one.
int HomeSave::recipeMark(int recipe) const {
  return static_cast<int>(boundedDefaultFloat(engine::format("ZhiZao_OK_%d", recipe), {0, 2}, 0));
}

void HomeSave::setRecipeMark(int recipe, float mark) const {
  setDefaultFloat(engine::format("ZhiZao_OK_%d", recipe), mark);
}
