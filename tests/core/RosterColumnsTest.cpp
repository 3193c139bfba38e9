// Reading the roster into a save record's arrays: the same record whether the roster is read
// on one thread or in slices by several, with cats gone from the middle of it and at the
// edges of the slices.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/Cat.h"
#include "core/RosterColumns.h"
#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

struct RosterCase {
  const char* name;
  std::size_t cats;
  std::set<std::size_t> gone;      // entries whose cat was destroyed and freed
  std::set<std::size_t> withoutCat;  // entries that are objects without a Cat
};

void PrintTo(const RosterCase& c, std::ostream* os) { *os << c.name; }

class RosterColumnsTest : public ::testing::TestWithParam<RosterCase> {};

// The values entry i's cat carries, made different per field so that a value read into the
// wrong array or the wrong row shows.
PlayerData Expected(const RosterCase& c) {
  PlayerData d;
  for (std::size_t i = 0; i < c.cats; ++i) {
    if (c.gone.count(i) || c.withoutCat.count(i)) continue;
    const int v = static_cast<int>(i);
    d.names.push_back("Cat " + std::to_string(i));
    d.catTypes.push_back(v % kCatTypeCount);
    d.firstTraits.push_back(v % 7);
    d.secondTraits.push_back(v % 5);
    d.relationshipValues.push_back(v);
    d.fullnessValues.push_back(v + 1);
    d.entertainmentValues.push_back(v + 2);
    d.activeStates.push_back(i % 3 == 0);
  }
  d.numCats = static_cast<int>(d.names.size());
  return d;
}

TEST_P(RosterColumnsTest, ReadsEveryCatThatIsThereInRosterOrder) {
  const RosterCase& c = GetParam();
  engine::Engine engine;
  engine::HeadlessBackend backend;
  std::vector<engine::Ref<engine::GameObject>> roster;
  for (std::size_t i = 0; i < c.cats; ++i) {
    engine::GameObject& go = engine.CreateGameObject("Cat");
    roster.emplace_back(go);
    if (c.withoutCat.count(i)) continue;
    Cat& cat = go.AddComponent<Cat>();
    const int v = static_cast<int>(i);
    cat.InitCatValues("Cat " + std::to_string(i), static_cast<Trait>(v % 7), static_cast<Trait>(v % 5), 1000, v, v + 1,
                      v + 2, static_cast<CatType>(v % kCatTypeCount));
    cat.SetCatActive(i % 3 == 0);
    if (c.gone.count(i)) engine.Destroy(go);
  }
  backend.RunFrames(engine, 1);  // the destroyed ones are freed
  PlayerData read;
  RosterColumns::Read(roster, read);
  const PlayerData expected = Expected(c);
  EXPECT_EQ(read.numCats, expected.numCats);
  EXPECT_EQ(read.names, expected.names);
  EXPECT_EQ(read.catTypes, expected.catTypes);
  EXPECT_EQ(read.firstTraits, expected.firstTraits);
  EXPECT_EQ(read.secondTraits, expected.secondTraits);
  EXPECT_EQ(read.relationshipValues, expected.relationshipValues);
  EXPECT_EQ(read.fullnessValues, expected.fullnessValues);
  EXPECT_EQ(read.entertainmentValues, expected.entertainmentValues);
  EXPECT_EQ(read.activeStates, expected.activeStates);
}

constexpr std::size_t kLarge = RosterColumns::kSliceFrom * 2 + 3;  // read in slices, the last one short
// Where slices meet when the large roster is read by as many threads as may read it.
constexpr std::size_t kSlice = (kLarge + RosterColumns::kMostThreads - 1) / RosterColumns::kMostThreads;

INSTANTIATE_TEST_SUITE_P(
    Rosters, RosterColumnsTest,
    ::testing::Values(RosterCase{"EmptyRoster", 0, {}, {}}, RosterCase{"SmallRosterWhole", 50, {}, {}},
                      RosterCase{"SmallRosterWithGaps", 50, {0, 17, 49}, {20}},
                      RosterCase{"LargeRosterWhole", kLarge, {}, {}},
                      RosterCase{"LargeRosterWithGapsAtTheSlicesEdges", kLarge,
                                 {0, kSlice - 1, kSlice, 2 * kSlice + 5, kLarge - 1}, {3, kSlice + 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
