#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CatData.h"
#include "core/CatType.h"
#include "core/DealWithoutRepeats.h"
#include "core/Trait.h"
#include "platform/GameObject.h"

namespace engine::ui {
class Text;
}

// The discover board: a row of cards, each offering a cat to foster. It deals the cards when
// it starts and again whenever its timer runs out; most offers are normal cats with a random
// name and two different traits, and now and then (at most once a deal) a card offers one of
// the unique cats not yet found. No two cards of a deal offer the same kind (so the same
// portrait) while the kinds last.
class Discover : public engine::Behaviour<Discover> {
 public:
  std::vector<engine::Ref<engine::GameObject>> containers;  // each carries a CatDiscoveryContainer
  std::shared_ptr<const CatData> catData;
  engine::Ref<engine::ui::Text> timerText;
  // What the timer says; "{seconds}" stands for the whole seconds left until the next deal.
  std::string timerPattern = "Cats will refresh in {seconds} s";
  float timeTillCatReshuffle = 30;
  int percentChanceOfUnique = 5;
  std::vector<CatType> availableUniqueCats;
  float reshuffleTimeElapsed = 0;
  // The two traits each unique cat's template carries (what the card shows for that cat),
  // by CatType; the content fills it from the same catalogue that builds the templates.
  std::array<std::optional<std::pair<Trait, Trait>>, kCatTypeCount> templateTraits;

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void HandleTimerDisplay();
  void HandleCatReshuffle();
  void Deal(bool enableButtons);
  bool GenerateNewCatDisplay(engine::GameObject& container, bool canGenUnique, DealWithoutRepeats& kinds);

  // What the countdown label was last given, so a frame within the same second writes nothing.
  struct ShownCountdown {
    engine::Ref<engine::ui::Text> label;
    std::string pattern;
    int remaining = 0;
  };
  std::optional<ShownCountdown> shown_;
};
