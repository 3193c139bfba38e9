#pragma once
#include <vector>

// Draws indices into a pool of `poolSize` entries (portraits, kinds, names) for the cards of
// one board, so no two cards of a deal show the same entry. Each draw takes exactly one
// number from the random source, as a plain draw would: an index already dealt moves on to
// the next free one (wrapping round), so the random stream stays in step with a deal that
// had no clash. A pool with fewer entries than the board has cards starts over once every
// entry is out.
class DealWithoutRepeats {
 public:
  explicit DealWithoutRepeats(int poolSize);

  // An index in [0, poolSize); 0 for an empty pool, with no draw made.
  int Next();

 private:
  int Take(int drawn);
  std::vector<bool> dealt_;
  int left_;
};
