// catfoster: the command line. Picks a backend, loads the authored content, registers the
// scenes and runs the game; `catfoster save show FILE` inspects a save file.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/GameRunner.h"
#include "app/OptionChecks.h"
#include "app/ReplayRunner.h"
#include "app/SavePrinter.h"

int main(int argc, char** argv) {
  CLI::App app{"catfoster: a small game about fostering cats."};
  app.name("catfoster");
  RunOptions options;
  std::optional<std::uint64_t> seed;
  app.add_flag("--headless", options.headless, "Run without a window, on a simulated 60 Hz clock (needs --seconds)");
  app.add_option("--seconds", options.seconds, "Run this many seconds of game time, then quit as a player closing the app would")
      ->check(FiniteNumber)
      ->check(CLI::NonNegativeNumber);
  app.add_option("--scene", options.scene, "Start in this scene by build index (0 main menu, 1 main scene, 4 prototypes)")
      ->check(CLI::Range(0, 4));
  app.add_option("--data-dir", options.dataDir, "Folder for the save file and the settings (default: the per-user data folder)")
      ->check(NonEmptyText);
  app.add_option("--content-dir", options.contentDir, "Folder of the game's content (default: ../share/catfoster beside the executable, or $CATFOSTER_CONTENT_DIR)")
      ->check(NonEmptyText);
  app.add_option("--seed", seed, "Seed the random source, for a repeatable run (0 to 18446744073709551615)")
      ->check(SeedNumber);
  app.add_option("--screenshot", options.screenshot, "When the run ends, write its last frame to this PNG file");
  ReplayFileOptions replay;
  CLI::Option* replayOption =
      app.add_option("--replay", replay.file, "Play a recording headless and check it ends in the recorded state");
  app.add_option("--record", options.recordFile, "Record the run's input to this file when it ends")->excludes(replayOption);
  app.add_flag("--window", replay.window, "Watch a --replay in a window")->needs(replayOption);

  std::string saveFile;
  CLI::App* save = app.add_subcommand("save", "Inspect save files");
  CLI::App* show = save->add_subcommand("show", "Print a save file's fields as JSON");
  show->add_option("FILE", saveFile, "The save file")->required();
  save->require_subcommand(1);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "catfoster: " << e.what() << " (see --help)\n";
    return 2;
  }

  if (*show) return RunSaveShow(saveFile, std::cout, std::cerr);
  if (*replayOption) {
    replay.dataDir = options.dataDir;
    replay.screenshot = options.screenshot;
    replay.contentDir = options.contentDir;
    return RunReplayFile(replay, std::cout, std::cerr);
  }
  // Test environments pick the headless backend for every run.
  if (const char* backend = std::getenv("CATFOSTER_BACKEND"); backend && std::string(backend) == "headless")
    options.headless = true;
  if (options.headless && options.seconds < 0) {
    std::cerr << "catfoster: --headless needs --seconds (see --help)\n";
    return 2;
  }
  options.seed = seed;
  return RunCatfoster(options);
}
