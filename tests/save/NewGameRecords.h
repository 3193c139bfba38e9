#pragma once
// A new game's save file, written out by hand from the record layouts, one record at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "platform/Clock.h"

using Bytes = std::vector<std::uint8_t>;

inline engine::LocalDateTime NewGameDate() { return engine::LocalDateTime::FromCivil(2026, 12, 23, 8, 30, 0); }

// The starter cat "Loaf" (kind 7, traits 17 and 14, relationship 0, fullness and
// entertainment 100, roaming), counters 0/1/0, no rehomings, the pool 5 6 8 9 10.
inline PlayerData NewGame() {
  return PlayerData(1, {"Loaf"}, {7}, {17}, {14}, {0}, {100}, {100}, {true}, 0, 1, 0, {}, {}, {}, {}, {5, 6, 8, 9, 10},
                    NewGameDate());
}

// A new game's save, written out from the record layouts. Object ids follow the order in
// which the serializer first meets each object: root 1, library 2, the arrays 3..15 in member
// order, then the one name string 16.
inline std::vector<Bytes> NewGameRecords() {
  const std::string library = "catfoster, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  std::vector<Bytes> records;
  // SerializationHeader: root id 1, header id -1, version 1.0
  records.push_back({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x00, 0, 0, 0});
  // BinaryLibrary: id 2, name of 64 (0x40) bytes
  Bytes lib = {0x0C, 0x02, 0, 0, 0, 0x40};
  lib.insert(lib.end(), library.begin(), library.end());
  records.push_back(lib);
  // ClassWithMembersAndTypes: object id 1, "PlayerData", 18 members
  Bytes cls = {0x05, 0x01, 0, 0, 0, 0x0A, 'P', 'l', 'a', 'y', 'e', 'r', 'D', 'a', 't', 'a', 0x12, 0, 0, 0};
  for (const char* member : {"numCats", "numNormalCatsFound", "numSpecialCatsFound", "numCatsRehomed", "catTypes",
                             "firstTraits", "secondTraits", "relationshipValues", "fullnessValues",
                             "entertainmentValues", "names", "activeStates", "rehomedCatNames", "rehomedCatTypes",
                             "ownerNames", "ownerIndexes", "availableUniqueCats", "date"}) {
    cls.push_back(static_cast<std::uint8_t>(std::string(member).size()));
    cls.insert(cls.end(), member, member + std::string(member).size());
  }
  // member types: 4 x Primitive, 6 x PrimitiveArray, StringArray, PrimitiveArray, StringArray,
  // PrimitiveArray, StringArray, PrimitiveArray, PrimitiveArray, Primitive
  cls.insert(cls.end(), {0, 0, 0, 0, 7, 7, 7, 7, 7, 7, 6, 7, 6, 7, 6, 7, 7, 0});
  // their primitive types: 4 x Int32, 6 x Int32, Boolean, Int32, Int32, Int32, DateTime
  cls.insert(cls.end(), {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 1, 8, 8, 8, 13});
  cls.insert(cls.end(), {0x02, 0, 0, 0});  // library id 2
  // values: numCats 1, numNormalCatsFound 0, numSpecialCatsFound 1, numCatsRehomed 0
  cls.insert(cls.end(), {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
  for (std::uint8_t id = 3; id <= 15; ++id) cls.insert(cls.end(), {0x09, id, 0, 0, 0});  // MemberReference
  // date: 2026-12-23 08:30 = 0x08DF60CEEF0C7400 ticks, kind Local (2) in the top two bits
  cls.insert(cls.end(), {0x00, 0x74, 0x0C, 0xEF, 0xCE, 0x60, 0xDF, 0x88});
  records.push_back(cls);
  // ArraySinglePrimitive, id, length 1, Int32: catTypes 7, firstTraits 17, secondTraits 14,
  // relationshipValues 0, fullnessValues 100, entertainmentValues 100
  records.push_back({0x0F, 3, 0, 0, 0, 1, 0, 0, 0, 8, 7, 0, 0, 0});
  records.push_back({0x0F, 4, 0, 0, 0, 1, 0, 0, 0, 8, 17, 0, 0, 0});
  records.push_back({0x0F, 5, 0, 0, 0, 1, 0, 0, 0, 8, 14, 0, 0, 0});
  records.push_back({0x0F, 6, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0, 0});
  records.push_back({0x0F, 7, 0, 0, 0, 1, 0, 0, 0, 8, 100, 0, 0, 0});
  records.push_back({0x0F, 8, 0, 0, 0, 1, 0, 0, 0, 8, 100, 0, 0, 0});
  // ArraySingleString names, id 9, length 1, then BinaryObjectString id 16 "Loaf"
  records.push_back({0x11, 9, 0, 0, 0, 1, 0, 0, 0});
  records.push_back({0x06, 16, 0, 0, 0, 4, 'L', 'o', 'a', 'f'});
  // ArraySinglePrimitive activeStates, id 10, length 1, Boolean: true
  records.push_back({0x0F, 10, 0, 0, 0, 1, 0, 0, 0, 1, 1});
  // The four rehome arrays, empty: names (string) 11, types 12, owners (string) 13, indexes 14
  records.push_back({0x11, 11, 0, 0, 0, 0, 0, 0, 0});
  records.push_back({0x0F, 12, 0, 0, 0, 0, 0, 0, 0, 8});
  records.push_back({0x11, 13, 0, 0, 0, 0, 0, 0, 0});
  records.push_back({0x0F, 14, 0, 0, 0, 0, 0, 0, 0, 8});
  // availableUniqueCats, id 15, length 5, Int32: 5 6 8 9 10
  records.push_back({0x0F, 15, 0, 0, 0, 5, 0, 0, 0, 8, 5, 0, 0, 0, 6, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0});
  records.push_back({0x0B});  // MessageEnd
  return records;
}

inline Bytes Concat(const std::vector<Bytes>& records) {
  Bytes out;
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

