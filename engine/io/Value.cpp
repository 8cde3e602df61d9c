/*
 * Implements the ordered dictionary and the converting readers of Value. ValueMap keeps its
 * entries in a vector and, from 16 entries on, a hash table of their positions; lookups go through
 * find, which picks the table or a pass over the entries. The readers of Value switch on the
 * stored type and hand text to the NumberText parsers, falling back to the caller's default.
 */
#include "engine/io/Value.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/io/NumberText.h"

namespace engine {
namespace {

int clampToInt(int64_t v) {
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// Only a is folded to lower case, so b must be given in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) append(entry.first, entry.second);
}

// Gives the slot that holds the key's entry, or the free slot where it would go. The mask needs a
// power-of-two table, and the loop needs at least one free slot to end on a missing key.
size_t ValueMap::slotFor(std::string_view key) const {
  const size_t mask = slots_.size() - 1;
  size_t slot = std::hash<std::string_view>{}(key)&mask;
  while (slots_[slot] != 0 && entries_[slots_[slot] - 1].first != key) slot = (slot + 1) & mask;
  return slot;
}

const Value* ValueMap::find(std::string_view key) const {
  if (!slots_.empty()) {
    // Slots hold the entry number plus one, so 0 means the key is missing and 1 is entry 0.
    const uint32_t found = slots_[slotFor(key)];
    return found ? &entries_[found - 1].second : nullptr;
  }
  for (const Entry& entry : entries_)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

Value* ValueMap::find(std::string_view key) {
  // Casting const away is allowed because this overload runs only on a map that is not const.
  return const_cast<Value*>(std::as_const(*this).find(key));
}

const Value& ValueMap::at(std::string_view key) const {
  const Value* found = find(key);
  return found ? *found : Value::null();
}

void ValueMap::set(std::string key, Value value) {
  // Replacing keeps the entry's place in the order.
  if (Value* found = find(key)) {
    *found = std::move(value);
    return;
  }
  append(std::move(key), std::move(value));
}

void ValueMap::append(std::string key, Value value) {
  entries_.emplace_back(std::move(key), std::move(value));
  // Kept at most half full, so that a search meets a free slot soon.
  if (entries_.size() >= kIndexedFrom && entries_.size() * 2 > slots_.size())
    rebuildIndex();
  else if (!slots_.empty())
    indexEntry(entries_.size() - 1);
}

void ValueMap::indexEntry(size_t entry) {
  const size_t slot = slotFor(entries_[entry].first);
  // A taken slot means an earlier entry has the same key. Leaving it makes lookups agree with the
  // pass over small maps, which also stops at the first.
  if (slots_[slot] == 0) slots_[slot] = static_cast<uint32_t>(entry + 1);
}

void ValueMap::rebuildIndex() {
  // The 16th entry makes 64 slots, which serve up to 32 entries; the 33rd needs 132 and so gets
  // 256.
  size_t size = 64;
  while (size < entries_.size() * 4) size *= 2;
  slots_.assign(size, 0);
  // Entered in order, so the first of several equal keys takes the slot.
  for (size_t entry = 0; entry < entries_.size(); ++entry) indexEntry(entry);
}

bool ValueMap::operator==(const ValueMap& other) const {
  // Order counts: the same pairs in another order compare unequal. The index follows from the
  // entries and needs no comparing.
  return entries_ == other.entries_;
}

const Value& Value::null() {
  // One shared object, so references to it stay valid after the call.
  static const Value empty;
  return empty;
}

bool Value::asBool(bool def) const {
  switch (type()) {
    case Type::Boolean:
      return std::get<bool>(data_);
    case Type::Integer:
      return std::get<int64_t>(data_) != 0;
    case Type::Real:
      return std::get<double>(data_) != 0;
    case Type::String: {
      const std::string& text = std::get<std::string>(data_);
      if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes")) return true;
      if (equalsIgnoringCase(text, "false") || equalsIgnoringCase(text, "no")) return false;
      // Text that is none of the words counts by its leading number: "0.5" is true, "0" is false,
      // and "on" gives the default.
      if (auto number = parseLeadingNumber(text)) return *number != 0;
      return def;
    }
    default:
      return def;
  }
}

int64_t Value::asInt64(int64_t def) const {
  switch (type()) {
    case Type::Boolean:
      return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
      return std::get<int64_t>(data_);
    case Type::Real:
      return truncateToInteger(std::get<double>(data_)).value_or(def);
    case Type::String:
      return parseLeadingInteger(std::get<std::string>(data_)).value_or(def);
    default:
      return def;
  }
}

int Value::asInt(int def) const {
  // The cases where asInt64 would use its own default of 0 are settled first, so that def is
  // returned instead.
  if (type() == Type::Null || type() == Type::Array || type() == Type::Dictionary) return def;
  if (type() == Type::String && !parseLeadingInteger(std::get<std::string>(data_))) return def;
  if (type() == Type::Real && std::isnan(std::get<double>(data_))) return def;
  // An integer of 3000000000 comes out as 2147483647 rather than wrapping.
  return clampToInt(asInt64());
}

double Value::asDouble(double def) const {
  switch (type()) {
    case Type::Boolean:
      return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
      return static_cast<double>(std::get<int64_t>(data_));
    case Type::Real:
      return std::get<double>(data_);
    case Type::String:
      return parseLeadingNumber(std::get<std::string>(data_)).value_or(def);
    default:
      return def;
  }
}

float Value::asFloat(float def) const {
  if (type() == Type::Null || type() == Type::Array || type() == Type::Dictionary) return def;
  if (type() == Type::String && !parseLeadingNumber(std::get<std::string>(data_))) return def;
  // A stored NaN stays NaN here, whereas asInt turns it into the default.
  return narrowToFloat(asDouble());
}

std::string Value::asString(const std::string& def) const {
  switch (type()) {
    case Type::Boolean:
      return std::get<bool>(data_) ? "true" : "false";
    case Type::Integer:
      return std::to_string(std::get<int64_t>(data_));
    case Type::Real:
      return formatNumber(std::get<double>(data_));
    case Type::String:
      return std::get<std::string>(data_);
    default:
      return def;
  }
}

const Value::Vector& Value::asVector() const {
  // Lives as long as the program, so the returned reference is valid even when no array is held.
  static const Vector empty;
  const Vector* vector = std::get_if<Vector>(&data_);
  return vector ? *vector : empty;
}

const Value::Map& Value::asMap() const {
  static const Map empty;
  const Map* map = std::get_if<Map>(&data_);
  return map ? *map : empty;
}

Value::Map Value::takeMap() {
  Map* map = std::get_if<Map>(&data_);
  if (!map) return {};
  Map taken = std::move(*map);
  // A moved-from variant would still report a dictionary, so it is set to null explicitly.
  data_ = std::monostate();
  return taken;
}

const Value& Value::operator[](size_t index) const {
  const Vector& vector = asVector();
  return index < vector.size() ? vector[index] : null();
}

}  // namespace engine
