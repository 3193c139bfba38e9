#pragma once
// A data folder of its own holding a save of `cats` cats, the first three roaming, with a
// rehoming for every tenth; the folder goes with the object. The benchmarks that load or
// keep a large roster start from it.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/CatType.h"
#include "core/SaveSystem.h"
#include "platform/Clock.h"
#include "platform/Files.h"

class SavedRoster {
 public:
  explicit SavedRoster(int cats) {
    std::string pattern = (std::filesystem::temp_directory_path() / "catfoster-roster-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
    engine::Files::SetPersistentDataPath(path_);
    const int rehomes = cats / 10;
    std::vector<std::string> names, rehomedNames, owners;
    std::vector<int> types, first, second, rel, full, fun, rehomedTypes, ownerIndexes;
    std::vector<bool> active;
    for (int i = 0; i < cats; ++i) {
      names.push_back("Cat " + std::to_string(i));
      types.push_back(i % kCatTypeCount);
      first.push_back(i % 4);
      second.push_back(i * 3 % 4);
      rel.push_back(i % 100);
      full.push_back(i % 101);
      fun.push_back(i * 7 % 101);
      active.push_back(i < 3);
    }
    for (int i = 0; i < rehomes; ++i) {
      rehomedNames.push_back("Rehomed " + std::to_string(i));
      rehomedTypes.push_back(i % kCatTypeCount);
      owners.push_back("Owner " + std::to_string(i % 20));
      ownerIndexes.push_back(i % 20);
    }
    saved_ = SaveSystem::SavePlayerData(cats, names, types, first, second, rel, full, fun, active, cats, 1, rehomes,
                                        rehomedNames, rehomedTypes, owners, ownerIndexes, {5, 6, 8, 9, 10},
                                        engine::Clock::Now());
  }
  ~SavedRoster() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  SavedRoster(const SavedRoster&) = delete;
  SavedRoster& operator=(const SavedRoster&) = delete;
  bool saved() const { return saved_; }

 private:
  std::string path_;
  bool saved_ = false;
};
