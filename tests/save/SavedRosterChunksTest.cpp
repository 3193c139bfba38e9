// The roster as a save takes it, in chunks of which only the changed ones are read again:
// after any sequence of changes it holds exactly the bytes a straight read of the whole roster
// gives, a chunk nothing changed in is handed over as it was, and in a window the writer
// refuses a record the loader would refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/PlayerDataMend.h"
#include "core/RosterColumns.h"
#include "core/RosterSnapshot.h"
#include "core/SaveSystem.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/support/GameFixture.h"

namespace {

// Each test builds a roster, changes it and compares the chunked record from TakeSaveRecord with
// the one CurrentPlayerData reads straight from the game. Both are encoded and compared as bytes,
// so a chunk wrongly kept from an earlier save shows up as a difference. The edit cases take one
// save before the first edit, because only then are there earlier chunks to reuse. Code that
// writes a stored cat's fields directly has to call MarkSavedFieldsChanged, while the cat's own
// methods need no such call. The window tests save through a background writer, so they wait for
// it before they look at the file or the log.
constexpr std::size_t kChunk = RosterSnapshot::kChunkCats;

// What an edit may reach.
struct Game {
  // References only: copies of this struct all reach the same running game, which has to outlive
  // them.
  GameManager& gm;
  engine::Engine& engine;
  engine::HeadlessBackend& backend;
  // Looks the cat up afresh at each call, so after a rehoming the same index can mean another cat.
  // An index past the roster throws.
  Cat& At(std::size_t i) { return *gm.cats.at(i)->GetComponent<Cat>(); }
};

// The edits run in order on one game and a save is compared after each, so a later edit starts
// from what the earlier ones left.
struct EditCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  std::size_t cats;  // the roster before the edits, the starter cat first
  std::vector<std::function<void(Game&)>> edits;
};

// GoogleTest finds this by argument type; without it a failing case would be printed as the raw
// bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// The first roster entry where two records differ, for the failure message.
std::string FirstDifference(const PlayerData& chunked, const PlayerData& straight) {
  // This only words the failure message; whether two records are equal is decided on their encoded
  // bytes.
  if (chunked.numCats != straight.numCats)
    return "numCats " + std::to_string(chunked.numCats) + " vs " + std::to_string(straight.numCats);
  for (std::size_t i = 0; i < chunked.names.size() && i < straight.names.size(); ++i) {
    if (chunked.names[i] != straight.names[i] || chunked.relationshipValues[i] != straight.relationshipValues[i] ||
        chunked.fullnessValues[i] != straight.fullnessValues[i] ||
        chunked.entertainmentValues[i] != straight.entertainmentValues[i] ||
        chunked.activeStates[i] != straight.activeStates[i] || chunked.catTypes[i] != straight.catTypes[i])
      return "cat " + std::to_string(i) + " (" + chunked.names[i] + " vs " + straight.names[i] + ")";
  }
  return "outside the roster";
}

class SavedRosterChunksTest : public GameFixture, public ::testing::WithParamInterface<EditCase> {
 protected:
  // A new game with `cats` cats, all but the starter stored, each with its own name and stats
  // so that a row read into the wrong place shows.
  Game StartWithRoster(std::size_t cats) {
    GameManager& gm = StartMainScene();
    // Starts at 1 because the starter already stands at index 0. The differing divisors keep the
    // columns apart: cat 100 gets type 0, traits 2 and 1, and stats 10, 20 and 30.
    for (std::size_t i = 1; i < cats; ++i) {
      const int v = static_cast<int>(i);
      gm.CreateCat(static_cast<CatType>(v % 5), "Cat " + std::to_string(i), static_cast<Trait>(v % 7),
                   static_cast<Trait>(v % 11), v % 90, v % 80, v % 70, false);
    }
    return Game{gm, engine, backend};
  }

