#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class NamedStore;

// What keeps the stores from the disk, for the player to be told.
struct StoreTrouble {
  enum class Kind {
    None,
    // A store file is there but cannot be opened: nothing is written over it until the next start.
    CannotRead,
    // The newest changes of a store could not be written (a full disk, a folder that cannot be
    // written or is gone).
    CannotWrite,
  };
  Kind kind = Kind::None;
  std::string where;  // the file that cannot be read, or the folder that cannot be written
  bool operator==(const StoreTrouble&) const = default;
};

// The game's key-value stores. Every get and set goes to the store selected last; the plain
// select() picks the default store "UserDefault". A store named N is the file N + ".xml" in the
// preference folder, in the phone's preference format (see StoreFile.h), so saves move between a
// phone and the desktop.
//
// Sets only mark the store changed; flushAll() hands the changed stores to the store writer (at
// every frame end), which writes each on its own thread with an atomic replace that first keeps the
// version it replaces as "<file>.prev" (see StoreWriter.h); the text is joined from lines kept for
// each entry (see StoreText.h). waitForWrites() also waits until they are on disk: on pause and at
// exit. A missing file reads as empty, or as its "<file>.prev" when that is whole, which is then
// written back as the file (with one log line). A damaged one (not XML, cut short, not a regular
// file) is logged once and read as far as it goes: every whole entry before the damage, with the
// values it cannot read taken from "<file>.prev" where that reads them; "<file>.prev" is read
// instead only when it is whole and holds more. The damaged file is left alone until something is
// set, and then moved aside to "<file>.damaged" before the new file is written. A file that is
// there but cannot be opened is no damage: it is never written over while its store is open (its
// "<file>.prev", when whole, is read meanwhile), and trouble() names it. Text that is not valid
// UTF-8 is written with U+FFFD for each bad byte. Entries the game does not use (string sets,
// nulls) are kept as they are.
//
// Doubles are written as <float> entries when a float holds them exactly, and otherwise as a
// <string> with the shortest text that reads back as the same double, so no precision is lost.
// Reads convert between types: an int read as a float, a numeric string read as an int, and so on;
// anything that does not convert gives the default.
//
// Main thread only.
class Store {
 public:
  static Store& select();
  static Store& select(const std::string& name);
  // A handle on the store of that name (the default store without one): see NamedStore.
  static NamedStore named();
  static NamedStore named(const std::string& name);
  static Store& current();
  const std::string& selectedName() const;

  int getInt(const std::string& key, int def = 0);
  int64_t getInt64(const std::string& key, int64_t def = 0);
  float getFloat(const std::string& key, float def = 0);
  double getDouble(const std::string& key, double def = 0);
  bool getBool(const std::string& key, bool def = false);
  std::string getString(const std::string& key, const std::string& def = "");

  void setInt(const std::string& key, int v);
  // An <int> entry when 32 bits hold the value, so a value that always fitted is written as it
  // always was; a <long> entry beyond (seconds past 2038, say).
  void setInt64(const std::string& key, int64_t v);
  void setFloat(const std::string& key, float v);
  void setDouble(const std::string& key, double v);
  void setBool(const std::string& key, bool v);
  void setString(const std::string& key, const std::string& v);

  bool hasKey(const std::string& key);
  void removeKey(const std::string& key);

  // Hands the selected store to the writer if it changed; returns at once.
  void flush();
  static void flushAll();
  // flushAll(), then waits until every store handed over is on disk; a store whose write failed is
  // tried once more (the disk may have room again), and one that still fails is logged. False when
  // some store's changes are not on disk.
  static bool waitForWrites();
  // What keeps the stores from the disk now, if anything; a file that cannot be read comes first.
  // Both last until the folder is set again, a write that fails until the store is written.
  static StoreTrouble trouble();

  // The preference folder (ends with "/"); by default $XDG_DATA_HOME/gravelight/shared_prefs/.
  // Changing it writes and closes the open stores first, waiting for the writes.
  static void setFolder(const std::string& folder);
  static const std::string& folder();
  static std::string filePathFor(const std::string& storeName);
  // Writes the changed stores, waits for the writes and forgets them all, so the next use reads
  // the files again.
  static void closeAll();

 private:
  Store() = default;
};

// A store named where it is used. Each call selects the store, does its work there and selects
// again the store that was selected before, so a handle kept across other calls still reads its
// own store and no call leaves another store selected.
class NamedStore {
 public:
  explicit NamedStore(std::string name) : storeName(std::move(name)) {}
  const std::string& name() const { return storeName; }
  int getInt(const std::string& key, int def = 0) const;
  int64_t getInt64(const std::string& key, int64_t def = 0) const;
  float getFloat(const std::string& key, float def = 0) const;
  double getDouble(const std::string& key, double def = 0) const;
  bool getBool(const std::string& key, bool def = false) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int v) const;
  void setInt64(const std::string& key, int64_t v) const;
  void setFloat(const std::string& key, float v) const;
  void setDouble(const std::string& key, double v) const;
  void setBool(const std::string& key, bool v) const;
  void setString(const std::string& key, const std::string& v) const;
  bool hasKey(const std::string& key) const;
  void removeKey(const std::string& key) const;
  void flush() const;

 private:
  template <class Use>
  auto use(Use&& work) const;

  std::string storeName;
};

}  // namespace engine
