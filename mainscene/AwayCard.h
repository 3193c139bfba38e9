#pragma once
#include <string>

#include "core/OfflineProgress.h"
#include "platform/GameObject.h"

namespace engine::ui {
class Text;
}

// The card's words as authored: "{n}" stands for a number, "{time}" for the time away in
// words, "{name}" for a cat's name, "{changes}" for its stat changes, "{change}" for one
// signed amount ("-20").
struct AwayCardTexts {
  std::string title;
  std::string awayFor;             // "You were away for {time}."
  std::string oneMinute, minutes;  // "1 minute", "{n} minutes"
  std::string oneHour, hours;
  std::string oneDay, days;
  std::string catLine;       // "{name}: {changes}"
  std::string fullness;      // "{change} fullness"
  std::string relationship;  // "{change} bond"
  std::string entertainment;  // "{change} fun"
  std::string catUnchanged;  // "{name} is fine"
  std::string dismiss;
};

// The time away in words, in the largest whole unit it reaches: minutes under an hour
// (at least one), hours under a day, days after that ("3 hours", "2 days").
std::string AwayTimeInWords(long long secondsAway, const AwayCardTexts& texts);
// One cat's line: its name and each stat that changed ("Mochi: -20 fullness, -15 bond").
std::string CatChangeLine(const OfflineProgress::CatChange& change, const AwayCardTexts& texts);

// "While you were away": when the load's time away changed a roaming cat's stats, the room
// opens with a card saying how long the player was gone and what each roaming cat lost. A
// tap, a key or a controller button puts it away (Esc and back too, as the topmost window).
// The card is told once per load; a return from a minigame shows nothing.
class AwayCard : public engine::Behaviour<AwayCard> {
 public:
  // Authored
  AwayCardTexts texts;
  engine::Ref<engine::GameObject> window;  // the card's dim screen, hidden at rest
  engine::Ref<engine::ui::Text> timeText;
  engine::Ref<engine::ui::Text> catsText;

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  bool IsShowing() const;
  void Close();

 private:
  void Show(const OfflineProgress& progress);
  // A press seen while the card showed closes it on the next frame, so the whole press
  // belongs to the card whatever order the room's components read the input in.
  bool closeNextFrame_ = false;
};
