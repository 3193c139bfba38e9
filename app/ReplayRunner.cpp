/*
 * Reads a replay file, refuses it with messages if anything in it is wrong, prepares a data folder
 * and hands the script to RunCatfoster. The whole file is checked before any folder is made or
 * written to. The data path must be set before the save and settings paths are used, and the start
 * files must be written before the game runs. A temporary folder lasts until the run is over,
 * while a folder named by the caller is kept.
 */
#include "app/ReplayRunner.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>
#include <vector>

#include "app/GameRunner.h"
#include "app/GameStateProbe.h"
#include "core/SaveSystem.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/replay/ReplayScript.h"

namespace {

// A fresh folder under the system's temporary folder, removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "catfoster-replay-XXXXXX").string();
    // mkdtemp fills in the name in place and needs a terminated, writable buffer. If it fails,
    // path_ stays empty and RunReplayFile gives up.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) path_ = buf.data();
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The first file in `dir` that the game writes or keeps aside (the save, the settings, the
// display settings, their temporaries and kept copies), or empty when there is none.
std::string FileTheGameWrites(const std::string& dir) {
  const std::string names[] = {std::filesystem::path(SaveSystem::GetPath()).filename().string(),
                               std::filesystem::path(engine::Settings::FilePath()).filename().string(),
                               std::filesystem::path(engine::Display::FilePath()).filename().string()};
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string file = entry.path().filename().string();
    // The added dot catches names derived from a game file without catching mere lookalikes: for
    // "a.dat", both "a.dat" and "a.dat.tmp" match, but "a.dat2" does not.
    for (const std::string& name : names)
      if (file == name || file.rfind(name + ".", 0) == 0) return file;
  }
  return {};
}

bool WriteStartFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::ostream& err) {
  std::string error;
  if (engine::Files::WriteAtomically(path, bytes, &error)) return true;
  err << "catfoster: cannot write " << path << ": " << error << "\n";
  return false;
}

// A recording of an hour's play takes a few MB; what is much larger is refused unread.
constexpr std::size_t kMaxReplayBytes = std::size_t{64} << 20;

}  // namespace

// Returns 2 when the replay or the chosen folder is refused, 1 when a folder or start file can't
// be made, and otherwise what RunCatfoster returns.
int RunReplayFile(const ReplayFileOptions& options, std::ostream& out, std::ostream& err) {
  std::string why;
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAll(options.file, kMaxReplayBytes, &why);
  if (!bytes) {
    err << "catfoster: cannot read the replay " << options.file << ": it " << why << "\n";
    return 2;
  }
  // The view copies nothing, so `bytes` has to stay alive while the text is parsed.
  engine::ReplayScript::ParseResult parsed =
      engine::ReplayScript::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  std::vector<engine::ReplayScript::Error> errors = std::move(parsed.errors);
  if (parsed.script) {
    // Paths in Expect events are looked up now, so that an unknown one is reported with its line
    // before the game starts, together with the parser's own errors.
    for (const engine::ReplayEvent& e : parsed.script->events) {
      std::string why;
      if (e.kind == engine::ReplayEvent::Kind::Expect && !GameStateProbe::IsKnownPath(e.text, &why))
        errors.push_back({e.line, why});
    }
  }
  if (!errors.empty()) {
    for (const auto& e : errors) err << options.file << ":" << e.line << ": " << e.message << "\n";
    return 2;
  }
  // Reached only without errors, so this relies on Parse giving at least one error whenever it
  // gives no script.
  auto script = std::make_shared<const engine::ReplayScript>(std::move(*parsed.script));

  // Declared out here so that the folder outlives the run below. It stays null when the caller
  // names a folder, which is therefore never removed.
  std::unique_ptr<TemporaryFolder> temporary;
  std::string dir = options.dataDir;
  if (dir.empty()) {
    temporary = std::make_unique<TemporaryFolder>();
    dir = temporary->path();
    if (dir.empty()) {
      err << "catfoster: cannot make a temporary data folder for the replay\n";
      return 1;
    }
  } else {
    if (!engine::Files::CreateDirectories(dir)) {
      err << "catfoster: cannot use the data folder \"" << dir << "\"\n";
      return 1;
    }
  }
  engine::Files::SetPersistentDataPath(dir);
  // A temporary folder was just made and needs no look. In a named one, existing files would
  // change how the replay starts, or be overwritten by it.
  if (const std::string found = temporary ? "" : FileTheGameWrites(dir); !found.empty()) {
    err << "catfoster: the data folder \"" << dir << "\" already holds a save or settings of a game (" << found
        << "); a replay needs a folder without them (or none: it then uses a temporary one)\n";
    return 2;
  }
  // Each start file is written only if the script carries one, and a failed write stops before the
  // game starts from a wrong state.
  if (script->startSave && !WriteStartFile(SaveSystem::GetPath(), *script->startSave, err)) return 1;
  if (script->startSettings && !WriteStartFile(engine::Settings::FilePath(), *script->startSettings, err)) return 1;

  RunOptions run;
  run.dataDir = dir;
  run.replay = script;
  run.replayInWindow = options.window;
  run.headless = !options.window;
  run.screenshot = options.screenshot;
  run.contentDir = options.contentDir;
  run.out = &out;
  return RunCatfoster(run);
}
