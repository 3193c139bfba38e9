#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "core/PlayerData.h"
#include "platform/GameObject.h"

class Cat;

// Whether a chunk of the saved roster must be read again. Each cat of the chunk holds it and
// sets it when a field the save file holds changes; reading the chunk clears it.
struct RosterMark {
  bool stale = true;
};

// The roster as the save file holds it, kept in chunks of consecutive cats, so that a save
// reads again only the chunks that changed since the last one, however long the roster is.
// A chunk once read is never changed (a newer read replaces it), so the save writer can hold
// the chunks it was handed while the game goes on. The game manager tells the snapshot when
// the roster grows or loses a cat; a roster whose length it does not expect is read whole.
class RosterSnapshot {
 public:
  // The roster arrays of a save record (numCats and the eight arrays) for a run of cats.
  using Chunk = PlayerData;
  using Chunks = std::vector<std::shared_ptr<const Chunk>>;

  static constexpr std::size_t kChunkCats = 1024;

  // `cat` was added at the roster's end.
  void Appended(Cat& cat);
  // The roster's entry at `index` was taken out.
  void Removed(std::size_t index);
  // Reads again the chunks that changed and answers all of them, in roster order. Many
  // changed chunks (a whole roster after a load) are read by a few threads at once.
  Chunks Refresh(const std::vector<engine::Ref<engine::GameObject>>& cats);

  // The chunks' roster arrays, one after another, into `into` (numCats counts them all).
  static void Join(const Chunks& chunks, PlayerData& into);

 private:
  struct Slot {
    std::size_t cats = 0;  // roster entries, gone cats included
    std::shared_ptr<RosterMark> mark = std::make_shared<RosterMark>();
    std::shared_ptr<const Chunk> chunk;
  };
  // New chunks and marks for the whole roster.
  void Regroup(const std::vector<engine::Ref<engine::GameObject>>& cats);

  std::vector<Slot> slots_;
  std::size_t entries_ = 0;
};
