/*
 * Keeps a flag for each dealt entry and a count of the free ones.
 */
#include "core/DealWithoutRepeats.h"

#include <algorithm>

#include "platform/Random.h"

DealWithoutRepeats::DealWithoutRepeats(int poolSize)
    : dealt_(static_cast<std::size_t>(std::max(poolSize, 0)), false), left_(std::max(poolSize, 0)) {}

int DealWithoutRepeats::Next() {
  if (dealt_.empty()) return 0;
  return Take(engine::Random::Range(0, static_cast<int>(dealt_.size())));
}

int DealWithoutRepeats::Take(int drawn) {
  if (dealt_.empty()) return 0;
  const int size = static_cast<int>(dealt_.size());
  // This has to come before the search, which would never end with no entry free.
  if (left_ == 0) {
    std::fill(dealt_.begin(), dealt_.end(), false);
    left_ = size;
  }
  // In a pool of 4 with 2 and 3 dealt, a draw of 2 moves past 3, wraps round and deals 0.
  int index = std::clamp(drawn, 0, size - 1);
  while (dealt_[static_cast<std::size_t>(index)]) index = (index + 1) % size;
  dealt_[static_cast<std::size_t>(index)] = true;
  --left_;
  return index;
}
