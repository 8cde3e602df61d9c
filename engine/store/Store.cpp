#include "engine/store/Store.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NumberText.h"
#include "engine/io/Value.h"
#include "engine/store/StoreFile.h"
#include "engine/store/StoreText.h"
#include "engine/store/StoreWriter.h"

namespace engine {
namespace {

constexpr const char* kDefaultStore = "UserDefault";

struct OpenStore {
  StoreText entries;
  bool dirty = false;
  // The last write failed: the per-frame flush waits for the next change before trying again, so a
  // full disk costs one log line per change rather than one per frame; a wait for the writes (on
  // pause, at exit) tries it at once.
  bool writeFailed = false;
  // The file is there but could not be opened: it is never handed to the writer, so that nothing
  // is written over it.
  bool unopened = false;
};

struct StoreState {
  std::string folder;
  std::string selected = kDefaultStore;
  std::map<std::string, OpenStore, std::less<>> open;
  // The first store file of the folder that was there but could not be opened.
  std::string unopened;
};

StoreState& state() {
  static StoreState s;
  return s;
}

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string defaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return withSlash(data) + "gravelight/shared_prefs/";
  const char* home = std::getenv("HOME");
  return withSlash(home && *home ? home : ".") + ".local/share/gravelight/shared_prefs/";
}

std::string previousPathOf(const std::string& path) {
  return path + ".prev";
}

// The file's entries, or what is wrong with it.
struct ReadFile {
  std::string text;
  StoreFileContent content;
  int openError = 0;  // the file is there, but opening or reading it failed
};
ReadFile readFile(const std::string& path) {
  ReadFile file;
  if (!Files::isRegularFile(path)) {
    file.content.problem = "not a regular file";
    return file;
  }
  std::optional<std::string> text = Files::readText(path, file.openError);
  if (!text) {
    file.content.problem = file.openError != 0 ? std::strerror(file.openError) : "the file cannot be read";
  } else if (text->empty()) {
    file.content.problem = "the file is empty";
  } else {
    file.content = parseStoreFile(*text);
    file.text = std::move(*text);
  }
  return file;
}

void logRepeatedKeys(const std::string& path, const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  logOnce(LogLevel::Warning, "store-repeated:" + path,
          "store %s holds %zu repeated keys (first \"%s\"); the last of each is used", path.c_str(), keys.size(),
          keys.front().c_str());
}

// A store whose file is gone (deleted by hand, or by a cleaner) but whose previous version is whole
// is read from that version, which is written back as the store's file: nothing it replaces is lost.
void readPreviousOfMissing(const std::string& path, OpenStore& store, StoreFileState& file) {
  const std::string previous = previousPathOf(path);
  if (!Files::exists(previous)) return;
  ReadFile kept = readFile(previous);
  if (!kept.content.problem.empty()) return;
  store.entries = StoreText(std::move(kept.content.entries));
  file.lastGood = std::move(kept.text);
  file.lastGoodKept = true;
  store.dirty = true;
  log(LogLevel::Warning, "store %s is missing; its previous version %s is read and written back", path.c_str(),
      previous.c_str());
}

// A file that is there but cannot be opened (its permissions, a failing disk) is no damage: it
// may hold the whole save. It is left as it is, nothing is written over it while the store is open,
// and the player is told; its previous version, when whole, is read meanwhile.
void readUnopened(const std::string& path, int error, OpenStore& store) {
  store.unopened = true;
  if (state().unopened.empty()) state().unopened = path;
  ReadFile kept = readFile(previousPathOf(path));
  const bool previous = kept.content.problem.empty();
  if (previous) store.entries = StoreText(std::move(kept.content.entries));
  logOnce(LogLevel::Error, "store-unopened:" + path,
          "store %s cannot be read (%s); it is left as it is and nothing is written over it until the game starts "
          "again%s",
          path.c_str(), std::strerror(error), previous ? "; its previous version is read meanwhile" : "");
}

// The values the damaged file holds but cannot read, from its previous version where that reads
// them; returns how many.
size_t takePreviousValues(StoreFileContent& damaged, const StoreEntries& previous) {
  size_t taken = 0;
  for (const std::string& key : damaged.unreadableKeys) {
    auto older = previous.find(key);
    if (older != previous.end() && damaged.entries.try_emplace(key, older->second).second) ++taken;
  }
  return taken;
}

// Reads a store's file, or its previous version when it is damaged, into `store`; what the file
// holds goes to `file` for the writer.
void read(const std::string& path, OpenStore& store, StoreFileState& file) {
  if (!Files::exists(path)) {
    readPreviousOfMissing(path, store, file);
    return;
  }
  ReadFile main = readFile(path);
  if (main.openError == ENOENT) {  // gone since it was seen
    readPreviousOfMissing(path, store, file);
    return;
  }
  if (main.openError != 0) {
    readUnopened(path, main.openError, store);
    return;
  }
  if (main.content.problem.empty()) {
    store.entries = StoreText(std::move(main.content.entries));
    file.lastGood = std::move(main.text);
    logRepeatedKeys(path, main.content.repeatedKeys);
    return;
  }
  file.damaged = true;
  // The previous version is read only when it holds more than the damaged file: a store cut short
  // early, not one that lost a single unreadable entry and keeps every newer value.
  const size_t mainHolds = main.content.entries.size() + main.content.unreadableEntries;
  const std::string previous = previousPathOf(path);
  ReadFile kept = readFile(previous);
  if (kept.content.problem.empty() && kept.content.entries.size() > mainHolds) {
    store.entries = StoreText(std::move(kept.content.entries));
    file.lastGood = std::move(kept.text);
    file.lastGoodKept = true;
    logOnce(LogLevel::Warning, "store-damaged:" + path,
            "store %s is damaged (%s); it is kept and its previous version %s is read", path.c_str(),
            main.content.problem.c_str(), previous.c_str());
    return;
  }
  const size_t taken = takePreviousValues(main.content, kept.content.entries);
  const bool empty = main.content.entries.empty();
  store.entries = StoreText(std::move(main.content.entries));
  logOnce(LogLevel::Warning, "store-damaged:" + path, "store %s is damaged (%s); it is kept and read as %s%s",
          path.c_str(), main.content.problem.c_str(), empty ? "empty" : "far as it could be read",
          taken > 0 ? format(", with %zu values it cannot read taken from %s", taken, previous.c_str()).c_str() : "");
}

OpenStore load(const std::string& name) {
  OpenStore store;
  StoreFileState file;
  read(Store::filePathFor(name), store, file);
  StoreWriter::instance().track(name, std::move(file));
  return store;
}

OpenStore& selectedStore() {
  StoreState& s = state();
  auto found = s.open.find(s.selected);
  if (found == s.open.end()) found = s.open.emplace(s.selected, load(s.selected)).first;
  return found->second;
}

// Hands the store's text to the writer; a failure comes back through noteFailedWrites().
void write(const std::string& name, OpenStore& store) {
  if (store.unopened) return;
  StoreWriter::instance().write(name, Store::filePathFor(name), store.entries.text());
  store.dirty = false;
  store.writeFailed = false;
}

// A store whose newest text could not be written stays changed, and waits for its next change
// (or the close) before it is tried again.
void noteFailedWrites() {
  StoreState& s = state();
  for (const std::string& name : StoreWriter::instance().takeFailures()) {
    auto found = s.open.find(name);
    if (found == s.open.end() || found->second.dirty) continue;
    found->second.dirty = true;
    found->second.writeFailed = true;
  }
}

void writeChanged(bool retryFailed) {
  noteFailedWrites();
  // A write that reached the disk since the failures says the disk may take them now.
  retryFailed = retryFailed || StoreWriter::instance().lastWriteWorked();
  for (auto& [name, store] : state().open)
    if (store.dirty && (retryFailed || !store.writeFailed)) write(name, store);
}

void markChanged(OpenStore& store) {
  store.dirty = true;
  store.writeFailed = false;
}

void put(const std::string& key, StoreEntry entry) {
  OpenStore& store = selectedStore();
  if (store.entries.put(key, std::move(entry))) markChanged(store);
}

const StoreEntry* lookUp(const std::string& key) {
  return selectedStore().entries.find(key);
}

StoreEntry whole(StoreEntry::Kind kind, int64_t v) {
  StoreEntry entry;
  entry.kind = kind;
  entry.integer = v;
  return entry;
}

// The conversions between types are the value type's.
Value valueOf(const StoreEntry& entry) {
  switch (entry.kind) {
    case StoreEntry::Kind::String:
      return Value(entry.text);
    case StoreEntry::Kind::Float:
      return Value(entry.number);
    case StoreEntry::Kind::Boolean:
      return Value(entry.integer != 0);
    case StoreEntry::Kind::Int:
    case StoreEntry::Kind::Long:
      return Value(entry.integer);
    case StoreEntry::Kind::StringSet:
    case StoreEntry::Kind::Null:
      break;
  }
  return Value();
}

}  // namespace

