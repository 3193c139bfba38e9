/*
 * Runs a cat's stats down over time, tick by tick while it roams and in one step for time spent
 * away, and raises them when the cat is fed or entertained. Both kinds of decay use the same two
 * timers, and a stat that runs out can change the relationship too. Each method that changes a
 * saved field marks the roster before it raises the event, so a handler that saves at once finds
 * the mark already stale.
 */
#include "core/Cat.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/RosterSnapshot.h"
#include "platform/Engine.h"

void Cat::Update() {
  GameManager* gm = GameManager::Instance();
  // The timers stand still as well, so a stored cat resumes its countdown where it left off. With
  // no game manager the decay goes on.
  if (!isActive || (gm && gm->IsMinigameActive())) return;
  HandleHunger();
  HandleEntertainment();
}

void Cat::InitCatValues(const std::string& name, Trait traitOne, Trait traitTwo, int relationshipMaxValue,
                        int currentRelationshipValue, int currentFullnessValue, int currentEntertainmentValue,
                        CatType type) {
  catName = name;
  firstTrait = traitOne;
  secondTrait = traitTwo;
  catType = type;
  _fullness = currentFullnessValue;
  _relationship = currentRelationshipValue;
  _entertainment = currentEntertainmentValue;
  // These two maxima go back to 100 whatever the fields held before; only the relationship's comes
  // from the caller.
  maxFullness = 100;
  maxEntertainment = 100;
  maxRelationship = relationshipMaxValue;
  MarkSavedFieldsChanged();
}

void Cat::MarkSavedFieldsChanged() {
  // A cat that has been given no mark has no chunk to flag.
  if (rosterMark_) rosterMark_->stale = true;
}

void Cat::HandleHunger() { HandleStat(_fullness, maxFullness, hungerTimer, hungerProcTime, OnHungerUpdated); }

void Cat::HandleEntertainment() {
  HandleStat(_entertainment, maxEntertainment, entertainmentTimer, entertainmentProcTime, OnEntertainmentUpdated);
}

void Cat::HandleStat(int& value, int max, float& timer, float procTime, engine::Event<int>& event) {
  timer += engine::Time::deltaTime();
  if (timer < procTime) return;
  // A stat already at 0 stays there, and its event is still raised at each proc time.
  value = Clamp(std::int64_t{value} - 1, max);
  MarkSavedFieldsChanged();
  event.Raise(value);
  timer = 0;  // the part beyond the proc time is dropped: at most one fall per frame
  // Read again: a handler may have changed the stat.
  if (value == 0) {
    _relationship = Clamp(std::int64_t{_relationship} + relationshipDecreaseAmount, maxRelationship);
    MarkSavedFieldsChanged();
    OnRelationshipUpdated.Raise(_relationship);
  }
}

void Cat::FeedCat() {
  // Fullness 40 plus 85 gives 125, cut to 100. Both stats are written before either event, so a
  // handler of the first one already reads the second one's new value.
  _fullness = Clamp(std::int64_t{_fullness} + feedAmount, maxFullness);
  _relationship = Clamp(std::int64_t{_relationship} + relationshipIncreaseAmount, maxRelationship);
  MarkSavedFieldsChanged();
  OnRelationshipUpdated.Raise(_relationship);
  OnHungerUpdated.Raise(_fullness);
}

void Cat::EntertainCat() {
  _entertainment = Clamp(std::int64_t{_entertainment} + entertainAmount, maxEntertainment);
  _relationship = Clamp(std::int64_t{_relationship} + relationshipIncreaseAmount, maxRelationship);
  MarkSavedFieldsChanged();
  OnRelationshipUpdated.Raise(_relationship);
  OnEntertainmentUpdated.Raise(_entertainment);
}

void Cat::ModifyRelationship(int value) {
  _relationship = Clamp(std::int64_t{_relationship} + value, maxRelationship);
  MarkSavedFieldsChanged();
  OnRelationshipUpdated.Raise(_relationship);
}

void Cat::DestroyCat() { engine::Engine::Current().Destroy(gameObject()); }

void Cat::ApplyTimeElapsed(int secondsElapsed) {
  // Entertainment is settled and announced before fullness is touched, so its handlers still read
  // the old fullness. Each stat may lower the relationship by its own shortfall.
  ApplyCatValueChanges(_entertainment, entertainmentTimer, entertainmentProcTime, secondsElapsed);
  MarkSavedFieldsChanged();
  OnEntertainmentUpdated.Raise(_entertainment);
  ApplyCatValueChanges(_fullness, hungerTimer, hungerProcTime, secondsElapsed);
  MarkSavedFieldsChanged();
  OnHungerUpdated.Raise(_fullness);
}

void Cat::ApplyCatValueChanges(int& value, float& timer, float procTime, int secondsElapsed) {
  // Too short for a fall: the seconds only go onto the timer. With a proc time of 10 and the timer
  // at 6, 7 seconds away make it 13, and the next active tick takes one fall.
  if (procTime > static_cast<float>(secondsElapsed)) {
    timer += static_cast<float>(secondsElapsed);
    return;
  }
  // The proc time truncated toward zero; under one second it gives no falls. It is no more
  // than secondsElapsed here, so the count of falls stays within int.
  const double wholeProc = std::trunc(static_cast<double>(procTime));
  // A proc time of 2.5 counts as 2, so 11 seconds give 5 falls; the remainder is dropped and the
  // timer keeps its value.
  const int falls = wholeProc >= 1 ? static_cast<int>(secondsElapsed / static_cast<std::int64_t>(wholeProc)) : 0;
  if (falls > value) {
    // Each fall past empty costs one point of relationship: 5 falls on a stat of 3 leave it at 0
    // and take 2 points.
    const std::int64_t shortfall = std::int64_t{falls} - value;
    value = 0;
    _relationship = Clamp(_relationship - shortfall, maxRelationship);
    MarkSavedFieldsChanged();
    OnRelationshipUpdated.Raise(_relationship);
  } else {
    value -= falls;
  }
}