  // The save a frame takes now against a straight read of the whole game, byte for byte.
  void ExpectSavedAsReadStraight(GameManager& gm, const std::string& when) {
    // One date goes to both reads, so the clock cannot make the bytes differ.
    const engine::LocalDateTime date = engine::Clock::Now();
    const std::optional<ChunkedRecord> chunked = gm.TakeSaveRecord(date);
    const std::optional<PlayerData> straight = gm.CurrentPlayerData(date);
    // A failed ASSERT leaves only this helper; the calling test goes on to its next step.
    ASSERT_TRUE(chunked && straight) << when;
    const PlayerData joined = chunked->Joined();
    // EXPECT_TRUE on the comparison, not EXPECT_EQ, keeps a failure from dumping two whole encoded
    // saves and leaves room for the first differing cat.
    EXPECT_TRUE(SaveSystem::EncodePlayerData(joined) == SaveSystem::EncodePlayerData(*straight))
        << when << ": first difference at " << FirstDifference(joined, *straight);
  }
};

TEST_P(SavedRosterChunksTest, EverySaveHoldsTheBytesOfAStraightRead) {
  const EditCase& c = GetParam();
  Game game = StartWithRoster(c.cats);
  // This save also leaves chunks behind for the next one to reuse; without it the first edit would
  // be checked against a full first read.
  ExpectSavedAsReadStraight(game.gm, "after the roster was made");
  for (std::size_t e = 0; e < c.edits.size(); ++e) {
    c.edits[e](game);
    ExpectSavedAsReadStraight(game.gm, "after edit " + std::to_string(e + 1));
  }
}

// Indexes in the middle of a chunk, at its edges, and in the chunk still being filled.
constexpr std::size_t kMid = kChunk + kChunk / 2;
// With a chunk of 4 cats, say, kMid would be 6, this 4 and kLastOfFirst 3.
constexpr std::size_t kFirstOfSecond = kChunk;
constexpr std::size_t kLastOfFirst = kChunk - 1;

