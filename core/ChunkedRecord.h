#pragma once
#include "core/PlayerData.h"
#include "core/RehomeSnapshot.h"
#include "core/RosterSnapshot.h"

// A save record whose roster and rehome arrays are held in chunks shared with the game's
// snapshots: what a save takes from the frame. `rest` holds every other field.
struct ChunkedRecord {
  PlayerData rest;
  RosterSnapshot::Chunks roster;
  RehomeSnapshot::Chunks rehomes;

  // The whole record, as the save file holds it.
  PlayerData Joined() const;
};
