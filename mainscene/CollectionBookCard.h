#pragma once
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

struct CollectionKind;
struct KindTally;

// One card of the collection book. A kind found shows its portrait, its name and how many
// cats of it were fostered and rehomed, with a star for a special kind; a kind not found
// yet shows its silhouette and the hint on a grey card, with the star too: a special kind
// is worth looking out for before it is found.
class CollectionBookCard : public engine::Behaviour<CollectionBookCard> {
 public:
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Image> picture;
  engine::Ref<engine::ui::Image> badge;
  engine::Ref<engine::ui::Text> nameField;
  engine::Ref<engine::ui::Text> countsField;
  engine::Ref<engine::ui::Text> hintField;
  engine::SpriteRef foundSprite;
  engine::SpriteRef unknownSprite;

  void VisitRefs(engine::RefVisitor& v) override;
  // `counts` is the line of fostered and rehomed, already written out.
  void Show(const CollectionKind& kind, const KindTally& tally, const std::string& counts);
  bool ShowsFound() const { return showsFound_; }

 private:
  bool showsFound_ = false;
};
