#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::FieldChanged() {
  if (RectTransform* rt = rectTransform()) rt->NoteHitsChanged();
}

}  // namespace engine::ui
