/*
 * Copies `rest`, then joins both chunk lists into the copy.
 */
#include "core/ChunkedRecord.h"

#include <algorithm>

PlayerData ChunkedRecord::Joined() const {
  PlayerData record = rest;
  RosterSnapshot::Join(roster, record);
  // A negative count would become huge in the cast, so it is raised to 0.
  RehomeSnapshot::Join(rehomes, static_cast<std::size_t>(std::max(rest.numCatsRehomed, 0)), record);
  return record;
}
