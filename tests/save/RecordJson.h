#pragma once
// The values of a save record as JSON, as the fixture maker prints them, and comparing records
// field by field (so a failure names the field).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PlayerData.h"

inline nlohmann::json ReadJson(const std::string& name) {
  std::ifstream in(std::string(CATFOSTER_TEST_DATA_DIR) + "/save/" + name);
  return nlohmann::json::parse(in);
}

// What the game should get from a fixture whose values mono printed as `j`: arrays cut to
// their counts and null names read as empty ones.
inline PlayerData ExpectedFromJson(const nlohmann::json& j) {
  auto ints = [&](const char* k) { return j[k].is_null() ? std::vector<int>{} : j[k].get<std::vector<int>>(); };
  auto bools = [&](const char* k) { return j[k].is_null() ? std::vector<bool>{} : j[k].get<std::vector<bool>>(); };
  auto strings = [&](const char* k) {
    std::vector<std::string> out;
    if (!j[k].is_null())
      for (const auto& s : j[k]) out.push_back(s.is_null() ? "" : s.get<std::string>());
    return out;
  };
  return PlayerData(j["numCats"], strings("names"), ints("catTypes"), ints("firstTraits"), ints("secondTraits"),
                    ints("relationshipValues"), ints("fullnessValues"), ints("entertainmentValues"),
                    bools("activeStates"), j["numNormalCatsFound"], j["numSpecialCatsFound"], j["numCatsRehomed"],
                    strings("rehomedCatNames"), ints("rehomedCatTypes"), strings("ownerNames"), ints("ownerIndexes"),
                    ints("availableUniqueCats"), engine::LocalDateTime{j["date"]["ticks"].get<std::int64_t>()});
}

inline void ExpectSameRecord(const PlayerData& actual, const PlayerData& expected) {
  EXPECT_EQ(actual.numCats, expected.numCats);
  EXPECT_EQ(actual.numNormalCatsFound, expected.numNormalCatsFound);
  EXPECT_EQ(actual.numSpecialCatsFound, expected.numSpecialCatsFound);
  EXPECT_EQ(actual.numCatsRehomed, expected.numCatsRehomed);
  EXPECT_EQ(actual.catTypes, expected.catTypes);
  EXPECT_EQ(actual.firstTraits, expected.firstTraits);
  EXPECT_EQ(actual.secondTraits, expected.secondTraits);
  EXPECT_EQ(actual.relationshipValues, expected.relationshipValues);
  EXPECT_EQ(actual.fullnessValues, expected.fullnessValues);
  EXPECT_EQ(actual.entertainmentValues, expected.entertainmentValues);
  EXPECT_EQ(actual.names, expected.names);
  EXPECT_EQ(actual.activeStates, expected.activeStates);
  EXPECT_EQ(actual.rehomedCatNames, expected.rehomedCatNames);
  EXPECT_EQ(actual.rehomedCatTypes, expected.rehomedCatTypes);
  EXPECT_EQ(actual.ownerNames, expected.ownerNames);
  EXPECT_EQ(actual.ownerIndexes, expected.ownerIndexes);
  EXPECT_EQ(actual.availableUniqueCats, expected.availableUniqueCats);
  EXPECT_EQ(actual.date.ticks, expected.date.ticks);
}

