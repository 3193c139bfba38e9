#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/PlayerData.h"
#include "platform/GameObject.h"

// The rehome records as the save file holds them, in chunks of consecutive records. A record
// is set once and never changed or removed, and the list only grows at its end, so a full
// chunk, once read, holds for good: a save reads only the records after the last full chunk.
// A list shorter than the chunks read (a new game) is read afresh.
class RehomeSnapshot {
 public:
  // The four rehome arrays of a save record for a run of records.
  using Chunk = PlayerData;
  using Chunks = std::vector<std::shared_ptr<const Chunk>>;

  static constexpr std::size_t kChunkRecords = 1024;

  // The chunks that hold the first `count` entries of `records`, in order.
  Chunks Refresh(const std::vector<engine::Ref<engine::GameObject>>& records, std::size_t count);

  // The records' four arrays, leaving out an entry whose record is gone, appended to `into`.
  static void Read(std::span<const engine::Ref<engine::GameObject>> records, PlayerData& into);
  // The chunks' arrays one after another into `into`, padded to `count` entries.
  static void Join(const Chunks& chunks, std::size_t count, PlayerData& into);

 private:
  Chunks full_;  // each of kChunkRecords entries
};
