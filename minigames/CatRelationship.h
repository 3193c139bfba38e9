#pragma once
#include "platform/GameObject.h"
#include "platform/ui/UIEvent.h"

// A cat's relationship as a whole number from 0 to its maximum, raised by feeding and
// lowered by starving; an indicator shows while it is at its maximum.
class CatRelationship : public engine::Behaviour<CatRelationship> {
 public:
  int maxCatRelationship = 100;
  int increaseRelationsAmount = 8;
  int decreaseRelationsAmount = 10;
  engine::Ref<engine::GameObject> maxRelationshipIndicator;
  engine::ui::UIEvent<> relationsChanged;

  int currentRelations() const { return _currentRelations; }
  void IncreaseRelations();
  void DecreaseRelations();

  void Awake() override { _currentRelations = 0; }
  void VisitRefs(engine::RefVisitor& v) override { v(maxRelationshipIndicator); }

 private:
  int _currentRelations = 0;
};
