#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Pairs the items that two versions of a list share, in order, leaving as few unpaired as
// it can (a shortest edit script, found in O((n + m) · d) steps for d unpaired items). The
// painter uses it to find which items of a frame were already painted, in the same order,
// in the frame before: only the others need painting again.
class ListMatcher {
 public:
  // Pairs items of the list before (n items) with items of the list after (m items) for
  // which same(i, j) holds, keeping their order. Returns false, pairing nothing, when that
  // leaves more than `maxUnpaired` items unpaired.
  template <class Same>
  bool Match(std::size_t n, std::size_t m, std::size_t maxUnpaired, Same&& same);

  // After a successful Match: for each item after, the item before it is paired with, or
  // kNone; and for each item before, whether it is paired.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const std::vector<std::size_t>& PairOfAfter() const { return pairOfAfter_; }
  const std::vector<bool>& BeforePaired() const { return beforePaired_; }

 private:
  void Pair(std::size_t i, std::size_t j) {
    pairOfAfter_[j] = i;
    beforePaired_[i] = true;
  }

  std::vector<std::size_t> pairOfAfter_;
  std::vector<bool> beforePaired_;
  // The furthest point reached on each diagonal after each number of edits, kept to walk
  // the path back: the row for d edits holds diagonals -d..d and starts at rowStart_[d].
  std::vector<long> furthest_;
  std::vector<std::size_t> rowStart_;
};

template <class Same>
bool ListMatcher::Match(std::size_t n, std::size_t m, std::size_t maxUnpaired, Same&& same) {
  pairOfAfter_.assign(m, kNone);
  beforePaired_.assign(n, false);
  // The common start and end are paired at once; the search runs on what lies between.
  std::size_t head = 0;
  while (head < n && head < m && same(head, head)) ++head;
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
  for (std::size_t k = 0; k < head; ++k) Pair(k, k);
  for (std::size_t k = 0; k < tail; ++k) Pair(n - 1 - k, m - 1 - k);
  const long a = static_cast<long>(n - head - tail), b = static_cast<long>(m - head - tail);
  if (a == 0 || b == 0) {
    if (static_cast<std::size_t>(a + b) <= maxUnpaired) return true;
    pairOfAfter_.assign(m, kNone);
    beforePaired_.assign(n, false);
    return false;
  }
  auto sameAt = [&](long x, long y) { return same(head + static_cast<std::size_t>(x), head + static_cast<std::size_t>(y)); };

  // x counts items before consumed, y items after; diagonal k = x - y. Row d holds, for each
  // diagonal reachable with d edits, the largest x reached on it (-1: none inside the grid).
  furthest_.clear();
  rowStart_.clear();
  // The furthest x on diagonal k one edit after row d - 1 (`prev`), and whether that edit
  // takes an item after (down from diagonal k + 1) rather than one before (right from k - 1).
  auto step = [&](const long* prev, long d, long k, bool* down) {
    long viaDown = -1, viaRight = -1;
    if (k < d && prev[k + 1 + (d - 1)] >= 0 && prev[k + 1 + (d - 1)] - k <= b) viaDown = prev[k + 1 + (d - 1)];
    if (k > -d && prev[k - 1 + (d - 1)] >= 0 && prev[k - 1 + (d - 1)] + 1 <= a) viaRight = prev[k - 1 + (d - 1)] + 1;
    *down = viaDown >= viaRight;
    return *down ? viaDown : viaRight;
  };
  const long limit = static_cast<long>(std::min<std::size_t>(maxUnpaired, static_cast<std::size_t>(a + b)));
  long found = -1;
  for (long d = 0; d <= limit && found < 0; ++d) {
    const std::size_t row = furthest_.size();
    rowStart_.push_back(row);
    furthest_.resize(row + static_cast<std::size_t>(2 * d + 1), -1);
    const long* prev = d > 0 ? &furthest_[rowStart_[static_cast<std::size_t>(d - 1)]] : nullptr;
    long* cur = &furthest_[row];
    for (long k = -d; k <= d; k += 2) {
      bool down = false;
      long x = d == 0 ? 0 : step(prev, d, k, &down);
      if (x < 0) continue;
      long y = x - k;
      while (x < a && y < b && sameAt(x, y)) ++x, ++y;
      cur[k + d] = x;
      if (x >= a && y >= b) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) {
    pairOfAfter_.assign(m, kNone);
    beforePaired_.assign(n, false);
    return false;
  }

  // Walk back from the end, pairing the items along each run of equal ones.
  long x = a, y = b;
  for (long d = found; d > 0; --d) {
    const long* prev = &furthest_[rowStart_[static_cast<std::size_t>(d - 1)]];
    const long k = x - y;
    bool down = false;
    step(prev, d, k, &down);
    const long prevK = down ? k + 1 : k - 1;
    const long prevX = prev[prevK + (d - 1)], prevY = prevX - prevK;
    const long runStartX = down ? prevX : prevX + 1;  // where the run after the edit starts
    while (x > runStartX) {
      --x, --y;
      Pair(head + static_cast<std::size_t>(x), head + static_cast<std::size_t>(y));
    }
    x = prevX;
    y = prevY;
  }
  while (x > 0 && y > 0) {
    --x, --y;
    Pair(head + static_cast<std::size_t>(x), head + static_cast<std::size_t>(y));
  }
  return true;
}

}  // namespace engine
