/*
 * Draws one kind of cat on a card, choosing between the found and the unknown look by the tally's
 * found flag. Each call sets sprites, texts and visibility for both looks, so a card that showed
 * another kind before keeps nothing of it, and any widget left unset is skipped.
 */
#include "mainscene/CollectionBookCard.h"

#include "mainscene/CollectionBook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CollectionBookCard::VisitRefs(engine::RefVisitor& v) {
  v(background);
  v(picture);
  v(badge);
  v(nameField);
  v(countsField);
  v(hintField);
}

void CollectionBookCard::Show(const CollectionKind& kind, const KindTally& tally, const std::string& counts) {
  showsFound_ = tally.found;
  if (background) background->sprite = tally.found ? foundSprite : unknownSprite;
  if (picture) picture->sprite = tally.found ? kind.portrait : kind.silhouette;
  if (badge) badge->gameObject().SetActive(kind.special);
  if (nameField) {
    nameField->text = tally.found ? kind.name : "";
    nameField->gameObject().SetActive(tally.found);
  }
  if (countsField) {
    countsField->text = tally.found ? counts : "";
    countsField->gameObject().SetActive(tally.found);
  }
  if (hintField) {
    hintField->text = tally.found ? "" : kind.hint;
    hintField->gameObject().SetActive(!tally.found);
  }
}
