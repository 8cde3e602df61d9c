/*
 * Checks the Value type and its ordered dictionary: lookup with repeated keys, conversion between
 * types, defaults and moving a map out. A conversion that has no sensible result gives the
 * caller's default, so the tests pass defaults that differ from a real result where the two could
 * be confused. Numbers too large for an int are held at its limits instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/io/Value.h"

namespace {

using engine::Value;

TEST(Value, DictionaryKeepsOrderAndFirstEntryOfAKeyWins) {
  Value::Map map;
  map.append("zeta", 1);
  map.append("alpha", 2);
  // append adds an entry even when the key is there already, so the order list shows zeta twice.
  map.append("zeta", 3);
  map.append("mid", 4);
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "zeta", "mid"}));
  EXPECT_EQ(map.at("zeta").asInt(), 1);
  // set changes the first entry in place and the size stays 4; for a new key it adds an entry at
  // the end.
  map.set("zeta", 9);
  EXPECT_EQ(map.at("zeta").asInt(), 9);
  EXPECT_EQ(map.size(), 4u);
  map.set("new", 5);
  EXPECT_EQ(map.size(), 5u);
  EXPECT_TRUE(map.at("missing").isNull());
}

// A large dictionary finds keys through its index: the first entry of a key still wins, whether
// the repeat comes while the map is small or after it has grown, and a copy finds the same.
TEST(Value, LargeDictionaryKeepsOrderAndFirstEntryOfAKeyWins) {
  Value::Map map;
  for (int i = 0; i < 5000; ++i) {
    map.append("k" + std::to_string(i), i);
    // The repeats carry -1, so a lookup that finds the later entry is seen at once: i = 14 adds k7
    // again after k7 was stored as 7.
    if (i % 7 == 0) map.append("k" + std::to_string(i / 2), -1);  // a repeat of an earlier key
  }
  EXPECT_EQ(map.begin()->first, "k0");
  // i = 0 repeats its own key, so the entries begin k0, k0, k1.
  EXPECT_EQ((map.begin() + 2)->first, "k1");
  // The keys lie early and late in the map, so entries added before and after it grew are both
  // looked up.
  for (int i : {0, 1, 15, 16, 17, 63, 64, 1000, 4999}) EXPECT_EQ(map.at("k" + std::to_string(i)).asInt(), i) << i;
  map.set("k10", 99);
  map.set("fresh", 7);
  // The copy is taken after both set calls, so it must find the changed entry as well as the new
  // one.
  const Value::Map copy = map;
  EXPECT_EQ(copy.at("k10").asInt(), 99);
  EXPECT_EQ(copy.at("fresh").asInt(), 7);
  EXPECT_EQ((copy.end() - 1)->first, "fresh");
  EXPECT_TRUE(copy.at("k5000").isNull());
  EXPECT_EQ(copy, map);
}

TEST(Value, NumbersReadFromStrings) {
  // The numeric conversions are called with -1 as default, so -1 in a row means that the text does
  // not start with a number. The words true and false are such rows, yet they still read as
  // booleans.
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
    bool asBool;
  };
  // Level files keep every number as a string; a prefix reads as the C conversions would.
  const Case cases[] = {
      {"12", 12, 12, true},
      {" -7", -7, -7, true},
      {"+5", 5, 5, true},
      {"3.75", 3, 3.75f, true},
      {"-2.5", -2, -2.5f, true},
      {".5", 0, 0.5f, true},
      {"0", 0, 0, false},
      {"1e3", 1000, 1000, true},
      {"12px", 12, 12, true},
      {"true", -1, -1, true},
      {"false", -1, -1, false},
      {"", -1, -1, false},
      {"abc", -1, -1, false},
      {"99999999999", std::numeric_limits<int>::max(), 1e11f, true},
      {"-99999999999", std::numeric_limits<int>::min(), -1e11f, true},
  };
  for (const Case& c : cases) {
    Value v(c.text);
    EXPECT_EQ(v.asInt(-1), c.asInt) << c.text;
    EXPECT_FLOAT_EQ(v.asFloat(-1), c.asFloat) << c.text;
    EXPECT_EQ(v.asBool(false), c.asBool) << c.text;
    EXPECT_EQ(v.asString(), c.text);
  }
}

TEST(Value, ConversionsBetweenScalarTypes) {
  EXPECT_EQ(Value(2.9).asInt(), 2);
  EXPECT_EQ(Value(-2.9).asInt(), -2);
  // A real too large for an int gives the limit, not the default.
  EXPECT_EQ(Value(1e30).asInt(), std::numeric_limits<int>::max());
  // A NaN has no nearest limit, so here the default is returned.
  EXPECT_EQ(Value(std::nan("")).asInt(7), 7);
  // 2^40 does not fit an int and is held at the limit, while asInt64 on the next line gives it
  // whole.
  EXPECT_EQ(Value(int64_t{1} << 40).asInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(Value(int64_t{1} << 40).asInt64(), int64_t{1} << 40);
  EXPECT_EQ(Value(true).asInt(), 1);
  EXPECT_EQ(Value(true).type(), Value::Type::Boolean);
  EXPECT_EQ(Value(size_t{5}).asInt(), 5);
  EXPECT_EQ(Value(-3LL).type(), Value::Type::Integer);
  EXPECT_FLOAT_EQ(Value(3).asFloat(), 3.0f);
  // Going to float does not clamp: a double beyond its range becomes infinity.
  EXPECT_TRUE(std::isinf(Value(1e300).asFloat()));
  EXPECT_EQ(Value(3).asString(), "3");
  EXPECT_EQ(Value(0.1).asString(), "0.1");
  EXPECT_EQ(Value(false).asString(), "false");
  EXPECT_TRUE(Value(2).asBool());
  // With true as default, false can only come from the value 0.0 itself.
  EXPECT_FALSE(Value(0.0).asBool(true));
}

TEST(Value, MismatchedTypesGiveTheDefault) {
  Value dictionary(Value::Map{{"a", 1}});
  Value array(Value::Vector{1, 2});
  // Pointers let the loop take the shared null value and the two locals without copying them.
  for (const Value* v : std::initializer_list<const Value*>{&dictionary, &array, &Value::null()}) {
    EXPECT_EQ(v->asInt(-3), -3);
    EXPECT_EQ(v->asFloat(-3), -3);
    EXPECT_EQ(v->asDouble(-3), -3);
    EXPECT_TRUE(v->asBool(true));
    EXPECT_EQ(v->asString("d"), "d");
  }
  EXPECT_TRUE(array.asMap().empty());
  EXPECT_TRUE(dictionary.asVector().empty());
  EXPECT_TRUE(Value(5).asMap().empty());
  // An index past the end gives null, and so does a text key on an array, so chained lookups need
  // no check at each step.
  EXPECT_TRUE(array[5].isNull());
  EXPECT_EQ(array[1].asInt(), 2);
  EXPECT_TRUE(array["a"].isNull());
  EXPECT_EQ(dictionary["a"].asInt(), 1);
}

TEST(Value, TakeMapMovesTheDictionaryOut) {
  Value v(Value::Map{{"k", "v"}});
  Value::Map taken = v.takeMap();
  EXPECT_EQ(taken.at("k").asString(), "v");
  // The value is null after its map is taken, not an empty dictionary. Taking from a value that
  // holds no map gives an empty one.
  EXPECT_TRUE(v.isNull());
  EXPECT_TRUE(Value(3).takeMap().empty());
}

}  // namespace
