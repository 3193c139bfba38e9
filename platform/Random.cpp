#include "platform/Random.h"

#include <algorithm>

namespace engine {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 e(std::random_device{}());
  return e;
}
std::deque<int>& Random::IntScript() {
  static std::deque<int> s;
  return s;
}
std::deque<float>& Random::FloatScript() {
  static std::deque<float> s;
  return s;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  if (!IntScript().empty()) {
    int v = IntScript().front();
    IntScript().pop_front();
    return std::clamp(v, minInclusive, maxExclusive - 1);
  }
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

// A uniform draw from 0..bound-1 by Lemire's nearly divisionless method (the one GCC's
// library uses, so seeded runs draw what they drew before), written out here rather than
// taken from the standard library's distributions: their algorithms are the library's to
// change, and a recorded run must draw the same numbers wherever it is replayed.
std::uint64_t Random::Below(std::uint64_t bound) {
  __extension__ using Wide = unsigned __int128;
  Wide product = static_cast<Wide>(Engine()()) * bound;
  auto low = static_cast<std::uint64_t>(product);
  if (low < bound) {
    const std::uint64_t threshold = (0 - bound) % bound;
    while (low < threshold) {
      product = static_cast<Wide>(Engine()()) * bound;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<std::uint64_t>(product >> 64);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  if (!FloatScript().empty()) {
    float v = FloatScript().front();
    FloatScript().pop_front();
    return std::clamp(v, minInclusive, maxInclusive);
  }
  // Draw on [0, 1] with both ends reachable.
  float t = static_cast<float>(Below((1u << 24) + 1)) / static_cast<float>(1u << 24);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::Seed(std::uint64_t seed) {
  Engine().seed(seed);
  ClearScript();
}
void Random::ScriptInts(std::initializer_list<int> values) { IntScript().insert(IntScript().end(), values); }
void Random::ScriptFloats(std::initializer_list<float> values) { FloatScript().insert(FloatScript().end(), values); }
void Random::ClearScript() {
  IntScript().clear();
  FloatScript().clear();
}

}  // namespace engine
