#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one random source. Integer ranges are half-open, float ranges include both ends.
// Tests seed it, or script the next values it answers.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static void Seed(std::uint64_t seed);
  // Scripted answers are used first, in order; each is clamped into the asked range.
  static void ScriptInts(std::initializer_list<int> values);
  static void ScriptFloats(std::initializer_list<float> values);
  static void ClearScript();

 private:
  static std::mt19937_64& Engine();
  static std::uint64_t Below(std::uint64_t bound);
  static std::deque<int>& IntScript();
  static std::deque<float>& FloatScript();
};

}  // namespace engine
