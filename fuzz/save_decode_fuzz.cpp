// Arbitrary bytes into the save file decoder. Whatever it accepts must be a record the game
// can use (no fault, every array as long as its count) and must survive being written and
// read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/SaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodedPlayerData decoded = SaveSystem::DecodePlayerData({data, size});
  if (!decoded.data) {
    if (decoded.error.empty()) std::abort();
    return 0;
  }
  const PlayerData& d = *decoded.data;
  if (SaveSystem::FindFault(d)) std::abort();
  const auto cats = static_cast<std::size_t>(d.numCats);
  const auto rehomes = static_cast<std::size_t>(d.numCatsRehomed);
  if (d.names.size() != cats || d.catTypes.size() != cats || d.activeStates.size() != cats ||
      d.entertainmentValues.size() != cats || d.ownerNames.size() != rehomes || d.ownerIndexes.size() != rehomes)
    std::abort();
  DecodedPlayerData again = SaveSystem::DecodePlayerData(SaveSystem::EncodePlayerData(d));
  if (!again.data || !(*again.data == d)) std::abort();
  return 0;
}
