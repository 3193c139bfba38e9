#include "platform/QualityDetail.h"

#include "platform/QualitySettings.h"

namespace engine {

bool QualityDetail::Shown() const { return QualitySettings::GetQualityLevel() >= minimumLevel; }

void QualityDetail::Apply() {
  if (appliedLevel_ == QualitySettings::GetQualityLevel()) return;  // children changed only with the level
  appliedLevel_ = QualitySettings::GetQualityLevel();
  bool shown = Shown();
  for (GameObject* child : gameObject().transform().children())
    if (child->activeSelf() != shown) child->SetActive(shown);
}

}  // namespace engine
