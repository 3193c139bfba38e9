#pragma once
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UIEvent.h"

namespace engine {
class SpriteRenderer;
}
class CatRelationship;

// A cat's fullness on its own timer: it falls by hungerAmount every timeTillHungerGrows
// seconds, rises by feedAmount when fed, and the picture follows it in three bands.
class CatHunger : public engine::Behaviour<CatHunger> {
 public:
  float maxCatFullness = 100;
  float feedAmount = 25;
  float hungerAmount = 10;
  float timeTillHungerGrows = 30;
  engine::SpriteRef hungryCat, neutralCat, happyCat;
  float neutralThreshold = 0;
  float happyThreshold = 0;
  engine::Ref<CatRelationship> relations;
  engine::ui::UIEvent<> hungerChanged;
  float timeElapsedSinceHungerGrowth = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  float currentCatFullness() const { return _currentCatFullness; }
  void FeedCat();

  void Awake() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  float _currentCatFullness = 0;
};

// Equality of floats within a relative tolerance of 1e-6 (and a tiny absolute one near 0).
bool Approximately(float a, float b);
