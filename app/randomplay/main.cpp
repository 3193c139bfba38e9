// catfoster_random_play: plays the game with random input, one process per run, several
// side by side, for a time budget and at least a number of frames. Each run is a replay
// script written as it plays; a run that fails (a sanitizer report, a crash, a broken
// rule of the game, see RandomPlay.h) leaves its script in the output folder as
// finds/seed-N.replay, which `catfoster --replay` (crashes) or `catfoster_random_play
// --replay` (broken rules) plays again. Exits 1 when a run failed.
#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/RandomPlay.h"
#include "platform/Files.h"
#include "platform/replay/ReplayScript.h"

namespace {

namespace fs = std::filesystem;

// Without `runs`, new runs start while either the time is not used up or the frames are not yet
// reached, so both limits must be met before launching stops. A `runs` of 0 or more replaces both.
struct Budget {
  double seconds = 60;
  long long minFrames = 200000;
  long long framesPerRun = 12000;
  int jobs = 4;
  long long runs = -1;  // < 0: as many as the budget allows
  double runTimeout = 900;  // seconds of wall time a run may take before it counts as hung
};

// What a run's process tells the runner, in memory the two share: it survives the run's
// process dying.
struct RunSlot {
  // Set by the run's process as it plays and read by the runner once that process has ended, so a
  // crash or a hang can be tied to a frame.
  std::atomic<long long> frame;     // the frame that began last
  std::atomic<unsigned> scenes;     // scenes seen, one bit each
  std::atomic<long long> failureFrame;
  // Empty means the run reported no broken rule; Collect tests the first character before it
  // trusts failureFrame. Longer texts are cut to fit, with the terminating zero kept.
  char failure[1024];
};

// Lists the set bits as numbers, lowest first: 5 (bits 0 and 2) gives "0 2", and 0 gives "none".
std::string ScenesText(unsigned scenes) {
  std::string out;
  for (int i = 0; i < 32; ++i)
    if (scenes & (1u << i)) out += (out.empty() ? "" : " ") + std::to_string(i);
  return out.empty() ? "none" : out;
}

// A file that cannot be opened reads as empty text, so a missing log simply yields an empty
// report.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a sanitizer's or the runtime's report that say what happened and where.
std::string ReportTop(const fs::path& log) {
  std::istringstream in(ReadText(log));
  std::string line, out;
  int frames = 0;
  bool inReport = false;
  while (std::getline(in, line)) {
    const bool starts = line.find("ERROR: AddressSanitizer") != std::string::npos ||
                        line.find("ERROR: LeakSanitizer") != std::string::npos ||
                        line.find("runtime error:") != std::string::npos ||
                        line.find("terminate called") != std::string::npos;
    // Only the first report's opening line is taken. The lines that follow are searched for stack
    // frames and summaries, and text before the report is dropped.
    if (starts && !inReport) {
      inReport = true;
      out += "    " + line + "\n";
      continue;
    }
    // The limit of six counts over the whole log, not per stack, so a report with several stacks
    // shows the first frames only.
    if (inReport && line.find("    #") == 0 && frames < 6) {
      out += "    " + line + "\n";
      ++frames;
    }
    if (inReport && line.find("SUMMARY:") != std::string::npos) out += "    " + line + "\n";
  }
  return out;
}

// Ends the script a run wrote as it played at `endFrame` and stores it in `finds`.
std::string WriteFind(const fs::path& stream, long long endFrame, std::uint64_t seed, const std::string& why,
                      const fs::path& finds) {
  // The folder is made on demand, so a finds folder exists only after a failed run. The file name
  // depends on the seed alone, and a second script for the same seed replaces the first.
  fs::create_directories(finds);
  const fs::path out = finds / ("seed-" + std::to_string(seed) + ".replay");
  std::ofstream(out, std::ios::binary)
      << FinishStreamedScript(ReadText(stream), endFrame, "random play, seed " + std::to_string(seed) + ": " + why);
  return out.string();
}

std::vector<std::vector<std::uint8_t>> ReadSaves(const std::string& dir) {
  std::vector<std::vector<std::uint8_t>> saves;
  if (dir.empty()) return saves;
  std::vector<fs::path> files;
  // With the error code, a folder that cannot be opened gives no saves instead of an exception.
  // Files that cannot be read are left out below.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".cats") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same order everywhere, so a seed picks the same
  for (const fs::path& f : files)
    if (auto bytes = engine::Files::ReadAll(f.string())) saves.push_back(std::move(*bytes));
  return saves;
}

// The runner's own process forks one child per run and keeps the books; a child gets its settings
// and saves as copies through the fork and answers through its slot, its log, its streamed script
// and its exit status. Run fills free slots with Launch, hands each ended child to Collect, and
// calls StopHangingRuns while it waits.
struct Runner {
  Budget budget;
  std::uint64_t firstSeed = 0;
  std::string contentDir;
  std::vector<std::vector<std::uint8_t>> saves;
  fs::path out;
  PlayCheck plantedFault;
  bool checkGame = true;
  bool keepScripts = false;

