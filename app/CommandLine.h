#pragma once
// The command line's one table of options: main() parses with it, --help prints it and the
// man page is written from it, so the three never disagree.
#include <CLI/CLI.hpp>

#include <string>

#include "app/GameRunner.h"
#include "app/ReplayRunner.h"

class CommandLine {
 public:
  CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // The values the options fill in; they live before `app`, which writes into them.
  RunOptions run;
  ReplayFileOptions replay;
  std::string saveFile;

  CLI::App app{"catfoster: a small game about fostering cats."};
  CLI::Option* replayOption = nullptr;
  CLI::App* saveShow = nullptr;
};

// What `catfoster --version` prints: "catfoster 1.0.0".
std::string VersionLine();
