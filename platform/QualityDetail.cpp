#include "platform/QualityDetail.h"

#include "platform/Engine.h"
#include "platform/QualitySettings.h"

namespace engine {

bool QualityDetail::Shown() const { return QualitySettings::GetQualityLevel() >= minimumLevel; }

void QualityDetail::Update() {
  Apply();
  SetResting(true);
}

void QualityDetail::LevelChanged() {
  if (!Engine::HasCurrent()) return;
  // A detail on an inactive object looks again when it is enabled.
  for (QualityDetail* detail : Engine::Current().FindObjectsOfType<QualityDetail>()) detail->SetResting(false);
}

void QualityDetail::Apply() {
  if (appliedLevel_ == QualitySettings::GetQualityLevel()) return;  // children changed only with the level
  appliedLevel_ = QualitySettings::GetQualityLevel();
  bool shown = Shown();
  for (GameObject* child : gameObject().transform().children())
    if (child->activeSelf() != shown) child->SetActive(shown);
}

}  // namespace engine
