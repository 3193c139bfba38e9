// The save record's bytes: files from mono's object serializer, the exact bytes of a new
// game, round trips, and what the decoder refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "platform/nrbf/Reader.h"
#include "tests/save/NewGameRecords.h"
#include "tests/save/RecordJson.h"
#include "tests/save/StreamBytes.h"

namespace {

// ---- files from the platform's object serializer ---------------------------------------------

class MonoFixture : public ::testing::TestWithParam<const char*> {};

// Each parameter is the base name of a pair: the .cats bytes go through the decoder, while the
// .json values are read on their own path, so a decoding mistake cannot also shape the expected
// record.
TEST_P(MonoFixture, LoadsEveryValue) {
  const std::string name = GetParam();
  DecodedPlayerData decoded = SaveSystem::DecodePlayerData(ReadFixture(name + ".cats"));
  ASSERT_TRUE(decoded.data) << decoded.error;
  ExpectSameRecord(*decoded.data, ExpectedFromJson(ReadJson(name + ".json")));
}

INSTANTIATE_TEST_SUITE_P(Files, MonoFixture, ::testing::Values("newgame", "roster", "nulls", "untyped", "reordered"));

// The fixtures hold what their names promise, so the load tests above cover those forms.
TEST(MonoFixtures, ExerciseTheFormsTheyAreFor) {
  using namespace engine::nrbf;
  // A class record without member types leaves the reader unable to tell how wide a primitive is,
  // since primitive values carry no record header of their own. The caller must therefore supply
  // the types of the five primitive members.
  const MemberDefinition bare[] = {{"numCats", BinaryType::Primitive, PrimitiveType::Int32},
                                   {"numNormalCatsFound", BinaryType::Primitive, PrimitiveType::Int32},
                                   {"numSpecialCatsFound", BinaryType::Primitive, PrimitiveType::Int32},
                                   {"numCatsRehomed", BinaryType::Primitive, PrimitiveType::Int32},
                                   {"date", BinaryType::Primitive, PrimitiveType::DateTime}};
  const KnownClass known[] = {{"PlayerData", bare}};
  auto root = [&](const Graph& g) { return g.FindClass(g.RootId()); };

  ReadResult untyped = Read(ReadFixture("untyped.cats"), known);
  ASSERT_TRUE(untyped.graph) << untyped.error;
  const ClassObject* u = root(*untyped.graph);
  EXPECT_FALSE(untyped.graph->MetadataOf(*u).memberTypesInStream);
  const auto& date = std::get<Primitive>(*untyped.graph->Member(*u, "date"));
  // The top two of the 64 bits hold the kind and the other 62 the ticks. Kind 3 (binary 11) also
  // means local time, so the next check wants it reported as plain Local, the same as kind 2.
  EXPECT_EQ(date.bits >> 62, 3u) << "the date should carry the ambiguous-hour local kind";
  EXPECT_EQ(date.GetDateTime()->kind, DateTimeKind::Local);

  ReadResult reordered = Read(ReadFixture("reordered.cats"));
  ASSERT_TRUE(reordered.graph) << reordered.error;
  const ClassObject* r = root(*reordered.graph);
  EXPECT_EQ(reordered.graph->MetadataOf(*r).memberNames.front(), "date");
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
  // library name starts with this prefix; a match further on would give npos.
  EXPECT_EQ(reordered.graph->FindLibrary(reordered.graph->MetadataOf(*r).libraryId)->rfind("CatFosterLegacy,", 0), 0u);

  ReadResult roster = Read(ReadFixture("roster.cats"));
  ASSERT_TRUE(roster.graph) << roster.error;
  const ArrayObject* names = roster.graph->FindArray(std::get<Reference>(*roster.graph->Member(*root(*roster.graph), "names")).id);
  // Equal text alone would not prove sharing, so the object ids are compared. Entries 1 and 5 must
  // resolve to one id, which makes the roster file cover the path where a string is looked up
  // through a back reference.
  EXPECT_EQ(names->references[1].id, names->references[5].id)
      << "the repeated name should be one string object, referenced again";
}

// ---- the exact bytes of a new game ------------------------------------------------------------

TEST(SaveCodec, NewGameBytesAreExact) {
  // The golden bytes are joined from separately listed records rather than taken from the encoder.
  // The encoder, the fixture file and the decoder are then each held against the same bytes, so a
  // failure shows which of them moved.
  const Bytes golden = Concat(NewGameRecords());
  EXPECT_EQ(SaveSystem::EncodePlayerData(NewGame()), golden);
  // mono's serializer writes the same bytes for the same record.
  EXPECT_EQ(ReadFixture("newgame.cats"), golden);
  DecodedPlayerData decoded = SaveSystem::DecodePlayerData(golden);
  ASSERT_TRUE(decoded.data) << decoded.error;
  EXPECT_EQ(*decoded.data, NewGame());
}

// ---- round trips -----------------------------------------------------------------------------

struct RoundTrip {
  // Becomes the suffix of the test's name, so it must be unique in the list and use only letters,
  // digits and underscores.
  const char* name;
  PlayerData data;
};

// Records that sit at the edges of what must survive: no cats at all, one long string shared by
// three lists, and the highest accepted cat type (10) and trait (41). Relationship, fullness and
// entertainment values, such as 101 and -5, must come back unclamped, and the dates run from tick
// 0 to the last valid tick.
std::vector<RoundTrip> RoundTrips() {
  const std::string longName(200, 'n');               // 200 bytes: a two-byte length prefix
  // A length prefix stores seven bits per byte, so two bytes reach 16383 and 20000 needs a third.
  const std::string longerName(20000, 'm');           // a three-byte length prefix
  // The prefix counts bytes, not characters: this name has 12 code points but 20 bytes. A hex
  // escape swallows all hex digits that follow it, so a letter from a to f must not come directly
  // after one; the o's and spaces here end the escapes.
  const std::string wideName = "\xF0\x9F\x90\x88 Zo\xC3\xAB \xE7\x8C\xAB \xC3\x91o\xC3\xB1o";  // 4-, 2-, 3-byte forms
  const auto date = NewGameDate();
  return {
      {"NoRehomings", NewGame()},
      {"EmptyRoster", PlayerData(0, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, {}, {}, {}, {}, {}, date)},
      {"NonAsciiNames",
       PlayerData(2, {wideName, "Mochi \xF0\x9F\x8D\xA1"}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12},
                  {false, true}, 1, 1, 1, {wideName}, {3}, {"Bj\xC3\xB6rn"}, {2}, {8}, date)},
      {"LongNames", PlayerData(1, {longName}, {0}, {0}, {0}, {0}, {0}, {0}, {true}, 0, 0, 2, {longerName, longName},
                               {0, 1}, {longName, ""}, {0, 1}, {}, date)},
      {"ValuesAboveMaxima",
       PlayerData(2, {"Big", "Small"}, {10, 0}, {41, 0}, {0, 41}, {INT32_MAX, 250}, {101, -5}, {1000, 0},
                  {true, false}, INT32_MAX, 12, 1, {"Gone"}, {10}, {"Owner"}, {INT32_MAX}, {10, 10, 5},
                  engine::LocalDateTime{engine::nrbf::DateTime::kMaxTicks})},
      {"EmptyPoolAndEmptyStrings",
       PlayerData(3, {"", "", "x"}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2},
                  {true, true, true}, 2, 1, 0, {}, {}, {}, {}, {}, engine::LocalDateTime{0})},
  };
}

class SaveRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The same record is both input and expected value, so this shows only that encoder and decoder
// agree with each other; the exact-bytes test is what ties them to the format.
TEST_P(SaveRoundTrip, GivesBackTheSameRecord) {
  DecodedPlayerData decoded = SaveSystem::DecodePlayerData(SaveSystem::EncodePlayerData(GetParam().data));
  ASSERT_TRUE(decoded.data) << decoded.error;
  ExpectSameRecord(*decoded.data, GetParam().data);
}

INSTANTIATE_TEST_SUITE_P(Records, SaveRoundTrip, ::testing::ValuesIn(RoundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCodec, LongNameGetsATwoByteLengthPrefix) {
  const std::string name(200, 'n');
  // The name's id is 16 because the root takes 1, the library 2 and the thirteen arrays 3 to 15.
  // Changing the order in which ids are handed out breaks this expectation even if the prefix is
  // still right.
  const Bytes bytes = SaveSystem::EncodePlayerData(
      PlayerData(1, {name}, {0}, {0}, {0}, {0}, {0}, {0}, {true}, 0, 0, 0, {}, {}, {}, {}, {}, NewGameDate()));
  // BinaryObjectString id 16, then 200 = 0b1'1001000 as 0xC8 0x01, then the bytes.
  Bytes expected = {0x06, 16, 0, 0, 0, 0xC8, 0x01};
  expected.insert(expected.end(), name.begin(), name.end());
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()), bytes.end());
}

