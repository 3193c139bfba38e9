#pragma once
#include "core/PlayerData.h"

// Brings a loaded save record into the ranges the game's rules work in, so that play can
// neither misbehave on it nor make a record the next save would refuse. It changes only what
// no game of ours writes: a well-formed save comes through as it was, and what is mended is
// written back, in the same format, by the next save.
class PlayerDataMend {
 public:
  PlayerDataMend() = delete;

  // A stat below 0 becomes 0: every rule keeps stats between 0 and their maximum, and a stat
  // far below would run the decay arithmetic out of range. Stats above their maximum stay
  // (a catalogue may have lowered the maximum); the rules bring them down at the next change.
  // Counters, which pass the loader only when not negative, need no mend: they stop at the
  // largest int rather than going past it. Answers whether anything changed.
  static bool Apply(PlayerData& data);
};
