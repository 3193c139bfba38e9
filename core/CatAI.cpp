/*
 * Steps the cat through randomly drawn states, each lasting until its countdown ends or, for a
 * walk, until the target is reached. The mood comes from callers through SetAngry and SetHappy and
 * from the cat's relationship event through CheckStats; while a mood or the selection is set,
 * Update returns before the countdown moves. `mCat` has to be set before OnEnable, which adds the
 * event handler, and `area` before a walk is drawn, since it is read without a null check.
 */
#include "core/CatAI.h"

#include "core/Cat.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

void CatAI::OnEnable() {
  if (Cat* cat = mCat.get()) {
    cat->OnRelationshipUpdated.Add(this, &CatAI::CheckStats);
    // Remembered apart from `mCat`, which may be pointed at another cat later: the handler has to
    // be removed from the cat it was added to.
    subscribedTo_ = mCat;
    bondSeen_ = cat->Relationship();
  }
}

void CatAI::OnDisable() {
  if (Cat* cat = subscribedTo_.get()) cat->OnRelationshipUpdated.Remove(this, &CatAI::CheckStats);
  subscribedTo_ = nullptr;
}

void CatAI::VisitRefs(engine::RefVisitor& v) {
  v(mAnimator);
  v(mCat);
  v(mSprite);
}

void CatAI::Update() {
  GameManager* gm = GameManager::Instance();
  Cat* cat = mCat.get();
  if (!cat || !cat->IsCatActive() || (gm && gm->IsMinigameActive()) || isSelected || isAngry || isHappy) return;
  // This also runs down during a walk, where nothing reads it; the timed states set it anew when
  // they are drawn.
  stateTimer -= engine::Time::deltaTime();
  switch (currentState) {
    case CatState::walk:
      Walk();
      break;
    case CatState::idle:
    case CatState::pose1:
    case CatState::pose2:
    case CatState::loaf:
      if (stateTimer <= 0) FindNewState();
      break;
    default:
      engine::Log::Info("Cat is in an invalid State");
      break;
  }
}

void CatAI::Walk() {
  engine::Transform& t = gameObject().transform();
  engine::Vector3 from = t.position();
  float step = engine::Time::deltaTime() * speed;
  // Depth is flattened to 0 for the start, the target and the new position, so the arrival test
  // below measures in the plane. A leftover difference in z would keep the walk from ending.
  engine::Vector3 at = engine::Vector3::MoveTowards({from.x, from.y, 0}, {targetLocation.x, targetLocation.y, 0}, step);
  t.SetPosition({at.x, at.y, 0});
  // The art faces smaller x: mirror it while walking toward larger x.
  if (auto* sprite = mSprite.get()) sprite->flipX = at.x < targetLocation.x;
  if (engine::Vector3::Distance(t.position(), targetLocation) < 0.001f) FindNewState();
}

void CatAI::FindNewState() {
  // All four go off first because any of them may belong to the state being left. Idle has no
  // parameter of its own: it is the case with all four off.
  SetBool("IsMoving", false);
  SetBool("IsPose1", false);
  SetBool("IsPose2", false);
  SetBool("IsLoafing", false);
  // The current state is not excluded, so a cat may draw the same one twice running.
  currentState = static_cast<CatState>(engine::Random::Range(0, static_cast<int>(CatState::COUNT)));
  switch (currentState) {
    case CatState::idle:
      stateTimer = static_cast<float>(engine::Random::Range(1, 10));
      break;
    case CatState::walk: {
      SetBool("IsMoving", true);
      engine::Vector2 p = RetrieveRandomPosition();
      targetLocation = {p.x, p.y, 0};
      break;
    }
    case CatState::pose1:
      SetBool("IsPose1", true);
      stateTimer = static_cast<float>(engine::Random::Range(3, 8));
      break;
    case CatState::pose2:
      SetBool("IsPose2", true);
      stateTimer = static_cast<float>(engine::Random::Range(3, 8));
      break;
    case CatState::loaf:
      SetBool("IsLoafing", true);
      stateTimer = static_cast<float>(engine::Random::Range(3, 8));
      break;
    default:
      engine::Log::Info("An invalid State has been selected");
      currentState = CatState::idle;
      break;
  }
}

engine::Vector2 CatAI::RetrieveRandomPosition() const {
  float x = engine::Random::Range(area->xMinSpawn, area->xMaxSpawn);
  float y = engine::Random::Range(area->yMinSpawn, area->yMaxSpawn);
  return {x, y};
}

void CatAI::CheckStats(int newRelationship) {
  // Going from 40 to 35 makes the cat angry, and a later change from 35 to 45 clears it again, as
  // does an unchanged value above 0.
  bool angry = newRelationship == 0 || prevRelationship > newRelationship;
  SetBool("IsAngry", angry);
  isAngry = angry;
  // The two comparisons can differ: for a cat that came with 50 while `prevRelationship` is still
  // 0, a first event of 45 is a fall of the bond but no cause for anger.
  bondFell_ = newRelationship == 0 || newRelationship < bondSeen_;
  bondSeen_ = newRelationship;
  prevRelationship = newRelationship;
}

void CatAI::selectCat() {
  // The state, countdown and walk target are left alone, so after deselectCat the cat carries on
  // where it stopped.
  SetBool("IsSelected", true);
  isSelected = true;
}

void CatAI::deselectCat() {
  SetBool("IsSelected", false);
  isSelected = false;
}

// The animator's parameters and the flags that Update reads change together; a parameter set alone
// would show the mood without stopping the cat.
void CatAI::SetAngry() {
  SetBool("IsAngry", true);
  SetBool("IsHappy", false);
  SetBool("IsSelected", false);
  isHappy = false;
  isSelected = false;
  isAngry = true;
}

void CatAI::SetHappy() {
  SetBool("IsAngry", false);
  SetBool("IsHappy", true);
  SetBool("IsSelected", false);
  isHappy = true;
  isSelected = false;
  isAngry = false;
}

// The mood and selection parameters go off first, so that Win is not set beside them.
void CatAI::PlayWin() {
  SetBool("IsAngry", false);
  SetBool("IsHappy", false);
  SetBool("IsSelected", false);
  isSelected = false;
  SetBool("Win", true);
}

void CatAI::PlayLose() {
  SetBool("IsAngry", false);
  SetBool("IsHappy", false);
  SetBool("IsSelected", false);
  isSelected = false;
  SetBool("Lose", true);
}

engine::SpriteRenderer* CatAI::GetSprite() const { return mSprite.get(); }

// Without an animator the parameter is dropped and not sent again later, though the caller's own
// fields still change.
void CatAI::SetBool(const char* parameter, bool value) {
  if (auto* animator = mAnimator.get()) animator->SetBool(parameter, value);
}
