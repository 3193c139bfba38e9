// Build step: writes catfoster's manual page from the command line's table.
// Usage: catfoster_man_page OUTPUT DATE
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ManPage.h"
#include "content/GameVersion.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: catfoster_man_page OUTPUT DATE\n";
    return 2;
  }
  CommandLine line;
  std::ofstream out(argv[1], std::ios::binary);
  out << ManPage(line.app, GameVersion(), argv[2]);
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": could not be written\n";
    return 1;
  }
  return 0;
}
