#pragma once
#include <string>
#include <vector>

namespace engine {

// The quality levels a player can pick, lowest first, and the current one. Scene objects
// carrying a QualityDetail show or hide themselves by it.
//   "Low":    the plain picture, nothing that moves for its own sake;
//   "Medium": adds the soft light falling from the window;
//   "High":   adds the specks of dust drifting through that light.
class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel() { return level_; }
  // Sets the level (kept within the list) and keeps it in the display settings. The
  // changes are cheap here, so they always apply at once, whatever the flag says.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static void SetQualityLevelWithoutSaving(int index);

 private:
  static inline int level_ = 1;  // a phone's battery first: the finest level is the player's choice
};

}  // namespace engine