// ---- what the decoder refuses -----------------------------------------------------------------

TEST(SaveCodec, EveryTruncationOfANewGameIsRefused) {
  const Bytes golden = Concat(NewGameRecords());
  // Starts at 0, the empty input, and stops one short of the full size, so the longest cut lacks
  // just the last byte and must still be refused.
  for (std::size_t n = 0; n < golden.size(); ++n) {
    DecodedPlayerData decoded = SaveSystem::DecodePlayerData(std::span(golden.data(), n));
    EXPECT_FALSE(decoded.data) << "cut at " << n;
    EXPECT_FALSE(decoded.error.empty()) << "cut at " << n;
  }
}

// Every single-bit change of a new game's file either fails with a reason or gives a record
// the game can use: never a record with a fault in it.
TEST(SaveCodec, FlippedBitsNeverGiveAFaultyRecord) {
  const Bytes golden = Concat(NewGameRecords());
  int refused = 0;
  for (std::size_t at = 0; at < golden.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes bytes = golden;
      bytes[at] ^= static_cast<std::uint8_t>(1 << bit);
      DecodedPlayerData decoded = SaveSystem::DecodePlayerData(bytes);
      // Both outcomes are allowed, because a flip inside a name or a counter can yield another
      // valid record. What counts is that an accepted record passes the same fault check the save
      // system offers.
      if (decoded.data) {
        EXPECT_EQ(SaveSystem::FindFault(*decoded.data), std::nullopt) << "byte " << at << " bit " << bit;
      } else {
        EXPECT_FALSE(decoded.error.empty());
        ++refused;
      }
    }
  }
  // Keeps the loop from passing without ever having exercised the refusal branch.
  EXPECT_GT(refused, 0);
}

TEST(SaveCodec, RandomBytesAreRefused) {
  // A fixed seed makes the engine produce the same sequence on each run, so a failure can be
  // repeated.
  std::mt19937 random(20261223);
  for (int i = 0; i < 500; ++i) {
    // Lengths run from 0 to 4096 inclusive, so an empty input can come up too.
    Bytes bytes(std::uniform_int_distribution<std::size_t>(0, 4096)(random));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    DecodedPlayerData decoded = SaveSystem::DecodePlayerData(bytes);
    EXPECT_FALSE(decoded.data);
    EXPECT_FALSE(decoded.error.empty());
  }
}

struct Unusable {
  const char* name;
  Bytes bytes;
  const char* reason;  // a fragment of the error
};

// A new game with one value changed.
Bytes NewGameWith(void (*change)(PlayerData&)) {
  PlayerData d = NewGame();
  change(d);
  // The cases built this way rely on the encoder writing a faulty record as it stands; the refusal
  // must come from the decoder.
  return SaveSystem::EncodePlayerData(d);
}

