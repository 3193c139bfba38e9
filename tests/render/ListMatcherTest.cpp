// ListMatcher pairs what two versions of a list share, in order, with as few items left
// unpaired as possible: the painter repaints exactly the unpaired ones, so a pairing that is
// out of order repaints too little, and one that is not the fewest repaints too much.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/sdl/ListMatcher.h"

using engine::ListMatcher;

namespace {

// The most items two lists can share in order (a longest common subsequence), by the
// textbook table.
std::size_t MostShared(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> t(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j)
      t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
  return t[a.size()][b.size()];
}

// Checks that a successful match pairs equal items, in order, each at most once, and that
// the two views of it agree; returns how many pairs it made.
std::size_t CheckPairing(const ListMatcher& m, const std::string& before, const std::string& after) {
  std::size_t pairs = 0, last = 0;
  bool any = false;
  std::vector<bool> seen(before.size(), false);
  for (std::size_t j = 0; j < after.size(); ++j) {
    std::size_t i = m.PairOfAfter()[j];
    if (i == ListMatcher::kNone) continue;
    EXPECT_LT(i, before.size());
    if (i >= before.size()) continue;
    EXPECT_EQ(before[i], after[j]) << "paired unequal items " << i << " and " << j;
    EXPECT_TRUE(!any || i > last) << "pairs out of order at item " << j << " after";
    EXPECT_FALSE(seen[i]) << "item " << i << " before paired twice";
    EXPECT_TRUE(m.BeforePaired()[i]);
    seen[i] = true;
    last = i;
    any = true;
    ++pairs;
  }
  std::size_t pairedBefore = static_cast<std::size_t>(std::count(m.BeforePaired().begin(), m.BeforePaired().end(), true));
  EXPECT_EQ(pairedBefore, pairs);
  return pairs;
}

struct Lists {
  std::string name, before, after;
};

void PrintTo(const Lists& c, std::ostream* os) { *os << c.name; }

class ListMatcherTest : public ::testing::TestWithParam<Lists> {};

TEST_P(ListMatcherTest, PairsTheMostItemsInOrder) {
  const Lists& c = GetParam();
  ListMatcher m;
  ASSERT_TRUE(m.Match(c.before.size(), c.after.size(), 1000, [&](std::size_t i, std::size_t j) { return c.before[i] == c.after[j]; }));
  EXPECT_EQ(CheckPairing(m, c.before, c.after), MostShared(c.before, c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListMatcherTest,
    ::testing::Values(Lists{"Unchanged", "abcdef", "abcdef"}, Lists{"OneChangedInTheMiddle", "abcdef", "abXdef"},
                      Lists{"TwoChangedFarApart", "abcdefghij", "aXcdefghYj"},
                      Lists{"ABlockInserted", "abcdef", "abcXYZWdef"}, Lists{"ABlockRemoved", "abcXYZWdef", "abcdef"},
                      Lists{"InsertedAtTheFront", "abc", "XYabc"}, Lists{"RemovedAtTheEnd", "abcXY", "abc"},
                      Lists{"TwoSwapped", "abcdef", "abdcef"}, Lists{"AllDifferent", "abc", "XYZW"},
                      Lists{"EmptyBefore", "", "abc"}, Lists{"EmptyAfter", "abc", ""}, Lists{"BothEmpty", "", ""},
                      Lists{"RepeatedItems", "aabaab", "abaaba"}),
    [](const ::testing::TestParamInfo<Lists>& info) { return info.param.name; });

TEST(ListMatcherRandomTest, PairsAsManyAsTheLongestCommonRun) {
  std::mt19937 rng(12345);
  ListMatcher m;
  for (int round = 0; round < 400; ++round) {
    auto make = [&](std::size_t n) {
      std::string s;
      for (std::size_t k = 0; k < n; ++k) s += static_cast<char>('a' + rng() % 4);
      return s;
    };
    std::string before = make(rng() % 30), after = before;
    // A few edits of a list the way frames change: items replaced, inserted, removed.
    for (int e = static_cast<int>(rng() % 6); e > 0; --e) {
      std::size_t at = after.empty() ? 0 : rng() % (after.size() + 1);
      switch (rng() % 3) {
        case 0: if (at < after.size()) after[at] = static_cast<char>('a' + rng() % 4); break;
        case 1: after.insert(at, 1, static_cast<char>('a' + rng() % 4)); break;
        default: if (at < after.size()) after.erase(at, 1); break;
      }
    }
    ASSERT_TRUE(m.Match(before.size(), after.size(), 1000, [&](std::size_t i, std::size_t j) { return before[i] == after[j]; }));
    ASSERT_EQ(CheckPairing(m, before, after), MostShared(before, after)) << before << " -> " << after;
  }
}

TEST(ListMatcherLimitTest, GivesUpPastTheLimitAndPairsNothing) {
  const std::string before = "abcdefgh", after = "aXYZWVUh";  // 6 replaced: 12 unpaired
  auto same = [&](std::size_t i, std::size_t j) { return before[i] == after[j]; };
  ListMatcher m;
  EXPECT_FALSE(m.Match(before.size(), after.size(), 11, same));
  EXPECT_EQ(std::count(m.BeforePaired().begin(), m.BeforePaired().end(), true), 0);
  EXPECT_EQ(std::count(m.PairOfAfter().begin(), m.PairOfAfter().end(), ListMatcher::kNone), 8);
  EXPECT_TRUE(m.Match(before.size(), after.size(), 12, same));
  EXPECT_EQ(CheckPairing(m, before, after), 2u);
  // A list that only grew: the new items are all that is unpaired.
  EXPECT_FALSE(m.Match(2, 6, 3, [](std::size_t i, std::size_t j) { return i == j; }));
  EXPECT_TRUE(m.Match(2, 6, 4, [](std::size_t i, std::size_t j) { return i == j; }));
}

}  // namespace
