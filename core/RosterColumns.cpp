/*
 * Fills the roster arrays of a save record from live cats, splitting large runs between threads.
 * Read sizes the columns first, so that each slice writes only to its own indexes and needs no
 * lock. ReadSlice marks the entries whose cat exists. Finish must run after the helpers have
 * joined: it closes the gaps and sets activeStates and numCats.
 */
#include "core/RosterColumns.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>

#include "core/Cat.h"

namespace {

// The columns of one roster, sized for every entry; entries whose cat is gone stay unread.
struct Columns {
  PlayerData& d;
  std::vector<std::uint8_t> active;   // a vector<bool> shares words between slices
  std::vector<std::uint8_t> present;  // the entry's cat exists

  Columns(PlayerData& data, std::size_t n) : d(data), active(n), present(n) {
    d.names.resize(n);
    for (auto* column : {&d.catTypes, &d.firstTraits, &d.secondTraits, &d.relationshipValues, &d.fullnessValues,
                         &d.entertainmentValues})
      column->resize(n);
  }

  void ReadSlice(std::span<const engine::Ref<engine::GameObject>> cats, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const engine::GameObject* go = cats[i].get();
      const Cat* c = go ? go->GetComponent<Cat>() : nullptr;
      // present stays 0 for this entry, which is how Finish knows to drop it.
      if (!c) continue;
      present[i] = 1;
      d.names[i] = c->GetName();
      d.catTypes[i] = static_cast<int>(c->GetCatType());
      d.firstTraits[i] = static_cast<int>(c->GetFirstTrait());
      d.secondTraits[i] = static_cast<int>(c->GetSecondTrait());
      d.relationshipValues[i] = c->Relationship();
      d.fullnessValues[i] = c->Fullness();
      d.entertainmentValues[i] = c->Entertainment();
      active[i] = c->IsCatActive();
    }
  }

  // Drops the entries of cats that were gone, keeping the order of the rest.
  void Finish() {
    const std::size_t n = present.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!present[i]) continue;
      // Until the first gap kept equals i, and this test avoids moving a name onto itself. With
      // present at 1, 0, 1, entry 2 moves to place 1 and kept ends at 2.
      if (kept != i) {
        d.names[kept] = std::move(d.names[i]);
        for (auto* column : {&d.catTypes, &d.firstTraits, &d.secondTraits, &d.relationshipValues, &d.fullnessValues,
                             &d.entertainmentValues})
          (*column)[kept] = (*column)[i];
        active[kept] = active[i];
      }
      ++kept;
    }
    d.names.resize(kept);
    for (auto* column : {&d.catTypes, &d.firstTraits, &d.secondTraits, &d.relationshipValues, &d.fullnessValues,
                         &d.entertainmentValues})
      column->resize(kept);
    d.activeStates.assign(active.begin(), active.begin() + static_cast<std::ptrdiff_t>(kept));
    d.numCats = static_cast<int>(kept);
  }
};

}  // namespace

void RosterColumns::Read(std::span<const engine::Ref<engine::GameObject>> cats, PlayerData& into) {
  const std::size_t n = cats.size();
  Columns columns(into, n);
  // hardware_concurrency may answer 0 when the number is unknown; the clamp makes that one thread.
  const unsigned threads =
      n < kSliceFrom ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  // Rounded up so that no remainder is left out: 20000 cats on 6 threads give slices of 3334, and
  // the last, from 16670, is cut off at 20000.
  const std::size_t slice = (n + threads - 1) / threads;
  {
    // A jthread joins when destroyed, so leaving this block, even by an exception, waits for the
    // helpers while columns still exists.
    std::vector<std::jthread> helpers;
    std::vector<unsigned> unhelped;  // slices no thread could be started for: read here
    for (unsigned t = 1; t < threads; ++t) {
      try {
        helpers.emplace_back([&, t] { columns.ReadSlice(cats, std::min(n, t * slice), std::min(n, (t + 1) * slice)); });
      } catch (const std::system_error&) {
        unhelped.push_back(t);
      }
    }
    columns.ReadSlice(cats, 0, std::min(n, slice));
    for (unsigned t : unhelped) columns.ReadSlice(cats, std::min(n, t * slice), std::min(n, (t + 1) * slice));
  }  // the helpers are joined here
  columns.Finish();
}
