#pragma once
#include <string>

#include "platform/GameObject.h"

namespace engine::ui {
class Text;
}

// The ID page: the player's three counters (normal cats found, special cats found, cats
// rehomed), each written with at least two digits.
class IDHandler : public engine::Behaviour<IDHandler> {
 public:
  engine::Ref<engine::ui::Text> normalText;
  engine::Ref<engine::ui::Text> specialText;
  engine::Ref<engine::ui::Text> rehomeText;

  void VisitRefs(engine::RefVisitor& v) override;
  void UpdateIDData();

  // 7 gives "07", 0 gives "00", 12 gives "12", 105 gives "105".
  static std::string TwoDigits(int value);
};
