#pragma once
#include "platform/Ref.h"

class Cat;

// What a minigame did to the cat that played it: its stats as the game began and as the
// room gets it back. A game left early sets the stats back, so it changed nothing.
struct MinigameOutcome {
  struct Stats {
    int fullness = 0;
    int relationship = 0;
    int entertainment = 0;
    bool operator==(const Stats&) const = default;
  };
  engine::Ref<Cat> cat;
  Stats before;
  Stats after;
  bool bondFellBefore = false;  // whether the bond had fallen as the game began (its picture then)

  bool Changed() const { return before != after; }
  int FullnessGain() const { return after.fullness - before.fullness; }
  int RelationshipGain() const { return after.relationship - before.relationship; }
  int EntertainmentGain() const { return after.entertainment - before.entertainment; }
};
