#pragma once
#include "platform/GameObject.h"

// Gives the navigation focus to `target` whenever its own object is shown: the control a
// window's first Enter, Space or controller A should press (its main button, its first tab).
class FocusOnOpen : public engine::Behaviour<FocusOnOpen> {
 public:
  engine::Ref<engine::GameObject> target;

  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override { v(target); }
};
