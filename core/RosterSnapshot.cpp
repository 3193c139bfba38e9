/*
 * Keeps the saved roster as chunks and reads again just those whose mark is stale or that were
 * never read. Appended and Removed keep the slots' counts in step with the roster, and the cats of
 * a slot share its mark, so a change to one can reach the slot. Refresh regroups everything when
 * the total differs from the roster's length, then reads the stale slots and returns shared
 * chunks. Join flattens such chunks into one record without touching slots or cats.
 */
#include "core/RosterSnapshot.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <system_error>
#include <thread>

#include "core/Cat.h"
#include "core/RosterColumns.h"

namespace {
Cat* CatOf(const engine::Ref<engine::GameObject>& go) { return go ? go->GetComponent<Cat>() : nullptr; }

// The six int arrays of a record's roster, for a record or a const one.
template <class Record>
auto IntColumns(Record& d) {
  return std::array{&d.catTypes,           &d.firstTraits,    &d.secondTraits,
                    &d.relationshipValues, &d.fullnessValues, &d.entertainmentValues};
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}
}  // namespace

void RosterSnapshot::Appended(Cat& cat) {
  // Only the last slot is considered, even when removals have left room in earlier ones: filling
  // those would break the roster order.
  if (slots_.empty() || slots_.back().cats >= kChunkCats) slots_.emplace_back();
  Slot& last = slots_.back();
  last.cats += 1;
  last.mark->stale = true;
  cat.SetRosterMark(last.mark);
  entries_ += 1;
}

void RosterSnapshot::Removed(std::size_t index) {
  for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
    // index is made relative to each slot in turn: with slots of 1024 and 500 cats, index 1100
    // becomes 76 and falls in the second.
    if (index >= slot->cats) {
      index -= slot->cats;
      continue;
    }
    slot->cats -= 1;
    slot->mark->stale = true;
    // The iterator is invalid after the erase, so the loop must not go on; the return below sees
    // to that.
    if (slot->cats == 0) slots_.erase(slot);
    entries_ -= 1;
    return;
  }
  // An index past the end changes nothing here; the next refresh finds the roster's length
  // unexpected and reads it whole.
}

void RosterSnapshot::Regroup(const std::vector<engine::Ref<engine::GameObject>>& cats) {
  // The new slots start with stale marks and no chunk, so the refresh that called this reads them
  // all.
  slots_.clear();
  for (std::size_t from = 0; from < cats.size(); from += kChunkCats) {
    Slot& slot = slots_.emplace_back();
    slot.cats = std::min(kChunkCats, cats.size() - from);
    for (std::size_t i = from; i < from + slot.cats; ++i)
      if (Cat* cat = CatOf(cats[i])) cat->SetRosterMark(slot.mark);
  }
  entries_ = cats.size();
}

RosterSnapshot::Chunks RosterSnapshot::Refresh(const std::vector<engine::Ref<engine::GameObject>>& cats) {
  if (entries_ != cats.size()) Regroup(cats);
  struct StaleSlot {
    Slot* slot;
    std::size_t from;  // its first roster entry
  };
  std::vector<StaleSlot> stale;
  std::size_t staleCats = 0;
  std::size_t from = 0;
  for (Slot& slot : slots_) {
    if (slot.mark->stale || !slot.chunk) {
      stale.push_back({&slot, from});
      staleCats += slot.cats;
    }
    from += slot.cats;
  }

  const std::span<const engine::Ref<engine::GameObject>> roster(cats);
  // Each fetch_add hands out a different index, so no two threads read the same slot.
  std::atomic<std::size_t> next{0};
  auto readStaleSlots = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < stale.size();) {
      // A new chunk is made, not the old one overwritten, because earlier callers may still hold
      // that.
      auto chunk = std::make_shared<Chunk>();
      // A slot has at most 1024 cats, well below kSliceFrom, so this inner read starts no threads
      // of its own.
      RosterColumns::Read(roster.subspan(stale[i].from, stale[i].slot->cats), *chunk);
      stale[i].slot->chunk = std::move(chunk);
    }
  };
  const unsigned threads = staleCats < RosterColumns::kSliceFrom
                               ? 1u
                               : std::clamp(std::thread::hardware_concurrency(), 1u, RosterColumns::kMostThreads);
  {
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
      try {
        helpers.emplace_back(readStaleSlots);
      } catch (const std::system_error&) {  // fewer helpers: the rest is read here
      }
    }
    // The calling thread draws from the same counter, so the slots all get read even when no
    // helper could start.
    readStaleSlots();
  }  // the helpers are joined here
  // Cleared only when the reads are done: an exception thrown here before this leaves the marks
  // stale for the next call.
  for (const StaleSlot& s : stale) s.slot->mark->stale = false;

  Chunks chunks;
  chunks.reserve(slots_.size());
  for (const Slot& slot : slots_) chunks.push_back(slot.chunk);
  return chunks;
}

void RosterSnapshot::Join(const Chunks& chunks, PlayerData& into) {
  // Counted from the names read, so gone cats, which the slots still count, are not in numCats.
  std::size_t total = 0;
  for (const auto& chunk : chunks) total += chunk->names.size();
  for (auto* column : IntColumns(into)) {
    column->clear();
    column->reserve(total);
  }
  into.names.clear();
  into.names.reserve(total);
  into.activeStates.clear();
  into.activeStates.reserve(total);
  for (const auto& chunk : chunks) {
    const auto from = IntColumns(*chunk);
    const auto to = IntColumns(into);
    for (std::size_t c = 0; c < to.size(); ++c) Append(*to[c], *from[c]);
    Append(into.names, chunk->names);
    Append(into.activeStates, chunk->activeStates);
  }
  into.numCats = static_cast<std::int32_t>(total);
}
