#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The persistent data folder and crash-safe file writes.
class Files {
 public:
  // The app's persistent data folder, without a trailing slash. Set by the app at start-up
  // (command line or the platform's per-user folder) and by tests.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);

  static bool Exists(const std::string& path);
  // Reads a whole regular file of at most `maxBytes`. A larger file (or one that grows past
  // the bound while it is read) is not read at all: a huge or sparse file costs no memory.
  // On failure answers none and `error` says why.
  static std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path,
                                                          std::size_t maxBytes = kDefaultReadLimit,
                                                          std::string* error = nullptr);
  static constexpr std::size_t kDefaultReadLimit = std::size_t{64} << 20;
  // Writes a sibling temporary file, flushes it to disk and renames it over `path`, so a
  // crash or power cut at any moment leaves either the old file or the new one whole.
  // On failure the old file is untouched, the temporary is removed, and `error` says why.
  static bool WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                              std::string* error = nullptr);
  // Moves an unreadable file aside to "<path>.unreadable-<YYYYMMDD-HHMMSS>" (with a
  // counter when that name is taken; an earlier kept file is never replaced). Returns the
  // new path, or none on failure.
  static std::optional<std::string> KeepAside(const std::string& path);
  // Keeps a copy of a file that is about to be rewritten: "<path>.<label>-<YYYYMMDD-HHMMSS>"
  // (with a counter when taken), a second name for the same bytes where the file system
  // allows it. The file itself stays where it is. Returns the copy's path, or none.
  static std::optional<std::string> KeepCopy(const std::string& path, const std::string& label);
  // Creates `path` as a new file for writing and answers its descriptor, or -1 (and `error`
  // says why) when the name is taken by anything, a link included: nothing is overwritten
  // and no link is followed.
  static int CreateNew(const std::string& path, std::string* error = nullptr);
  static bool Remove(const std::string& path);
  static bool CreateDirectories(const std::string& path);
};

}  // namespace engine