Store& Store::select() {
  return select(kDefaultStore);
}

Store& Store::select(const std::string& name) {
  state().selected = name;
  return current();
}

NamedStore Store::named() {
  return NamedStore(kDefaultStore);
}

NamedStore Store::named(const std::string& name) {
  return NamedStore(name);
}

template <class Use>
auto NamedStore::use(Use&& work) const {
  const std::string before = state().selected;
  state().selected = storeName;
  struct Reselect {
    const std::string& name;
    ~Reselect() { state().selected = name; }
  } reselect{before};
  return work(Store::current());
}

int NamedStore::getInt(const std::string& key, int def) const {
  return use([&](Store& s) { return s.getInt(key, def); });
}
int64_t NamedStore::getInt64(const std::string& key, int64_t def) const {
  return use([&](Store& s) { return s.getInt64(key, def); });
}
float NamedStore::getFloat(const std::string& key, float def) const {
  return use([&](Store& s) { return s.getFloat(key, def); });
}
double NamedStore::getDouble(const std::string& key, double def) const {
  return use([&](Store& s) { return s.getDouble(key, def); });
}
bool NamedStore::getBool(const std::string& key, bool def) const {
  return use([&](Store& s) { return s.getBool(key, def); });
}
std::string NamedStore::getString(const std::string& key, const std::string& def) const {
  return use([&](Store& s) { return s.getString(key, def); });
}
void NamedStore::setInt(const std::string& key, int v) const {
  use([&](Store& s) { s.setInt(key, v); });
}
void NamedStore::setInt64(const std::string& key, int64_t v) const {
  use([&](Store& s) { s.setInt64(key, v); });
}
void NamedStore::setFloat(const std::string& key, float v) const {
  use([&](Store& s) { s.setFloat(key, v); });
}
void NamedStore::setDouble(const std::string& key, double v) const {
  use([&](Store& s) { s.setDouble(key, v); });
}
void NamedStore::setBool(const std::string& key, bool v) const {
  use([&](Store& s) { s.setBool(key, v); });
}
void NamedStore::setString(const std::string& key, const std::string& v) const {
  use([&](Store& s) { s.setString(key, v); });
}
bool NamedStore::hasKey(const std::string& key) const {
  return use([&](Store& s) { return s.hasKey(key); });
}
void NamedStore::removeKey(const std::string& key) const {
  use([&](Store& s) { s.removeKey(key); });
}
void NamedStore::flush() const {
  use([](Store& s) { s.flush(); });
}

