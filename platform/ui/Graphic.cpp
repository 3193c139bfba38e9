#include "platform/ui/Graphic.h"

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::FieldChanged() {
  // The rectangles above it keep whether they hold something that catches the pointer until
  // the hierarchy changes.
  gameObject().engine().NoteHierarchyChanged();
  if (RectTransform* rt = rectTransform()) rt->NoteHitsChanged();
}

void Graphic::LookChanged() {
  if (Selectable* s = stateOf_.get()) s->MarkLookDue();
}

void Graphic::ShowsStateOf(Selectable& selectable) {
  if (stateOf_.get() != &selectable) stateOf_ = Ref<Selectable>(&selectable);
}

}  // namespace engine::ui
