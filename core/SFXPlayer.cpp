/*
 * Plays short sounds through one source and chooses a cat's purr or meow; Awake keeps the first
 * live instance and destroys later ones.
 */
#include "core/SFXPlayer.h"

#include "core/Cat.h"
#include "platform/Engine.h"
#include "platform/Random.h"

void SFXPlayer::Awake() {
  // Awake running again on the kept instance passes this test unharmed.
  if (_instance && _instance.get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  _instance = this;
}

void SFXPlayer::PlayCatSound(const Cat* selectedCat) {
  if (!selectedCat) return;
  if (static_cast<float>(selectedCat->Relationship()) == selectedCat->MaxRelationship()) {
    PlayPurrSound();
  } else {
    PlayMeowSound(selectedCat->GetCatType());
  }
}

void SFXPlayer::PlayMeowSound(CatType catType) {
  if (catType == CatType::komiCat) {
    PlayKomiMeowSound();
    return;
  }
  if (engine::Random::Range(0, 2) == 1) {
    PlayMeow2Sound();
  } else {
    PlayMeowSound();
  }
}

void SFXPlayer::Play(const engine::AudioClipRef& clip) {
  // A missing source or an unset clip makes the request silent.
  if (auto* s = source.get(); s && clip) s->PlayOneShot(clip);
}
