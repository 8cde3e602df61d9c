/*
 * Keeps values in a map of store name to key to value, behind the same interface the home's save
 * code is given. Setters write straight into the nested map, and getters go through one lookup
 * that yields null for a missing store or key, which selects the caller's fallback. A shelf binds
 * one store name and forwards to these methods, so a test and the save built on the same stores
 * see each other's writes at once.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/io/Value.h"
#include "home/HomeSave.h"

namespace testing_support {

// The home's stores held in memory, so a test builds the home's state without a store folder and
// reads back what it wrote. Reads convert between types with the value type, as the engine's stores
// do; a float read as text may show more digits than the engine's shortest form.
class MemoryStores final : public HomeStores {
 public:
  static constexpr const char* kDefault = "UserDefault";

  bool hasKey(const std::string& store, const std::string& key) override { return find(store, key) != nullptr; }
  // The fallback serves twice: it is returned when the key is missing, and handed to the
  // conversion when a value is there.
  int getInt(const std::string& store, const std::string& key, int fallback) override {
    const engine::Value* value = find(store, key);
    return value ? value->asInt(fallback) : fallback;
  }
  double getDouble(const std::string& store, const std::string& key, double fallback) override {
    const engine::Value* value = find(store, key);
    return value ? value->asDouble(fallback) : fallback;
  }
  bool getBool(const std::string& store, const std::string& key, bool fallback) override {
    const engine::Value* value = find(store, key);
    return value ? value->asBool(fallback) : fallback;
  }
  std::string getString(const std::string& store, const std::string& key, const std::string& fallback) override {
    const engine::Value* value = find(store, key);
    return value ? value->asString(fallback) : fallback;
  }
  // Creates the store on its first write and replaces an earlier value under the key, whatever its
  // type.
  void setInt(const std::string& store, const std::string& key, int value) override { stores[store][key] = value; }
  void setInt64(const std::string& store, const std::string& key, int64_t value) override {
    stores[store][key] = value;
  }
  void setFloat(const std::string& store, const std::string& key, float value) override { stores[store][key] = value; }
  void setDouble(const std::string& store, const std::string& key, double value) override {
    stores[store][key] = value;
  }
  void setBool(const std::string& store, const std::string& key, bool value) override { stores[store][key] = value; }
  void setString(const std::string& store, const std::string& key, const std::string& value) override {
    stores[store][key] = value;
  }
  // Removing from an unknown store leaves an empty store behind, but hasKey still answers false
  // for it.
  void removeKey(const std::string& store, const std::string& key) override { stores[store].erase(key); }

  // One store, read and written as a test reads and writes an engine store.
  class Shelf {
   public:
    // Holds a reference to the stores, so a shelf must not outlive them. Its setters can be const
    // because they change the stores, not the shelf.
    Shelf(MemoryStores& stores, std::string name) : stores(stores), name(std::move(name)) {}
    bool hasKey(const std::string& key) const { return stores.hasKey(name, key); }
    int getInt(const std::string& key, int fallback = 0) const { return stores.getInt(name, key, fallback); }
    double getDouble(const std::string& key, double fallback = 0) const {
      return stores.getDouble(name, key, fallback);
    }
    // The interface reads no floats, so this goes through double; the fallback survives the
    // widening and narrowing unchanged.
    float getFloat(const std::string& key, float fallback = 0) const {
      return static_cast<float>(stores.getDouble(name, key, fallback));
    }
    bool getBool(const std::string& key, bool fallback = false) const { return stores.getBool(name, key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback = "") const {
      return stores.getString(name, key, fallback);
    }
    void setInt(const std::string& key, int value) const { stores.setInt(name, key, value); }
    void setFloat(const std::string& key, float value) const { stores.setFloat(name, key, value); }
    void setBool(const std::string& key, bool value) const { stores.setBool(name, key, value); }
    void setString(const std::string& key, const std::string& value) const { stores.setString(name, key, value); }

   private:
    MemoryStores& stores;
    std::string name;
  };
  Shelf shelf(const std::string& name = kDefault) { return Shelf(*this, name); }

  std::map<std::string, std::map<std::string, engine::Value>> stores;

 private:
  // Uses find rather than operator[], so a read never creates a store or key. The pointer leads
  // into the map and stays good until that entry is removed.
  const engine::Value* find(const std::string& store, const std::string& key) const {
    const auto shelf = stores.find(store);
    if (shelf == stores.end()) return nullptr;
    const auto entry = shelf->second.find(key);
    return entry == shelf->second.end() ? nullptr : &entry->second;
  }
};

// A home's save on stores in memory.
struct MemorySave {
  // Must stay declared before the save: members are built in this order and destroyed in reverse,
  // so the stores exist for the save's whole life.
  MemoryStores stores;
  HomeSave save{stores};
};

}  // namespace testing_support
