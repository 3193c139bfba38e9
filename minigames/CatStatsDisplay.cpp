/*
 * Finds the two text labels once in Start and fills them from the relationship and hunger objects.
 * Later changes show only when the update methods are called again; each skips its work if its
 * label or source is unset.
 */
#include "minigames/CatStatsDisplay.h"

#include <charconv>
#include <string>

#include "minigames/CatHunger.h"
#include "minigames/CatRelationship.h"
#include "platform/ui/Text.h"

std::string GeneralNumber(float value) {
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars adds no terminating zero, so the end pointer gives the length.
  return std::string(buf, result.ptr);
}

void CatStatsDisplay::Start() {
  // The labels must be found before the first updates below, which would otherwise write nothing.
  if (relationsUIObject) relationsText = relationsUIObject->GetComponent<engine::ui::Text>();
  if (fullnessUIObject) fullnessText = fullnessUIObject->GetComponent<engine::ui::Text>();
  UpdateRelationshipText();
  UpdateFullnessText();
}

void CatStatsDisplay::UpdateRelationshipText() {
  if (relationsText && relationship) relationsText->text = "Relationship: " + std::to_string(relationship->currentRelations());
}

void CatStatsDisplay::UpdateFullnessText() {
  if (fullnessText && hunger) fullnessText->text = "Fullness: " + GeneralNumber(hunger->currentCatFullness());
}

void CatStatsDisplay::VisitRefs(engine::RefVisitor& v) {
  v(relationsUIObject);
  v(fullnessUIObject);
  v(relationship);
  v(hunger);
  v(relationsText);
  v(fullnessText);
}
