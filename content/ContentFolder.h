#pragma once
#include <optional>
#include <string>
#include <vector>

// Where the game's authored content (data, art, sounds) lives at run time. The game finds it
// relative to its own executable, so an installed or moved game carries its content along:
//   1. a folder named for development: the command line's, else $CATFOSTER_CONTENT_DIR;
//      when one is named, it is the only place looked at;
//   2. the installed folder beside the executable ("../share/catfoster" from bin/);
//   3. the build tree's folder beside the executable ("content").
class ContentFolder {
 public:
  ContentFolder() = delete;

  // The first of the places above that holds the content, or none.
  static std::optional<std::string> Find(const std::string& named = "");
  // The places looked at, in order.
  static std::vector<std::string> Candidates(const std::string& named = "");
  // Whether `dir` holds the game's content (its catalogue).
  static bool Holds(const std::string& dir);
};
