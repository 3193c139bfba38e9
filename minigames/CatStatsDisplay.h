#pragma once
#include "platform/GameObject.h"

namespace engine::ui {
class Text;
}
class CatHunger;
class CatRelationship;

// Writes a cat's relationship and fullness into two text labels.
class CatStatsDisplay : public engine::Behaviour<CatStatsDisplay> {
 public:
  engine::Ref<engine::GameObject> relationsUIObject;
  engine::Ref<engine::GameObject> fullnessUIObject;
  engine::Ref<CatRelationship> relationship;
  engine::Ref<CatHunger> hunger;
  engine::Ref<engine::ui::Text> relationsText;
  engine::Ref<engine::ui::Text> fullnessText;

  void UpdateRelationshipText();
  void UpdateFullnessText();

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;
};

// A float in the general number format: the shortest text that reads back as the same
// value ("25", "12.5").
std::string GeneralNumber(float value);
