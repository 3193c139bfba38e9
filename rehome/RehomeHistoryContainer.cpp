/*
 * Writes a history card's two names into its labels and reads them back from there, as the card
 * keeps no copy of its own.
 */
#include "rehome/RehomeHistoryContainer.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void RehomeHistoryContainer::VisitRefs(engine::RefVisitor& v) {
  v(catNameField);
  v(ownerNameField);
  v(catImage);
  v(ownerImage);
}

void RehomeHistoryContainer::SetupDisplay(const std::string& catName, const std::string& ownerName) {
  if (auto* t = catNameField.get()) t->text = catName;
  if (auto* t = ownerNameField.get()) t->text = ownerName;
}

// Gives what the label shows now, or an empty string without a label.
std::string RehomeHistoryContainer::GetCatName() const { return catNameField ? catNameField->text : std::string(); }

std::string RehomeHistoryContainer::GetOwnerName() const {
  return ownerNameField ? ownerNameField->text : std::string();
}
