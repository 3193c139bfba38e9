#pragma once
#include <string>
#include <vector>

// What the time away did to the roaming cats when the game was loaded: how long the player
// was gone and, for each roaming cat in roaming order, how much each stat fell. The room
// tells the player with it on return; it is never saved.
struct OfflineProgress {
  struct CatChange {
    std::string name;
    int fullnessLost = 0;
    int relationshipLost = 0;
    int entertainmentLost = 0;
    bool Changed() const { return fullnessLost != 0 || relationshipLost != 0 || entertainmentLost != 0; }
  };

  long long secondsAway = 0;
  std::vector<CatChange> cats;

  bool ChangedAnyStat() const {
    for (const CatChange& c : cats)
      if (c.Changed()) return true;
    return false;
  }
};
