#pragma once
#include <string>

// Keeps one copy of the game on a data folder at a time: an advisory lock (flock) on
// "catfoster.lock" in the folder, held for as long as the object lives. The operating
// system lets go of it when the process ends, however it ends, so a copy that crashed
// never keeps the next one out; the file itself stays behind and means nothing alone.
class DataFolderLock {
 public:
  enum class Outcome {
    held,       // this copy holds the folder
    inUse,      // another copy holds it
    unlockable  // the lock file cannot be opened (a read-only folder): nobody can hold it
  };

  static constexpr const char* kFileName = "catfoster.lock";

  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  ~DataFolderLock();

  // Tries to take the lock on `folder` without waiting. On `unlockable`, `error` says why.
  Outcome Take(const std::string& folder, std::string* error = nullptr);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};
