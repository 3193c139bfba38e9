#pragma once

// The positions of the scenes in the build list.
struct SceneBuildData {
  static inline const int mainMenuSceneBuildIndex = 0;
  static inline const int mainGameSceneBuildIndex = 1;  // the main scene with the roaming cats
  static inline const int feedingSceneBuildIndex = 2;
  static inline const int pettingSceneBuildIndex = 3;
};
