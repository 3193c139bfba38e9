/*
 * Holds the level within the list of names and wakes the quality details only on a real change;
 * the saving setter applies the level first, then saves.
 */
#include "platform/QualitySettings.h"

#include <algorithm>

#include "platform/Display.h"
#include "platform/QualityDetail.h"

namespace engine {

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> levels{"Low", "Medium", "High"};
  return levels;
}

void QualitySettings::SetQualityLevelWithoutSaving(int index) {
  // Three names give 0..2, so 7 becomes 2 and -1 becomes 0.
  const int level = std::clamp(index, 0, static_cast<int>(names().size()) - 1);
  if (level == level_) return;
  level_ = level;
  QualityDetail::LevelChanged();
}

void QualitySettings::SetQualityLevel(int index, bool) {
  SetQualityLevelWithoutSaving(index);
  Display::Save();
}

}  // namespace engine
