/*
 * Turns a label's fields and its placed rectangle into one text entry on the draw list; an empty
 * label adds nothing.
 */
#include "platform/ui/Text.h"

namespace engine::ui {

void Text::Emit(DrawList& list, const PlacedGraphic& where) const {
  if (text.empty()) return;
  DrawText t;
  t.text = text;
  t.box = where.rect;
  t.fontSize = fontSize;
  t.color = drawnColor();
  t.align = alignment;
  t.verticalCenter = verticalCenter;
  t.bold = bold;
  if (where.clip) {
    t.clipped = true;
    t.clip = *where.clip;
  }
  list.AddCanvasText(t, where.sortingOrder);
}

}  // namespace engine::ui
