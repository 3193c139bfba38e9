// Save file cost as the roster grows: encoding and decoding in memory, and saving and loading
// through the file (with its flush to disk). Each runs for 3, 100 and 10,000 cats, with half
// as many rehomings, and fits a complexity curve so linear growth shows as O(N).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "platform/Files.h"
#include "platform/nrbf/Reader.h"

namespace {

// The same roster as the mono serializer benchmark in tests/data/mono/MakeFixtures.cs.
PlayerData Roster(int cats) {
  // Integer division: 3 cats give 1 rehoming, 100 give 50.
  const int rehomes = cats / 2;
  std::vector<std::string> names, rehomedNames, owners;
  std::vector<int> types, first, second, rel, full, fun, rehomedTypes, ownerIndexes;
  std::vector<bool> active;
  for (int i = 0; i < cats; ++i) {
    names.push_back("Cat number " + std::to_string(i));
    types.push_back(i % 11);
    first.push_back(i % 42);
    // Evaluated as (i * 7) % 42, so only the multiples of 7 from 0 to 35 occur: cat 5 gets 35 and
    // cat 6 is back at 0.
    second.push_back(i * 7 % 42);
    rel.push_back(i % 300);
    full.push_back(i % 101);
    // Steps by 3 and wraps within 0 to 100, the same range as the fullness values: cat 33 gets 99,
    // cat 34 gets 1.
    fun.push_back(i * 3 % 101);
    // Only the first three cats are active, so the smallest roster has no inactive cat at all.
    active.push_back(i < 3);
  }
  for (int i = 0; i < rehomes; ++i) {
    rehomedNames.push_back("Rehomed cat " + std::to_string(i));
    rehomedTypes.push_back(i % 11);
    // The name and the index below come from the same i % 20 and must stay paired: rehoming 23
    // gets "Owner 3" and index 3.
    owners.push_back("Owner " + std::to_string(i % 20));
    ownerIndexes.push_back(i % 20);
  }
  // The cat count is passed twice, as the roster's size and again after the active flags. The date
  // is fixed and nothing is random, so equal counts give equal records.
  return PlayerData(cats, names, types, first, second, rel, full, fun, active, cats, 6, rehomes, rehomedNames,
                    rehomedTypes, owners, ownerIndexes, {5, 6, 8, 9, 10},
                    engine::LocalDateTime::FromCivil(2026, 12, 23, 8, 30, 0));
}

// Shared by every benchmark here through Apply. The fit needs each of them to call SetComplexityN
// with its own count.
void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(3)->Arg(100)->Arg(10'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

// The roster is built before the loop, so only the encoding and the release of its buffer are
// timed.
void Encode(benchmark::State& state) {
  const PlayerData data = Roster(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = SaveSystem::EncodePlayerData(data);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  // One encoding's size times the number of passes gives the total from which the library works
  // out bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(Encode)->Apply(Sizes);

void Decode(benchmark::State& state) {
  const auto encoded = SaveSystem::EncodePlayerData(Roster(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto decoded = SaveSystem::DecodePlayerData(encoded);
    if (!decoded.data) state.SkipWithError(decoded.error.c_str());
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(Decode)->Apply(Sizes);

// The reader's share of Decode: the object graph alone, before the record is built from it.
void ReadGraph(benchmark::State& state) {
  // The same bytes as Decode gets for the same count, so the two times can be set against each
  // other.
  const auto encoded = SaveSystem::EncodePlayerData(Roster(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto graph = engine::nrbf::Read(encoded);
    if (!graph.graph) state.SkipWithError(graph.error.c_str());
    benchmark::DoNotOptimize(graph);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * encoded.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadGraph)->Apply(Sizes);

void EncodeAndDecode(benchmark::State& state) {
  const PlayerData data = Roster(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The encoded bytes are a temporary that dies at the end of this statement, so freeing them is
    // timed too.
    auto decoded = SaveSystem::DecodePlayerData(SaveSystem::EncodePlayerData(data));
    benchmark::DoNotOptimize(decoded);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(EncodeAndDecode)->Apply(Sizes);

// A data folder of its own under the temporary directory, for the file benchmarks.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "catfoster-bench-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer. The
    // member takes the name only once the folder exists.
    if (::mkdtemp(pattern.data())) path_ = pattern;
    // This setting is global, so a benchmark creates its BenchFolder before it saves or loads.
    engine::Files::SetPersistentDataPath(path_);
  }
  ~BenchFolder() {
    std::error_code ec;
    // The overload with an error code reports a failed removal there instead of throwing, which
    // matters inside a destructor.
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::string path_;
};

// Unpacks the record into the long argument list of SavePlayerData. Neighbours such as the two
// trait lists hold the same kind of data, so a swapped pair would still compile.
bool Save(const PlayerData& d) {
  return SaveSystem::SavePlayerData(d.numCats, d.names, d.catTypes, d.firstTraits, d.secondTraits, d.relationshipValues,
                                    d.fullnessValues, d.entertainmentValues, d.activeStates, d.numNormalCatsFound,
                                    d.numSpecialCatsFound, d.numCatsRehomed, d.rehomedCatNames, d.rehomedCatTypes,
                                    d.ownerNames, d.ownerIndexes, d.availableUniqueCats, d.date);
}

// Passes after the first save into a folder that already holds the previous pass's save.
void SaveToFile(benchmark::State& state) {
  BenchFolder folder;
  const PlayerData data = Roster(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!Save(data)) state.SkipWithError("save failed");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveToFile)->Apply(Sizes);

void LoadFromFile(benchmark::State& state) {
  BenchFolder folder;
  // Written once, ahead of the timed loop; each pass then loads this same save.
  if (!Save(Roster(static_cast<int>(state.range(0))))) state.SkipWithError("save failed");
  for (auto _ : state) {
    auto loaded = SaveSystem::LoadPlayerData();
    if (!loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadFromFile)->Apply(Sizes);

}  // namespace
