// Drawing the entries of one board without repeats, from scripted random numbers: one number
// per draw whatever happens, so the random stream stays in step with a deal without clashes.
#include "core/DealWithoutRepeats.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/Random.h"

namespace {

struct DealCase {
  const char* name;
  int poolSize;
  std::vector<int> drawn;  // what the random source answers, in order
  std::vector<int> dealt;  // the indices the board gets
};

void PrintTo(const DealCase& c, std::ostream* os) { *os << c.name; }

class DealWithoutRepeatsTest : public ::testing::TestWithParam<DealCase> {
 protected:
  void TearDown() override { engine::Random::ClearScript(); }
};

TEST_P(DealWithoutRepeatsTest, DealsEachEntryOnceAndTakesOneNumberPerDraw) {
  const DealCase& c = GetParam();
  engine::Random::ClearScript();
  for (int v : c.drawn) engine::Random::ScriptInts({v});
  engine::Random::ScriptInts({41});  // the number after the deal's own
  DealWithoutRepeats deal(c.poolSize);
  std::vector<int> dealt;
  for (std::size_t i = 0; i < c.dealt.size(); ++i) dealt.push_back(deal.Next());
  EXPECT_EQ(dealt, c.dealt);
  EXPECT_EQ(engine::Random::Range(0, 100), 41) << "the deal took exactly its own numbers";
}

INSTANTIATE_TEST_SUITE_P(
    Deals, DealWithoutRepeatsTest,
    ::testing::Values(DealCase{"distinct_draws_stay_as_drawn", 8, {0, 3, 5}, {0, 3, 5}},
                      DealCase{"a_clash_moves_to_the_next_free_entry", 8, {2, 2, 2}, {2, 3, 4}},
                      DealCase{"the_next_free_entry_wraps_round", 4, {3, 3, 3}, {3, 0, 1}},
                      DealCase{"a_full_pool_deals_its_last_entry", 4, {0, 0, 0, 0}, {0, 1, 2, 3}},
                      DealCase{"a_pool_smaller_than_the_board_starts_over", 2, {1, 1, 1}, {1, 0, 1}},
                      DealCase{"an_empty_pool_draws_nothing", 0, {}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
