#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

// A text label drawn inside the object's rectangle, wrapping at its width. Labels do not
// catch the pointer unless raycastTarget is set.
class Text : public Behaviour<Text, Graphic> {
 public:
  std::string text;
  float fontSize = 32;  // canvas pixels
  TextAlign alignment = TextAlign::Center;
  bool verticalCenter = true;  // false: from the top
  bool bold = false;

  Text() {
    raycastTarget.SetInitial(false);
    color = Color(0.15f, 0.13f, 0.12f, 1);
  }

  void Emit(DrawList& list, const PlacedGraphic& where) const override;
};

}  // namespace engine::ui
