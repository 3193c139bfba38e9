#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CatData.h"
#include "core/CatType.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Text;
class VirtualList;
}  // namespace engine::ui

class GameManager;

// What the game remembers of one kind of cat. Cats leave the roster only by rehoming, so
// the cats of a kind ever fostered are those still in the roster and those in the rehome
// records; a unique kind no longer in the pool of unique cats was found even when neither
// holds it.
struct KindTally {
  CatType kind = CatType::normCat1;
  bool found = false;
  int fostered = 0;
  int rehomed = 0;
};

// A kind as the book shows it: its name and picture once found, its silhouette and a hint
// of where it comes from until then.
struct CollectionKind {
  std::string name;
  std::string hint;
  engine::SpriteRef portrait;
  engine::SpriteRef silhouette;
  bool special = false;
};

// The collection book, opened from the ID page: one card for every kind of cat in the
// catalogue, in catalogue order. It reads the roster, the rehome records and the pool when it
// opens and is not redrawn while it stays open.
class CollectionBook : public engine::Behaviour<CollectionBook> {
 public:
  engine::Ref<engine::ui::VirtualList> cardList;
  engine::Ref<engine::ui::Text> foundText;  // how many kinds are found, of how many
  std::vector<CollectionKind> kinds;        // by CatType
  std::string foundFormat = "{found} of {total} kinds found";
  std::string fosteredFormat = "Fostered {n}";
  std::string rehomedFormat = "Rehomed {n}";

  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // Reads the game's state and redraws every card in view.
  void Refresh();
  const KindTally* TallyOf(int index) const;

  // One tally per CatType, in CatType order.
  static std::vector<KindTally> Tally(const GameManager& gm, const CatData& catData);
  // `format` with every "{key}" replaced by `value`.
  static std::string FillIn(std::string format, const std::string& key, int value);

 private:
  std::vector<KindTally> tallies_;
};