  RunSlot* slots = nullptr;
  struct Running {
    int slot;
    std::uint64_t seed;
    std::chrono::steady_clock::time_point started;
    // Remembers that the runner sent the signal; otherwise Collect would report a hang as a death
    // by signal.
    bool killed = false;  // for hanging
  };
  // Keyed by process id because that is all waitpid gives back; the entry leads to the slot and
  // the seed.
  std::map<pid_t, Running> running;
  std::vector<bool> slotBusy;
  long long framesPlayed = 0;
  long long runsDone = 0;
  std::uint64_t nextSeed = 0;
  int findings = 0;

  // Runner and child both work out these paths from the seed, so neither has to tell the other
  // where the files are.
  fs::path StreamOf(std::uint64_t seed) const { return out / "runs" / ("seed-" + std::to_string(seed) + ".replay.part"); }
  fs::path LogOf(std::uint64_t seed) const { return out / "runs" / ("seed-" + std::to_string(seed) + ".log"); }

  // Returns only in the runner's process. The child plays its run here and leaves through exit, so
  // it never gets back into the runner's loop.
  void Launch(int slot, std::uint64_t seed) {
    RunSlot& s = slots[slot];
    // Slots are reused, so they are cleared before the fork. A leftover failure text would
    // otherwise be blamed on the new run.
    s.frame = 0;
    s.scenes = 0;
    s.failureFrame = 0;
    s.failure[0] = '\0';
    // Text still buffered at the fork would be copied into the child and written a second time
    // when it exits.
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid < 0) {
      std::perror("catfoster_random_play: fork");
      std::exit(2);
    }
    if (pid > 0) {
      running[pid] = {slot, seed, std::chrono::steady_clock::now()};
      slotBusy[static_cast<std::size_t>(slot)] = true;
      return;
    }
    // The run's own process: its output goes to its log.
    const int log = ::open(LogOf(seed).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      ::dup2(log, STDOUT_FILENO);
      ::dup2(log, STDERR_FILENO);
      ::close(log);
    }
    RandomPlayOptions options;
    options.seed = seed;
    options.frames = budget.framesPerRun;
    options.contentDir = contentDir;
    options.startSaves = saves;
    options.extraCheck = plantedFault;
    options.checkGame = checkGame;
    // The script goes to disk during play, so it is there for Collect even when the process dies
    // without returning from PlayRandomly.
    options.streamFile = StreamOf(seed).string();
    // Reports each frame to the slot. The range check keeps the shift within the mask's 32 bits; a
    // scene number outside 0 to 31 is not recorded.
    options.onFrame = [&s](std::int64_t frame, int scene) {
      s.frame = frame;
      if (scene >= 0 && scene < 32) s.scenes |= 1u << scene;
    };
    const RandomPlayResult result = PlayRandomly(options);
    s.frame = result.frames;
    s.scenes |= result.scenesSeen;
    if (result.failure) {
      // The text goes into the slot as well as the log, because Collect takes the reason from the
      // slot and prefers it to the bare exit code 1.
      std::snprintf(s.failure, sizeof s.failure, "%s", result.failure->c_str());
      s.failureFrame = result.failureFrame;
      std::cerr << "random play, seed " << seed << ": frame " << result.failureFrame << ": " << *result.failure << "\n";
      std::exit(1);
    }
    std::exit(0);  // exit, not _exit: the leak check runs at exit
  }