// A PlayerData class record built by hand with the given members, all Int32 and all 0.
Bytes PlayerDataWithIntMembers(std::initializer_list<const char*> members, const char* className = "PlayerData") {
  StreamBytes s;
  // Byte 5 opens a class record with member types, and its id 1 matches the root id given to the
  // header. The order below is fixed by the format: all names, all member types (0, primitive),
  // all primitive types (8, Int32), the library id, then the values.
  s.Header(1).Library(2, "Lib").U8(5).I32(1).Str(className).I32(static_cast<std::int32_t>(members.size()));
  for (const char* m : members) s.Str(m);
  for (std::size_t i = 0; i < members.size(); ++i) s.U8(0);
  for (std::size_t i = 0; i < members.size(); ++i) s.U8(8);
  s.I32(2);
  for (std::size_t i = 0; i < members.size(); ++i) s.I32(0);
  return s.End().bytes;
}

// The new game's records with the class record's values patched. The values end the class
// record: four Int32 counters, thirteen references (5 bytes each), then the 8-byte date.
std::vector<Bytes> PatchedNewGame(void (*patch)(std::vector<Bytes>& records, std::size_t valuesAt)) {
  std::vector<Bytes> records = NewGameRecords();
  // The offset works out as the record's size minus 89 and points at numCats. It is taken before
  // the patch runs, so a patch that inserts bytes ahead of the values would make it stale.
  patch(records, records[2].size() - 8 - 13 * 5 - 16);
  return records;
}