// A rehoming as the board makes it, counted without the save the count makes.
void Rehome(Game& g, std::size_t i) {
  // The cat leaves the roster, so callers that rehome several in a row must allow for the list
  // getting shorter.
  g.gm.RehomeCat(*g.gm.cats.at(i), "Owner " + std::to_string(i), static_cast<int>(i % 4));
  g.gm.numCatsRehomed += 1;
}
// The last argument keeps the new cat stored, so it is not read again at every save as a roaming
// one is.
void Foster(Game& g, const std::string& name) {
  g.gm.CreateCat(CatType::normCat2, name, Trait::Calm, Trait::Shy, 0, 80, 80, false);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SavedRosterChunksTest,
    ::testing::Values(
        EditCase{"StatsOfStoredCatsChangedByTheirOwnRules",
                 3 * kChunk,
                 {[](Game& g) { g.At(kMid).FeedCat(); }, [](Game& g) { g.At(kLastOfFirst).EntertainCat(); },
                  [](Game& g) { g.At(kFirstOfSecond).ModifyRelationship(-40); },
                  [](Game& g) { g.At(2 * kChunk + 5).ApplyTimeElapsed(3600); }}},
        EditCase{"RenamesAndAStatWrittenAsPlainFields",
                 2 * kChunk + 10,
                 {[](Game& g) {
                    g.At(kMid).catName = "Renamed";
                    // A plain write to a field tells the roster nothing; this call is what gets
                    // the cat's chunk read again at the next save.
                    g.At(kMid).MarkSavedFieldsChanged();
                  },
                  [](Game& g) {
                    // The last of 2 * kChunk + 10 cats, in the third chunk, which is only partly
                    // filled.
                    g.At(2 * kChunk + 9)._fullness = 3;
                    g.At(2 * kChunk + 9).MarkSavedFieldsChanged();
                  },
                  [](Game& g) {  // the roaming starter: every save reads it again
                    g.At(0)._entertainment = 1;
                  }}},
        EditCase{"RehomingsInTheMiddleAndAtTheEdgesOfChunks",
                 3 * kChunk + 7,
                 {[](Game& g) { Rehome(g, kMid); }, [](Game& g) { Rehome(g, kFirstOfSecond); },
                  [](Game& g) { Rehome(g, kLastOfFirst); }, [](Game& g) { Rehome(g, g.gm.cats.size() - 1); },
                  [](Game& g) { g.At(kMid).FeedCat(); }}},
        EditCase{"AChunkEmptiedByRehomingsThenAStatChangeAfterIt",
                 2 * kChunk + 3,
                 {[](Game& g) {
                    // Takes the first cat of the second chunk each time, since another moves into
                    // its place. The roster shrinks from 2 * kChunk + 3 to kChunk + 3, so index
                    // kChunk + 1 below still exists.
                    for (std::size_t n = 0; n < kChunk; ++n) Rehome(g, kChunk);
                  },
                  [](Game& g) { g.At(kChunk + 1).ModifyRelationship(7); }}},
        EditCase{"AHistoryLongerThanAChunkAndCountsOutOfStepWithIt",
                 3 * kChunk,
                 {[](Game& g) {
                    // Stops one rehoming short of a chunk, so the next edit fills it exactly and
                    // the one after goes past it. The indexes run over 1 to 5, which spares the
                    // starter.
                    for (std::size_t n = 0; n < kChunk - 1; ++n) Rehome(g, 1 + n % 5);
                  },
                  [](Game& g) { Rehome(g, 1); }, [](Game& g) { Rehome(g, kMid); },
                  [](Game& g) { g.gm.numCatsRehomed += 3; },  // more counted than recorded: padded
                  [](Game& g) { g.gm.numCatsRehomed = static_cast<int>(kChunk) - 2; },
                  [](Game& g) { g.gm.numCatsRehomed = static_cast<int>(g.gm.rehomeRecords.size()); }}},
        // Enough changed chunks at once (all of them, the first time) to be read by helper threads.
        EditCase{"ARosterWhoseChunksAreReadByHelperThreads",
                 RosterColumns::kSliceFrom + kChunk / 2,
                 {[](Game& g) { g.At(RosterColumns::kSliceFrom).FeedCat(); },
                  [](Game& g) {
                    // Every third cat changes, so changed and unchanged rows lie side by side in
                    // the chunks that are read again.
                    for (std::size_t i = 1; i < g.gm.cats.size(); i += 3) g.At(i).ModifyRelationship(1);
                  }}},
        EditCase{"FosteringOntoAFullChunkAndIntoANewOne",
                 kChunk,
                 {[](Game& g) { Foster(g, "Just in"); }, [](Game& g) { Foster(g, "And another"); },
                  [](Game& g) {
                    // The roster began as one full chunk and has two cats more by now; these bring
                    // it to 2 * kChunk + 2, filling the second chunk and opening a third.
                    for (std::size_t n = 0; n < kChunk; ++n) Foster(g, "Crowd " + std::to_string(n));
                  }}},
        EditCase{"CatsSentRoamingAndStoredAgain",
                 2 * kChunk,
                 {[](Game& g) { g.gm.MakeCatActive(*g.gm.cats.at(kMid), true); },
                  [](Game& g) { g.gm.MakeCatInactive(*g.gm.cats.at(kMid), true); },
                  [](Game& g) { g.gm.MakeCatInactive(*g.gm.cats.at(0), true); }}},
        EditCase{"ACatDestroyedWithoutARehoming",
                 2 * kChunk,
                 {[](Game& g) {
                    g.engine.Destroy(*g.gm.cats.at(kMid));
                    // Runs a frame so that the destroyed cat is gone from the roster before the
                    // save is compared.
                    g.backend.RunFrames(g.engine, 1);
                  },
                  [](Game& g) { g.At(kMid + 1).FeedCat(); }}},
        EditCase{"TheSelectedStoredCatFedAsAMinigameFeedsIt",
                 2 * kChunk,
                 {[](Game& g) {
                    // The cat stays selected for the next edit, which writes _relationship without
                    // marking it and still expects the new value in the save.
                    g.gm.SetSelectedCat(&g.At(kMid));
                    g.gm.IncreaseSelectedCatFullness();
                  },
                  [](Game& g) { g.At(kMid)._relationship = 99; }}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(SavedRosterChunksTest, AChunkNothingChangedInIsHandedOverAsItWas) {
  Game game = StartWithRoster(3 * kChunk);
  const std::optional<ChunkedRecord> before = game.gm.TakeSaveRecord(engine::Clock::Now());
  ASSERT_TRUE(before);
  ASSERT_EQ(before->roster.size(), 3u);
  const int hungry = game.At(kMid).Fullness();
  game.At(kMid).FeedCat();
  // Guards the test itself: if feeding changed nothing, the checks on the fed cat's chunk would
  // prove little.
  ASSERT_NE(game.At(kMid).Fullness(), hungry);
  const std::optional<ChunkedRecord> after = game.gm.TakeSaveRecord(engine::Clock::Now());
  ASSERT_TRUE(after);
  ASSERT_EQ(after->roster.size(), 3u);
  // The roster holds pointers, so these checks compare which chunk object was handed over, not its
  // contents: a chunk read again is a new object even when its values are equal.
  EXPECT_NE(after->roster[0], before->roster[0]) << "the roaming starter's chunk is read at every save";
  EXPECT_NE(after->roster[1], before->roster[1]) << "the fed cat's chunk is read again";
  EXPECT_EQ(after->roster[2], before->roster[2]) << "no cat of the last chunk changed";
  // Subtracting kChunk turns the roster index into a row of the second chunk: with chunks of 4,
  // cat 6 is row 2.
  EXPECT_EQ(before->roster[1]->fullnessValues[kMid - kChunk], hungry) << "a chunk handed over earlier keeps what it held";
  EXPECT_EQ(after->roster[1]->fullnessValues[kMid - kChunk], game.At(kMid).Fullness());
}

TEST_F(SavedRosterChunksTest, StatsMendedAtTheLoadAreWhatTheNextSaveHolds) {
  // A save written elsewhere, with stats below 0 on stored cats in two chunks.
  PlayerData written;
  // The one cat beyond two full chunks makes a third chunk with a single row.
  const std::size_t cats = 2 * kChunk + 1;
  for (std::size_t i = 0; i < cats; ++i) {
    const int v = static_cast<int>(i);
    written.names.push_back("Cat " + std::to_string(i));
    written.catTypes.push_back(v % 5);
    written.firstTraits.push_back(v % 7);
    written.secondTraits.push_back(v % 11);
    written.relationshipValues.push_back(v % 90);
    written.fullnessValues.push_back(v % 80);
    written.entertainmentValues.push_back(v % 70);
    written.activeStates.push_back(i == 0);
  }
  written.numCats = static_cast<int>(cats);
  written.date = engine::Clock::Now();
  // One cat in the second chunk, the last of the first, and the only one of the third.
  for (std::size_t i : {kMid, kLastOfFirst, 2 * kChunk}) {
    written.relationshipValues[i] = -5;
    written.fullnessValues[i] = -60;
    written.entertainmentValues[i] = -1;
  }
  // The writer accepts stats below 0, so the record reaches the disk unmended and it is the load
  // that has to mend it.
  ASSERT_TRUE(SaveSystem::SaveRecord(written));

  GameManager& loaded = StartMainScene();
  // Shows that the scene started from the file just written and not from a new game.
  ASSERT_EQ(loaded.cats.size(), cats);
  ExpectSavedAsReadStraight(loaded, "after the load");
  PlayerData mended = written;
  // The expected stats come from running the same mend on a copy, so this test need not know which
  // values it picks. Comparing with a straight read alone would not show that the load had mended
  // anything.
  ASSERT_TRUE(PlayerDataMend::Apply(mended));
  const PlayerData saved = loaded.TakeSaveRecord(engine::Clock::Now())->Joined();
  for (std::size_t i : {kMid, kLastOfFirst, 2 * kChunk}) {
    EXPECT_EQ(saved.relationshipValues[i], mended.relationshipValues[i]) << "cat " << i;
    EXPECT_EQ(saved.fullnessValues[i], mended.fullnessValues[i]) << "cat " << i;
    EXPECT_EQ(saved.entertainmentValues[i], mended.entertainmentValues[i]) << "cat " << i;
  }
}

// ---- in a window, where the writer joins and checks ---------------------------------------------

class WindowSavedRosterChunksTest : public SavedRosterChunksTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first and torn down last, so background writing is on only inside
    // its lifetime. The switch is static and would otherwise carry over into later tests.
    SavedRosterChunksTest::SetUp();
    SaveSystem::SetWritesInBackground(true);
  }
  void TearDown() override {
    SaveSystem::SetWritesInBackground(false);
    SavedRosterChunksTest::TearDown();
  }
  // Empty when there is no save file. Call it after WaitForSaves, or it may read the file before
  // the writer has finished.
  std::optional<std::vector<std::uint8_t>> File() { return engine::Files::ReadAll(SaveSystem::GetPath()); }
};

TEST_F(WindowSavedRosterChunksTest, TheFileHoldsTheBytesOfAStraightRead) {
  Game game = StartWithRoster(2 * kChunk);
  game.gm.SaveData();
  game.At(kMid).ModifyRelationship(12);
  Rehome(game, kLastOfFirst);
  // Follows the first save without waiting, so the writer may still be busy with that one; the
  // file must end up holding this later state.
  game.gm.SaveData();
  SaveSystem::WaitForSaves();
  const std::optional<std::vector<std::uint8_t>> bytes = File();
  ASSERT_TRUE(bytes);
  const std::optional<PlayerData> onDisk = SaveSystem::DecodePlayerData(*bytes).data;
  ASSERT_TRUE(onDisk);
  // SaveData takes its own date, so the straight read borrows the one found in the file; any other
  // date would change the bytes.
  EXPECT_TRUE(*bytes == SaveSystem::EncodePlayerData(*game.gm.CurrentPlayerData(onDisk->date)));
}

TEST_F(WindowSavedRosterChunksTest, ARecordTheLoaderWouldRefuseIsLoggedAndLeavesTheSave) {
  Game game = StartWithRoster(2 * kChunk);
  // Puts a valid save on disk first, so there is something the refused one could damage.
  game.gm.SaveData();
  SaveSystem::WaitForSaves();
  const std::optional<std::vector<std::uint8_t>> good = File();
  ASSERT_TRUE(good);
  engine::LogCapture log;
  // kCatTypeCount is the first value past the valid range, which ends at kCatTypeCount - 1.
  game.At(kMid).catType = static_cast<CatType>(kCatTypeCount);
  // Without this the stored cat's old chunk would be reused and the bad type would never reach the
  // writer.
  game.At(kMid).MarkSavedFieldsChanged();
  game.gm.SaveData();
  // The refusal comes from the background writer, so the log line is certain to be there only
  // after this wait.
  SaveSystem::WaitForSaves();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  // The index in the message counts through the whole roster, not within a chunk: with chunks of 4
  // it would name catTypes[6], not catTypes[2].
  EXPECT_EQ(log.Lines()[0].text, "Did not save the game to " + SaveSystem::GetPath() + ": catTypes[" +
                                     std::to_string(kMid) + "] is " + std::to_string(kCatTypeCount) +
                                     ", outside 0.." + std::to_string(kCatTypeCount - 1) +
                                     "; any earlier save is left as it was");
  EXPECT_EQ(File(), good);
}

}  // namespace
