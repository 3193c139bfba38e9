// catfoster: the command line. Picks a backend, loads the authored content, registers the
// scenes and runs the game; `catfoster save show FILE` inspects a save file.
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/ReplayRunner.h"
#include "app/SavePrinter.h"

int main(int argc, char** argv) {
  CommandLine line;
  try {
    line.app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --help-all, --version
    return line.app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "catfoster: " << e.what() << " (see --help)\n";
    return 2;
  }

  if (*line.saveShow) return RunSaveShow(line.saveFile, std::cout, std::cerr);
  RunOptions& options = line.run;
  if (*line.replayOption) {
    line.replay.dataDir = options.dataDir;
    line.replay.screenshot = options.screenshot;
    line.replay.contentDir = options.contentDir;
    return RunReplayFile(line.replay, std::cout, std::cerr);
  }
  if (options.headless && options.seconds < 0) {
    std::cerr << "catfoster: --headless needs --seconds (see --help)\n";
    return 2;
  }
  return RunCatfoster(options);
}