// Most entries break one thing and leave the rest consistent, so the expected fragment can name
// the exact fault. Limits are probed one step past the accepted value: cat type 11, trait 42, one
// tick after the last date. RenamedRootClass overwrites index 15, since the type byte, four id
// bytes and one length byte put the ten letters at 6 to 15, leaving the length prefix correct.
std::vector<Unusable> UnusableRecords() {
  return {
      {"WrongRootClass", PlayerDataWithIntMembers({"numCats"}, "Settings"), "class Settings"},
      {"RenamedRootClass",
       Concat(PatchedNewGame([](std::vector<Bytes>& r, std::size_t) { r[2][15] = 'x'; })),  // "PlayerDatx"
       "PlayerDatx"},
      {"RootIsAString", ReadFixture("string.bin"), "root"},
      {"RootIsAList", ReadFixture("list.bin"), "root"},
      {"MissingFields", PlayerDataWithIntMembers({"numCats", "numNormalCatsFound"}), "missing"},
      {"CounterOfAnotherType",
       Concat(PatchedNewGame([](std::vector<Bytes>& r, std::size_t values) {
         // numCats typed Int64 (9) instead of Int32 (8): its primitive type is the first one
         // after the 18 member types, and its value grows to eight bytes.
         const Bytes types = {0, 0, 0, 0, 7, 7, 7, 7, 7, 7, 6, 7, 6, 7, 6, 7, 7, 0};
         // The run of 18 member types is searched for, so the patch needs no hard-coded offset
         // past the member names.
         auto at = std::search(r[2].begin(), r[2].end(), types.begin(), types.end()) - r[2].begin();
         r[2][static_cast<std::size_t>(at) + types.size()] = 9;
         // Values are little-endian, so four zero bytes after the old four widen numCats without
         // changing it. Without them the later values would be misaligned and the decoder could
         // fail for another reason than the type.
         r[2].insert(r[2].begin() + static_cast<std::ptrdiff_t>(values) + 4, 4, 0);
       })),
       "numCats should be Int32"},
      {"ArrayOfAnotherType",
       Concat(PatchedNewGame([](std::vector<Bytes>& r, std::size_t values) {
         // Skips the four counters (16 bytes) and the reference's record type byte, landing on the
         // low byte of its id. The reference still resolves, but to an array of strings.
         r[2][values + 16 + 1] = 9;  // catTypes refers to the names array (id 9)
       })),
       "catTypes should be an array of Int32"},
      {"CountWithoutArrays",
       // numCats 2^31 - 1, names a run of 2^31 - 1 nulls, catTypes one entry long: refused before
       // anything the size of the count is built.
       Concat(PatchedNewGame([](std::vector<Bytes>& r, std::size_t values) {
         // Little-endian 2147483647 is FF FF FF 7F, so only the last of the four bytes differs.
         for (int b = 0; b < 4; ++b) r[2][values + static_cast<std::size_t>(b)] = b == 3 ? 0x7F : 0xFF;
         r[9] = {0x11, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
         // This single run-of-nulls record replaces the one name and fills the whole declared
         // length, so names agrees with the count and the check falls through to catTypes.
         r[10] = {0x0E, 0xFF, 0xFF, 0xFF, 0x7F};
       })),
       "catTypes has 1 entries but numCats is 2147483647"},
      {"NegativeNumCats", NewGameWith([](PlayerData& d) { d.numCats = -1; }), "numCats is -1"},
      {"NegativeNumCatsRehomed", NewGameWith([](PlayerData& d) { d.numCatsRehomed = -2; }), "numCatsRehomed is -2"},
      {"NegativeCounter", NewGameWith([](PlayerData& d) { d.numSpecialCatsFound = -1; }), "numSpecialCatsFound is -1"},
      {"RosterShorterThanCount", NewGameWith([](PlayerData& d) { d.numCats = 2; }), "has 1 entries but numCats is 2"},
      {"NamesShorterThanCount",
       NewGameWith([](PlayerData& d) {
         // Starts from a consistent two-cat record so that, after the resize, names is the only
         // list that disagrees with the count.
         d = PlayerData(2, {"A", "B"}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {true, true}, 0, 0, 0, {}, {},
                        {}, {}, {}, d.date);
         d.names.resize(1);
       }),
       "names has 1 entries"},
      {"RehomesShorterThanCount", NewGameWith([](PlayerData& d) { d.numCatsRehomed = 1; }),
       "has 0 entries but numCatsRehomed is 1"},
      {"CatTypeTooBig", NewGameWith([](PlayerData& d) { d.catTypes[0] = 11; }), "catTypes[0] is 11"},
      {"CatTypeNegative", NewGameWith([](PlayerData& d) { d.catTypes[0] = -1; }), "catTypes[0] is -1"},
      {"FirstTraitTooBig", NewGameWith([](PlayerData& d) { d.firstTraits[0] = 42; }), "firstTraits[0] is 42"},
      {"SecondTraitNegative", NewGameWith([](PlayerData& d) { d.secondTraits[0] = -1; }), "secondTraits[0] is -1"},
      {"PoolCatTypeTooBig", NewGameWith([](PlayerData& d) { d.availableUniqueCats[4] = 11; }),
       "availableUniqueCats[4] is 11"},
      {"RehomedCatTypeBad",
       NewGameWith([](PlayerData& d) {
         // The count and all four rehoming lists grow to one entry together; otherwise the length
         // check would refuse the record before the bad cat type was looked at.
         d.numCatsRehomed = 1;
         d.rehomedCatNames = {"A"};
         d.rehomedCatTypes = {12};
         d.ownerNames = {"B"};
         d.ownerIndexes = {0};
       }),
       "rehomedCatTypes[0] is 12"},
      {"OwnerIndexNegative",
       NewGameWith([](PlayerData& d) {
         // As above, the lists match the count so the index itself is reached. Only the negative
         // side is tested here; the round trips accept INT32_MAX.
         d.numCatsRehomed = 1;
         d.rehomedCatNames = {"A"};
         d.rehomedCatTypes = {1};
         d.ownerNames = {"B"};
         d.ownerIndexes = {-1};
       }),
       "ownerIndexes[0] is -1"},
      {"DateBeyondYear9999",
       NewGameWith([](PlayerData& d) { d.date.ticks = engine::nrbf::DateTime::kMaxTicks + 1; }), "9999"},
      {"NotMsNrbf", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0}, "SerializationHeader"},
      {"Empty", {}, "empty"},
  };
}

class UnusableRecord : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableRecord, IsRefusedWithItsReason) {
  DecodedPlayerData decoded = SaveSystem::DecodePlayerData(GetParam().bytes);
  EXPECT_FALSE(decoded.data);
  // Matches a fragment rather than the full message, so the wording around it may change, but a
  // refusal for a different reason still fails and prints the actual error.
  EXPECT_NE(decoded.error.find(GetParam().reason), std::string::npos) << decoded.error;
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableRecord, ::testing::ValuesIn(UnusableRecords()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
