#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/CatType.h"
#include "core/Trait.h"
#include "platform/Event.h"
#include "platform/GameObject.h"

#include "platform/render/Animator.h"

struct RosterMark;

// A cat of the player's: name, two traits, kind, and three stats (fullness, relationship,
// entertainment), each kept between 0 and its own maximum. Fullness and entertainment fall
// while the cat roams and no minigame runs; every change is announced through an event.
class Cat : public engine::Behaviour<Cat> {
 public:
  using HungerUpdated = engine::Event<int>;
  using RelationshipUpdated = engine::Event<int>;
  using EntertainmentUpdated = engine::Event<int>;

  std::string catName;
  Trait firstTrait = Trait::Social;
  Trait secondTrait = Trait::Social;
  float hungerProcTime = 1.0f;         // seconds till the cat's fullness decreases
  float entertainmentProcTime = 1.0f;  // seconds till the cat's entertainment decreases
  int relationshipDecreaseAmount = 5;  // added to the relationship at each fall of an empty stat
  int relationshipIncreaseAmount = 10;
  int feedAmount = 85;
  int entertainAmount = 90;
  int maxFullness = 100;
  int maxRelationship = 100;
  int maxEntertainment = 100;
  engine::Ref<engine::Animator> animator;
  int _fullness = 0;
  int _relationship = 0;
  int _entertainment = 0;
  float hungerTimer = 0;
  float entertainmentTimer = 0;
  bool isActive = true;
  CatType catType = CatType::normCat1;
  HungerUpdated OnHungerUpdated;
  RelationshipUpdated OnRelationshipUpdated;
  EntertainmentUpdated OnEntertainmentUpdated;

  float MaxFullness() const { return static_cast<float>(maxFullness); }
  float MaxRelationship() const { return static_cast<float>(maxRelationship); }
  float MaxEntertainment() const { return static_cast<float>(maxEntertainment); }
  int Fullness() const { return _fullness; }
  int Relationship() const { return _relationship; }
  int Entertainment() const { return _entertainment; }
  CatType GetCatType() const { return catType; }

  void Update() override;
  // A cat that is gone leaves its chunk of the saved roster.
  void OnDestroy() override { MarkSavedFieldsChanged(); }
  void VisitRefs(engine::RefVisitor& v) override { v(animator); }

  // Sets the identity and the current values, unclamped; raises no event.
  void InitCatValues(const std::string& name, Trait traitOne, Trait traitTwo, int relationshipMaxValue,
                     int currentRelationshipValue, int currentFullnessValue, int currentEntertainmentValue,
                     CatType catType);
  void FeedCat();
  void EntertainCat();
  void ModifyRelationship(int value);
  const std::string& GetName() const { return catName; }
  Trait GetFirstTrait() const { return firstTrait; }
  Trait GetSecondTrait() const { return secondTrait; }
  void SetCatActive(bool active) {
    isActive = active;
    MarkSavedFieldsChanged();
  }
  bool IsCatActive() const { return isActive; }
  // Destroys the cat's whole scene object at the end of the frame.
  void DestroyCat();
  // Offline decay: applies the seconds spent away in one step.
  void ApplyTimeElapsed(int secondsElapsed);

  // Makes the next save read this cat again (see RosterSnapshot). Every change the cat makes
  // to its name, traits, kind, stats or active flag calls it; code that writes one of those
  // fields directly calls it after.
  void MarkSavedFieldsChanged();
  // The mark of the saved roster's chunk that holds this cat.
  void SetRosterMark(std::shared_ptr<RosterMark> mark) { rosterMark_ = std::move(mark); }

 private:
  void HandleHunger();
  void HandleEntertainment();
  // One stat's share of the frame-tick decay.
  void HandleStat(int& value, int max, float& timer, float procTime, engine::Event<int>& event);
  // One stat's share of the offline decay.
  void ApplyCatValueChanges(int& value, float& timer, float procTime, int secondsElapsed);
  // Takes the sum wide, so a stat or amount anywhere in int's range cannot overflow it.
  static int Clamp(std::int64_t value, int max) {
    return value < 0 ? 0 : (value > max ? max : static_cast<int>(value));
  }

  // Shared with the chunk's other cats, and with a copy of this cat (whose changes then make
  // the chunk be read again for nothing, which is harmless).
  std::shared_ptr<RosterMark> rosterMark_;
};
