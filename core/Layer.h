#pragma once

// Engine layer numbers used while dragging. A dragging flag picks one by position in this
// pair: false picks Default, true picks Dragging.
struct Layer {
  static inline const int Default = 0;
  static inline const int Dragging = 6;
  static int ForDragging(bool dragging) { return dragging ? Dragging : Default; }
};