  // Books an ended run: frees its slot, adds its frames to the total and, unless it exited with 0,
  // works out a reason and stores the script as a finding. The slot's contents stay valid
  // throughout, since the loop in Run launches nothing until this returns.
  void Collect(pid_t pid, int status) {
    // A copy, because the map entry is erased a few lines down while the seed, slot and killed
    // flag are still needed.
    const Running run = running.at(pid);
    const int slot = run.slot;
    const std::uint64_t seed = run.seed;
    running.erase(pid);
    slotBusy[static_cast<std::size_t>(slot)] = false;
    RunSlot& s = slots[slot];
    const long long frames = s.frame;
    framesPlayed += frames;
    ++runsDone;
    // The exit status decides, not the slot: a leak found at exit can make a run fail that played
    // through without a broken rule.
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::cout << "run seed " << seed << ": " << frames << " frames, scenes " << ScenesText(s.scenes) << "\n";
    if (clean) {
      std::error_code ec;
      // Must come before the removal, as it reads the streamed script.
      if (keepScripts) WriteFind(StreamOf(seed), frames, seed, "played through", out / "runs");
      fs::remove(StreamOf(seed), ec);
      fs::remove(LogOf(seed), ec);
      return;
    }
    ++findings;
    std::string why;
    long long endFrame = frames;
    // The most telling reason comes first: a broken rule names its own frame, a hang must be
    // tested before the signal that ended it, and the exit code is what remains.
    if (s.failure[0] != '\0') {
      why = s.failure;
      endFrame = s.failureFrame;
    } else if (run.killed) {
      why = "the run hung in frame " + std::to_string(frames) + " (stopped after " +
            std::to_string(static_cast<long long>(budget.runTimeout)) + " s)";
    } else if (WIFSIGNALED(status)) {
      why = std::string("the run died of signal ") + strsignal(WTERMSIG(status)) + " in frame " + std::to_string(frames);
    } else {
      why = "the run exited with code " + std::to_string(WEXITSTATUS(status)) + " in frame " + std::to_string(frames);
    }
    const std::string report = ReportTop(LogOf(seed));
    // Adds the summary without its label, which is 9 characters long: "SUMMARY: X" appends " (X)".
    // ReportTop ends every line with a newline, so the end is always found.
    if (const std::size_t at = report.find("SUMMARY: "); at != std::string::npos)
      why += " (" + report.substr(at + 9, report.find('\n', at) - at - 9) + ")";
    const std::string find = WriteFind(StreamOf(seed), endFrame, seed, why, out / "finds");
    std::cout << "FINDING seed " << seed << " at frame " << endFrame << ": " << why << "\n"
              << report << "  replay: " << find << "\n  log: " << LogOf(seed).string() << "\n";
  }

  // Only sends the signal. The entry stays in `running` until waitpid reports the process, so a
  // stopped run still passes through Collect, and the flag keeps it from being signalled again.
  void StopHangingRuns() {
    const auto now = std::chrono::steady_clock::now();
    for (auto& [pid, run] : running)
      if (!run.killed && std::chrono::duration<double>(now - run.started).count() > budget.runTimeout) {
        ::kill(pid, SIGKILL);
        run.killed = true;
      }
  }