Store& Store::current() {
  static Store accessor;
  return accessor;
}

const std::string& Store::selectedName() const {
  return state().selected;
}

int Store::getInt(const std::string& key, int def) {
  const StoreEntry* entry = lookUp(key);
  return entry ? valueOf(*entry).asInt(def) : def;
}

int64_t Store::getInt64(const std::string& key, int64_t def) {
  const StoreEntry* entry = lookUp(key);
  return entry ? valueOf(*entry).asInt64(def) : def;
}

float Store::getFloat(const std::string& key, float def) {
  const StoreEntry* entry = lookUp(key);
  return entry ? valueOf(*entry).asFloat(def) : def;
}

double Store::getDouble(const std::string& key, double def) {
  const StoreEntry* entry = lookUp(key);
  return entry ? valueOf(*entry).asDouble(def) : def;
}

bool Store::getBool(const std::string& key, bool def) {
  const StoreEntry* entry = lookUp(key);
  return entry ? valueOf(*entry).asBool(def) : def;
}

std::string Store::getString(const std::string& key, const std::string& def) {
  const StoreEntry* entry = lookUp(key);
  if (!entry) return def;
  if (entry->kind == StoreEntry::Kind::String) return entry->text;
  // As the float it is ("0.1"), not as the double it widens to.
  if (entry->kind == StoreEntry::Kind::Float) return formatNumber(entry->number);
  return valueOf(*entry).asString(def);
}

