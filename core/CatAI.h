#pragma once
#include <memory>

#include "core/CatState.h"
#include "core/SpawnArea.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Cat;
namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

// Makes a roaming cat look alive: a small random state machine that idles, walks to random
// points in the spawn area, poses and loafs. It pauses while the cat is stored, selected,
// angry or happy and while a minigame runs, and turns falls of the relationship into an
// angry pose.
class CatAI : public engine::Behaviour<CatAI> {
 public:
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<Cat> mCat;
  engine::Ref<engine::SpriteRenderer> mSprite;
  std::shared_ptr<const SpawnArea> area;
  float speed = 1;
  CatState currentState = CatState::idle;
  float stateTimer = 0;
  engine::Vector3 targetLocation{0, 0, 0};
  bool isSelected = false;
  bool isAngry = false;
  bool isHappy = false;
  int prevRelationship = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void selectCat();
  void deselectCat();
  void SetAngry();
  void SetHappy();
  void PlayWin();
  void PlayLose();
  // A relationship set back, not fallen (a minigame left early): the value later changes are
  // compared with, with no change of mood.
  void TakeRelationshipAsIs(int relationship) {
    prevRelationship = relationship;
    bondSeen_ = relationship;
  }
  engine::SpriteRenderer* GetSprite() const;
  // Whether the bond's last change was a fall (or it stood at 0 through a fall of an empty
  // stat), for the relationship picture. Unlike the mood, which compares with 0 for a new
  // cat, it compares with the value the cat came with, so a new cat's bond has not fallen.
  bool BondFell() const { return bondFell_; }

 private:
  void FindNewState();
  engine::Vector2 RetrieveRandomPosition() const;
  void CheckStats(int newRelationship);
  void SetBool(const char* parameter, bool value);
  void Walk();
  bool bondFell_ = false;
  int bondSeen_ = 0;  // the relationship as the bond picture last knew it
  engine::Ref<Cat> subscribedTo_;  // the cat whose event holds our handler
};
