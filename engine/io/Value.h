#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value;

// A dictionary that keeps its entries in the order they were read, so that every run over the
// same data visits them alike. Lookups take the first entry of a key; a large dictionary finds it
// through a hash index of entry numbers rather than a pass over the entries.
class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = std::vector<Entry>::const_iterator;

  ValueMap() = default;
  ValueMap(std::initializer_list<Entry> entries);

  // Null when the key is missing.
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  bool contains(std::string_view key) const;
  // A null value when the key is missing.
  const Value& at(std::string_view key) const;

  // Replaces the first entry of the key, or appends one.
  void set(std::string key, Value value);
  // Appends even when the key is there already (readers keep the file's entries as they are).
  void append(std::string key, Value value);
  void reserve(size_t entries);

  size_t size() const;
  bool empty() const;
  const_iterator begin() const;
  const_iterator end() const;

  bool operator==(const ValueMap& other) const;

 private:
  // Small dictionaries are searched in order, which is quicker than hashing.
  static constexpr size_t kIndexedFrom = 16;
  size_t slotFor(std::string_view key) const;
  // Enters the entry into the index unless an earlier entry has its key.
  void indexEntry(size_t entry);
  void rebuildIndex();

  std::vector<Entry> entries_;
  // Open addressing over entry numbers plus one (0: a free slot); empty while the map is small.
  std::vector<uint32_t> slots_;
};

// One value of a property list or a data file: null, boolean, integer, real number, string,
// array or ordered dictionary. The typed readers never fail: a value of another type converts
// where that makes sense (level files keep numbers as strings) and gives the default otherwise.
class Value {
 public:
  enum class Type { Null, Boolean, Integer, Real, String, Array, Dictionary };
  using Vector = std::vector<Value>;
  using Map = ValueMap;

  Value() = default;
  Value(bool v) : data_(v) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T v) : data_(static_cast<int64_t>(v)) {}
  Value(double v) : data_(v) {}
  Value(float v) : data_(double{v}) {}
  Value(std::string v) : data_(std::move(v)) {}
  Value(std::string_view v) : data_(std::string(v)) {}
  Value(const char* v) : data_(std::string(v)) {}
  Value(Vector v) : data_(std::move(v)) {}
  Value(Map v) : data_(std::move(v)) {}

  Type type() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return type() == Type::Null; }

  bool asBool(bool def = false) const;
  int asInt(int def = 0) const;
  int64_t asInt64(int64_t def = 0) const;
  float asFloat(float def = 0) const;
  double asDouble(double def = 0) const;
  std::string asString(const std::string& def = "") const;
  // An empty array or dictionary when the value is of another type.
  const Vector& asVector() const;
  const Map& asMap() const;
  // Moves the dictionary out, leaving null; an empty dictionary when the value holds none.
  Map takeMap();

  // Dictionary entry or array element; a null value when missing or of another type.
  const Value& operator[](std::string_view key) const { return asMap().at(key); }
  const Value& operator[](size_t index) const;

  bool operator==(const Value& other) const { return data_ == other.data_; }

  static const Value& null();

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Vector, Map> data_;
};

// Defined here, where Value is complete.
inline bool ValueMap::contains(std::string_view key) const {
  return find(key) != nullptr;
}
inline size_t ValueMap::size() const {
  return entries_.size();
}
inline void ValueMap::reserve(size_t entries) {
  entries_.reserve(entries);
}
inline bool ValueMap::empty() const {
  return entries_.empty();
}
inline ValueMap::const_iterator ValueMap::begin() const {
  return entries_.begin();
}
inline ValueMap::const_iterator ValueMap::end() const {
  return entries_.end();
}

}  // namespace engine