void Store::setInt(const std::string& key, int v) {
  put(key, whole(StoreEntry::Kind::Int, v));
}

void Store::setInt64(const std::string& key, int64_t v) {
  const bool fits = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
  put(key, whole(fits ? StoreEntry::Kind::Int : StoreEntry::Kind::Long, v));
}

void Store::setFloat(const std::string& key, float v) {
  StoreEntry entry;
  entry.kind = StoreEntry::Kind::Float;
  entry.number = v;
  put(key, std::move(entry));
}

void Store::setDouble(const std::string& key, double v) {
  float narrow = narrowToFloat(v);
  if (static_cast<double>(narrow) == v || std::isnan(v)) {
    setFloat(key, narrow);
    return;
  }
  setString(key, formatNumber(v));
}

void Store::setBool(const std::string& key, bool v) {
  put(key, whole(StoreEntry::Kind::Boolean, v ? 1 : 0));
}

void Store::setString(const std::string& key, const std::string& v) {
  StoreEntry entry;
  entry.text = v;
  put(key, std::move(entry));
}

bool Store::hasKey(const std::string& key) {
  return lookUp(key) != nullptr;
}

void Store::removeKey(const std::string& key) {
  OpenStore& store = selectedStore();
  if (store.entries.remove(key)) markChanged(store);
}

void Store::flush() {
  noteFailedWrites();
  StoreState& s = state();
  auto found = s.open.find(s.selected);
  if (found != s.open.end() && found->second.dirty) write(found->first, found->second);
}

void Store::flushAll() {
  writeChanged(false);
}

bool Store::waitForWrites() {
  // The app may be killed after this: every store is tried once more, a failed one too, as the
  // disk may have room again.
  StoreWriter& writer = StoreWriter::instance();
  writeChanged(false);
  writer.drain();
  writeChanged(true);
  writer.drain();
  noteFailedWrites();
  bool written = true;
  for (const auto& [name, store] : state().open) {
    if (!store.dirty || !(store.writeFailed || store.unopened)) continue;
    log(LogLevel::Error, "store %s could not be written: its latest changes are not on disk", name.c_str());
    written = false;
  }
  return written;
}

StoreTrouble Store::trouble() {
  if (!state().unopened.empty()) return {StoreTrouble::Kind::CannotRead, state().unopened};
  if (StoreWriter::instance().storesUnwritten()) return {StoreTrouble::Kind::CannotWrite, folder()};
  return {};
}

void Store::setFolder(const std::string& folder) {
  closeAll();
  state().folder = withSlash(folder);
  state().unopened.clear();
  StoreWriter::instance().takeFolder(Store::folder());
}

const std::string& Store::folder() {
  StoreState& s = state();
  if (s.folder.empty()) s.folder = defaultFolder();
  return s.folder;
}

std::string Store::filePathFor(const std::string& storeName) {
  return folder() + storeName + ".xml";
}

void Store::closeAll() {
  StoreWriter::instance().drain();
  writeChanged(true);
  StoreWriter::instance().forgetAll();
  state().open.clear();
}

}  // namespace engine