  int Run() {
    // What an earlier run of the runner left is not this run's finding.
    std::error_code ec;
    fs::remove_all(out / "runs", ec);
    fs::remove_all(out / "finds", ec);
    fs::create_directories(out / "runs");
    // Shared and anonymous: what a child writes is visible to the runner without a file behind it.
    // There is one slot per job.
    void* shared = ::mmap(nullptr, sizeof(RunSlot) * static_cast<std::size_t>(budget.jobs), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
      std::perror("catfoster_random_play: mmap");
      return 2;
    }
    slots = static_cast<RunSlot*>(shared);
    slotBusy.assign(static_cast<std::size_t>(budget.jobs), false);
    nextSeed = firstSeed;
    std::cout << "random play: seeds from " << firstSeed << ", " << budget.jobs << " side by side, "
              << budget.framesPerRun << " frames a run" << std::endl;
    const auto start = std::chrono::steady_clock::now();
    long long launched = 0;
    // Runs in progress count at full length, so the frame target is not overshot by launching too
    // many. With 180000 frames played and two runs of 12000 going, 204000 are promised and a
    // target of 200000 asks for no more. If one ends early, the promise shrinks and another may
    // start.
    auto moreRuns = [&] {
      if (budget.runs >= 0) return launched < budget.runs;
      const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const long long promised = framesPlayed + static_cast<long long>(running.size()) * budget.framesPerRun;
      return elapsed < budget.seconds || promised < budget.minFrames;
    };
    for (;;) {
      // Asked again for every slot, because each launch changes both the count and the promised
      // frames.
      for (int slot = 0; slot < budget.jobs && moreRuns(); ++slot) {
        if (slotBusy[static_cast<std::size_t>(slot)]) continue;
        Launch(slot, nextSeed++);
        ++launched;
      }
      // Every slot is free here, so an empty map means that the budget allows no further run.
      if (running.empty()) break;
      int status = 0;
      // Does not block, so that the loop also gets to look for hanging runs. After a collected run
      // it goes straight back to refill the slot; it sleeps 20 ms only when nothing has ended.
      const pid_t pid = ::waitpid(-1, &status, WNOHANG);
      if (pid > 0 && running.count(pid)) {
        Collect(pid, status);
        continue;
      }
      ::usleep(20000);
      StopHangingRuns();
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "random play: " << framesPlayed << " frames in " << runsDone << " runs (seeds " << firstSeed << "-"
              << nextSeed - 1 << ") in " << static_cast<long long>(elapsed) << " s, " << findings
              << (findings == 1 ? " finding" : " findings") << "\n";
    return findings == 0 ? 0 : 1;
  }
};

// A fault planted for the tests of this runner: the process aborts, as under a sanitizer's
// report, once the scene object `name` shows.
PlayCheck AbortWhenShown(const std::string& name) {
  // No name gives an empty check, so an ordinary run carries no planted fault.
  if (name.empty()) return {};
  return [name](engine::Engine& engine) -> std::optional<std::string> {
    if (engine.Find(name)) std::abort();
    return std::nullopt;
  };
}

// Plays one script in this process, without fork or slots, so a crash ends the program itself.
// Answers 2 when the file cannot be read or parsed, 1 when a check fails and 0 when it passes.
int ReplayFind(const std::string& file, const std::string& contentDir, const PlayCheck& plantedFault) {
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAll(file);
  if (!bytes) {
    std::cerr << "catfoster_random_play: cannot read " << file << "\n";
    return 2;
  }
  engine::ReplayScript::ParseResult parsed =
      engine::ReplayScript::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!parsed.script) {
    for (const auto& e : parsed.errors) std::cerr << file << ":" << e.line << ": " << e.message << "\n";
    return 2;
  }
  const RandomPlayResult result = ReplayWithChecks(*parsed.script, contentDir, plantedFault);
  if (result.failure) {
    std::cout << "replay failed at frame " << result.failureFrame << ": " << *result.failure << "\n";
    return 1;
  }
  std::cout << "replay passes its checks (" << result.frames << " frames, scenes " << ScenesText(result.scenesSeen)
            << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"catfoster_random_play: plays catfoster with random input and reports what breaks."};
  app.name("catfoster_random_play");
  Runner runner;
  // Optional, so that a given seed of 0 differs from no seed at all.
  std::optional<std::uint64_t> seed;
  std::string savesDir, replay, out = "random-play";
  app.add_option("--seconds", runner.budget.seconds, "Start runs for this many seconds (wall time)")->check(CLI::NonNegativeNumber);
  app.add_option("--min-frames", runner.budget.minFrames, "...and until at least this many frames are played")->check(CLI::NonNegativeNumber);
  app.add_option("--frames-per-run", runner.budget.framesPerRun, "The length of a run in frames")->check(CLI::PositiveNumber);
  app.add_option("--jobs", runner.budget.jobs, "Runs side by side")->check(CLI::Range(1, 64));
  app.add_option("--runs", runner.budget.runs, "Play exactly this many runs instead")->check(CLI::NonNegativeNumber);
  app.add_option("--run-timeout", runner.budget.runTimeout, "Seconds after which a run counts as hung and is stopped")
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "The first run's seed; the others follow it (default: a fresh one)");
  app.add_option("--saves", savesDir, "A folder of save files (*.cats) that runs may start from");
  app.add_option("--out", out, "Folder for the runs' logs and the scripts of failed runs (finds/)");
  app.add_option("--content-dir", runner.contentDir, "Folder of the game's content");
  app.add_option("--replay", replay, "Play a script with the random runs' checks and say whether it fails");
  app.add_flag("--keep-scripts", runner.keepScripts, "Keep every run's script in the output folder's runs/, not only the failed ones'");
  bool noGameChecks = false;
  app.add_flag("--no-game-checks", noGameChecks, "Only crashes and sanitizer reports count: to see where runs get");
  std::string abortWhenShown;
  app.add_option("--abort-when-shown", abortWhenShown, "Abort once this scene object shows (a planted fault, for tests)")
      ->group("");
  // Returns from main on a parse error or a help request, so the code below sees only values that
  // passed the checks above.
  CLI11_PARSE(app, argc, argv);

  runner.plantedFault = AbortWhenShown(abortWhenShown);
  runner.checkGame = !noGameChecks;
  // Comes before the seed and the saves, which a replay does not use, and before Run, which would
  // delete the earlier finds in the output folder.
  if (!replay.empty()) return ReplayFind(replay, runner.contentDir, runner.plantedFault);
  if (!seed) {
    std::random_device device;
    // Gives 0 to 999999. Run prints the first seed, so a fresh one can be passed to --seed later.
    seed = device() % 1000000;  // short, so that it is easy to say and type again
  }
  runner.firstSeed = *seed;
  runner.saves = ReadSaves(savesDir);
  runner.out = out;
  return runner.Run();
}
