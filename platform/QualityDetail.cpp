#include "platform/QualityDetail.h"

#include "platform/QualitySettings.h"

namespace engine {

bool QualityDetail::Shown() const { return QualitySettings::GetQualityLevel() >= minimumLevel; }

void QualityDetail::Apply() {
  bool shown = Shown();
  for (GameObject* child : gameObject().transform().children())
    if (child->activeSelf() != shown) child->SetActive(shown);
}

}  // namespace engine
