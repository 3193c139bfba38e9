#include "platform/ui/LayoutElement.h"

#include "platform/ui/RectTransform.h"

namespace engine::ui {

void LayoutElement::FieldChanged() {
  if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->NoteLayoutInputChanged();
}

}  // namespace engine::ui
