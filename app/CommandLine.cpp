/*
 * Binds the command-line options to the fields they fill and attaches the checks their text must
 * pass. Building the object parses nothing: values arrive when `app` is told to parse, and an
 * option not given leaves its field's default. ManPage walks the same table.
 */
#include "app/CommandLine.h"

#include "app/OptionChecks.h"
#include "content/GameVersion.h"

std::string VersionLine() { return std::string("catfoster ") + GameVersion(); }

CommandLine::CommandLine() {
  app.name("catfoster");
  // Descriptions here end without a full stop, because ManPage adds one after each.
  app.set_version_flag("--version", VersionLine(), "Print the game's version and exit");
  app.add_flag("--headless", run.headless, "Run without a window, on a simulated 60 Hz clock (needs --seconds)");
  app.add_option("--seconds", run.seconds, "Run this many seconds of game time, then quit as a player closing the app would")
      ->check(FiniteNonNegativeNumber);
  // The range lets 2 and 3 through as well; RunCatfoster asks the engine whether the scene exists
  // and exits with 2 if not.
  app.add_option("--scene", run.scene, "Start in this scene by build index (0 main menu, 1 main scene, 4 prototypes)")
      ->check(CLI::Range(0, 4));
  app.add_option("--data-dir", run.dataDir, "Folder for the save file and the settings (default: the per-user data folder)")
      ->check(NonEmptyText);
  app.add_option("--content-dir", run.contentDir, "Folder of the game's content (default: ../share/catfoster beside the executable, or $CATFOSTER_CONTENT_DIR)")
      ->check(NonEmptyText);
  app.add_option("--seed", run.seed, "Seed the random source, for a repeatable run (0 to 18446744073709551615)")
      ->check(SeedNumber);
  app.add_option("--screenshot", run.screenshot, "When the run ends, write its last frame to this PNG file")
      ->check(FileInAFolder);
  replayOption = app.add_option("--replay", replay.file, "Play a recording headless and check it ends in the recorded state");
  // CLI11 makes an exclusion mutual, so the order of the two options does not matter.
  app.add_option("--record", run.recordFile, "Record the run's input to this file when it ends")
      ->check(FileInAFolder)
      ->excludes(replayOption);
  app.add_flag("--window", replay.window, "Watch a --replay in a window")->needs(replayOption);

  CLI::App* save = app.add_subcommand("save", "Inspect save files");
  saveShow = save->add_subcommand("show", "Print a save file's fields as JSON");
  saveShow->add_option("FILE", saveFile, "The save file")->required();
  // A bare "save" is thus a usage error.
  save->require_subcommand(1);
}
