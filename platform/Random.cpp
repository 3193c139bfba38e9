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
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  if (!FloatScript().empty()) {
    float v = FloatScript().front();
    FloatScript().pop_front();
    return std::clamp(v, minInclusive, maxInclusive);
  }
  // Draw on [0, 1] with both ends reachable.
  std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
  float t = static_cast<float>(d(Engine())) / static_cast<float>(1u << 24);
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
