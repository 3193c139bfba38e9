#pragma once
#include <span>
#include <vector>

#include "core/PlayerData.h"
#include "platform/GameObject.h"

// Reads a run of the roster (a chunk of the saved roster, or all of it) into the eight roster
// arrays of a save record, in roster order, skipping an entry whose cat is gone (numCats then
// counts the cats read). A run of many thousands is read in slices by a few threads at once
// while the caller waits: the reading is bound by fetching each cat from memory. Nothing
// changes the roster meanwhile, since its thread is the one waiting.
class RosterColumns {
 public:
  RosterColumns() = delete;
  static void Read(std::span<const engine::Ref<engine::GameObject>> cats, PlayerData& into);

  // Rosters below this size are read on the calling thread alone.
  static constexpr std::size_t kSliceFrom = 16'384;
  static constexpr unsigned kMostThreads = 8;
};
