/*
 * Checks how described structs become JSON and are read back. Outer gathers the supported kinds of
 * members, and its initial values serve as the reference: its JSON is kDefault, and input that
 * leaves members out must reproduce that text. The tests mostly compare whole texts, so the order
 * of members and the form of numbers count too. The last test covers doubles, through a struct and
 * through JsonValue.
 */
#include "platform/json/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace tarsel {
namespace {

// Written as its number, so Rare appears as 7.
enum class Kind { Plain = 0, Rare = 7 };

struct Inner {
  int count = 3;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (count))

struct Outer {
  // Most initial values differ from an empty or zero one, so a member that was wrongly cleared
  // shows up in the comparison.
  std::string name = "anon";
  bool flag = false;
  float share = 0.2f;
  Kind kind = Kind::Rare;
  DateTime time{2020, 4, 1};
  std::optional<Inner> maybe;
  std::shared_ptr<Inner> shared = std::make_shared<Inner>();
  std::vector<bool> cells{true, false};
  std::vector<std::shared_ptr<Inner>> rows;
  std::map<std::string, std::int64_t> totals{{"a", 1LL << 60}};

  // A method in the description acts as a property: it is written ahead of the fields, although
  // listed last, and ignored on reading.
  size_t Length() const { return name.size(); }
};
BOOST_DESCRIBE_STRUCT(Outer, (),
                      (name, flag, share, kind, time, maybe, shared, cells, rows, totals, Length))

constexpr std::string_view kDefault =
    R"({"Length":4,"name":"anon","flag":false,"share":0.2,"kind":7,"time":"04/01/2020 00:00:00",)"
    R"("maybe":null,"shared":{"count":3},"cells":[true,false],"rows":[],)"
    R"("totals":{"a":1152921504606846976}})";

TEST(JsonTest, WritesPropertiesThenFieldsAndReadsThemBack) {
  EXPECT_EQ(ToJson(Outer{}), kDefault);
  // Differs from the defaults in every member, so one that was not read would show.
  const std::string changed =
      R"({"Length":1,"name":"x","flag":true,"share":-1.5,"kind":0,"time":"12/31/2031 23:59:58",)"
      R"("maybe":{"count":1},"shared":{"count":2},"cells":[false],"rows":[{"count":4}],)"
      R"("totals":{"b":-1}})";
  EXPECT_EQ(ToJson(FromJson<Outer>(changed)), changed);
}

TEST(JsonTest, MissingUnknownAndNullMembersKeepTheirInitialValues) {
  // The second text gives Length the wrong type, which does no harm because properties are
  // skipped. In the third, the null inside rows adds no element, so the list stays empty.
  for (const char* text :
       {"{}", R"({"Length":"any","other":[{}]})",
        R"({"name":null,"time":null,"shared":null,"cells":null,"rows":[null],"totals":null})"}) {
    EXPECT_EQ(ToJson(FromJson<Outer>(text)), kDefault) << text;
  }
}

TEST(JsonTest, RefusesWhatDoesNotFit) {
  // Completed below, this is well-formed JSON in an unknown member, so only its depth of 100,000
  // arrays can be the reason for refusing it.
  const std::string deep = "{\"other\":" + std::string(100000, '[') + std::string(100000, ']');
  // Several numbers lie just past their type: 2147483648 is one more than an int holds, and
  // 9223372036854775808 one more than a 64-bit integer. 1e39 fits a double but not a float. A null
  // is refused for a bool, though text and lists accept it.
  for (const std::string& text : std::vector<std::string>{
           "", "{", "[]", "{} x", R"({"flag":null})", R"({"flag":1})", R"({"name":5})",
           R"({"share":1e39})", R"({"share":1e999})", R"({"time":"02/30/2020 00:00:00"})",
           R"({"maybe":{"count":"1"}})", R"({"maybe":{"count":1.5}})",
           R"({"maybe":{"count":2147483648}})", R"({"totals":{"a":9223372036854775808}})",
           R"({"cells":{}})", deep + ",\"flag\":true}"}) {
    EXPECT_THROW(FromJson<Outer>(text), JsonError) << text.substr(0, 60);
  }
}

TEST(JsonTest, WhateverIsWrittenCanBeReadAgain) {
  EXPECT_EQ(ToJson(std::string("\"\\/\b\t\n\f\r\x01é")), R"("\"\\/\b\t\n\f\r\u0001é")");
  // Neither the lone byte nor the cut-off three-byte character is valid UTF-8. Each is written as
  // one replacement character, and NaN, which JSON cannot express, as zero.
  const Outer read = FromJson<Outer>(ToJson(Outer{.name = "a\xFF"
                                                          "z\xE4\xB8",
                                                  .share = NAN}));
  EXPECT_EQ(read.name, "a\uFFFDz\uFFFD");
  EXPECT_EQ(read.share, 0);
}

struct Measure {
  double value = 0;
};
BOOST_DESCRIBE_STRUCT(Measure, (), (value))

TEST(JsonTest, ADoubleIsWrittenSoThatItReadsBackAsADouble) {
  struct Case {
    std::string_view read, written;
  };
  // A whole number gains ".0", so a reader cannot take it for an integer. 1e15 is still written
  // out in full, while 1e16 takes an exponent, which marks it as a double by itself.
  for (const auto& [read, written] : std::vector<Case>{{"-0e308", "-0.0"},
                                                       {"0", "0.0"},
                                                       {"3", "3.0"},
                                                       {"-1e15", "-1000000000000000.0"},
                                                       {"1e16", "1e+16"},
                                                       {"2.5e-7", "2.5e-07"},
                                                       {"-1.5", "-1.5"}}) {
    const std::string text = ToJson(FromJson<Measure>(fmt::format(R"({{"value":{}}})", read)));
    EXPECT_EQ(text, fmt::format(R"({{"value":{}}})", written)) << read;
    // The untyped value must print the same text as the struct did, or saving a reply through it
    // would change the number.
    EXPECT_EQ(JsonValue::Parse(text).Find("value")->Dump(), written) << read;
    EXPECT_EQ(ToJson(FromJson<Measure>(text)), text) << read;
  }
  // Negative zero equals zero in a comparison, so the sign bit is tested instead.
  EXPECT_TRUE(std::signbit(FromJson<Measure>(ToJson(Measure{-0.0})).value));
  // A reply kept as it came, and saved twice.
  const std::string saved = JsonValue::Parse(R"({"useser":null,"data":-0e308})").Dump();
  EXPECT_EQ(saved, R"({"useser":null,"data":-0.0})");
  EXPECT_EQ(JsonValue::Parse(saved).Dump(), saved);
  EXPECT_EQ(ToJson(Measure{INFINITY}), R"({"value":0.0})");
}

}  // namespace
}  // namespace tarsel
