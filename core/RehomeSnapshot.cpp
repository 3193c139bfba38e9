/*
 * Copies rehome records out of scene objects into save arrays, in chunks that callers can share.
 * Refresh keeps the full chunks in full_ between calls and reads just the records behind them.
 * Join later flattens the returned chunks into one record; it touches no scene object, so it needs
 * only the chunks and the count.
 */
#include "core/RehomeSnapshot.h"

#include <algorithm>

#include "core/RehomeRecord.h"

void RehomeSnapshot::Read(std::span<const engine::Ref<engine::GameObject>> records, PlayerData& into) {
  for (const engine::Ref<engine::GameObject>& go : records) {
    const auto* rec = go ? go->GetComponent<RehomeRecord>() : nullptr;
    // Skipping the whole entry keeps the four arrays equally long; the entries after it move up.
    if (!rec) continue;
    into.rehomedCatNames.push_back(rec->GetCatName());
    into.rehomedCatTypes.push_back(static_cast<int>(rec->GetCatType()));
    into.ownerNames.push_back(rec->GetOwnerName());
    into.ownerIndexes.push_back(rec->GetOwnerIndex());
  }
}

RehomeSnapshot::Chunks RehomeSnapshot::Refresh(const std::vector<engine::Ref<engine::GameObject>>& records,
                                               std::size_t count) {
  const std::size_t entries = std::min(count, records.size());
  // Fewer entries than the kept chunks cover means another list: with 2 full chunks (2048 records)
  // and 2000 entries, all are dropped and read again.
  if (full_.size() * kChunkRecords > entries) full_.clear();
  const std::span<const engine::Ref<engine::GameObject>> all(records);
  auto readChunk = [&](std::size_t from, std::size_t length) {
    auto chunk = std::make_shared<Chunk>();
    Read(all.subspan(from, length), *chunk);
    return chunk;
  };
  // Only a chunk with all 1024 places filled is kept: 2500 entries give two full chunks and a tail
  // of 452.
  while ((full_.size() + 1) * kChunkRecords <= entries)
    full_.push_back(readChunk(full_.size() * kChunkRecords, kChunkRecords));
  // The tail goes into this copy and not into full_, since later records may still extend it.
  Chunks chunks = full_;
  const std::size_t tailFrom = full_.size() * kChunkRecords;
  if (entries > tailFrom) chunks.push_back(readChunk(tailFrom, entries - tailFrom));
  return chunks;
}

void RehomeSnapshot::Join(const Chunks& chunks, std::size_t count, PlayerData& into) {
  into.rehomedCatNames.clear();
  into.rehomedCatTypes.clear();
  into.ownerNames.clear();
  into.ownerIndexes.clear();
  into.rehomedCatNames.reserve(count);
  into.rehomedCatTypes.reserve(count);
  into.ownerNames.reserve(count);
  into.ownerIndexes.reserve(count);
  for (const auto& chunk : chunks) {
    into.rehomedCatNames.insert(into.rehomedCatNames.end(), chunk->rehomedCatNames.begin(),
                                chunk->rehomedCatNames.end());
    into.rehomedCatTypes.insert(into.rehomedCatTypes.end(), chunk->rehomedCatTypes.begin(),
                                chunk->rehomedCatTypes.end());
    into.ownerNames.insert(into.ownerNames.end(), chunk->ownerNames.begin(), chunk->ownerNames.end());
    into.ownerIndexes.insert(into.ownerIndexes.end(), chunk->ownerIndexes.begin(), chunk->ownerIndexes.end());
  }
  // Records that are gone or were never made leave their entries empty, as the record's
  // constructor pads them.
  into.rehomedCatNames.resize(count);
  into.rehomedCatTypes.resize(count);
  into.ownerNames.resize(count);
  into.ownerIndexes.resize(count);
}
