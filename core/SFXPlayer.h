#pragma once
#include "core/CatType.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class Cat;

// The main scene's one player of short sounds. Callers ask for a sound by name; each plays
// once on the one source, layered over whatever it already plays. It also picks a cat's
// sound: a purr at the maximum relationship, otherwise a meow that depends on the kind.
class SFXPlayer : public engine::Behaviour<SFXPlayer> {
 public:
  engine::Ref<engine::AudioSource> source;
  engine::AudioClipRef openClip;
  engine::AudioClipRef closeClip;
  engine::AudioClipRef selectClip;
  engine::AudioClipRef discoverClip;
  engine::AudioClipRef homeClip;
  engine::AudioClipRef rehomeClip;
  engine::AudioClipRef settingsClip;
  engine::AudioClipRef storageClip;
  engine::AudioClipRef purrClip;
  engine::AudioClipRef catMeowClip;
  engine::AudioClipRef catMeow2Clip;
  engine::AudioClipRef komiMeowClip;
  engine::AudioClipRef confirmClip;
  engine::AudioClipRef goodbyeClip;

  static SFXPlayer* Instance() { return _instance.get(); }
  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override { v(source); }

  void PlayOpenSound() { Play(openClip); }
  void PlayCloseSound() { Play(closeClip); }
  void PlaySelectSound() { Play(selectClip); }
  void PlayDiscoverSound() { Play(discoverClip); }
  void PlayHomeSound() { Play(homeClip); }
  void PlayRehomeSound() { Play(rehomeClip); }
  void PlaySettingsSound() { Play(settingsClip); }
  void PlayStorageSound() { Play(storageClip); }
  void PlayPurrSound() { Play(purrClip); }
  void PlayMeowSound() { Play(catMeowClip); }
  void PlayMeow2Sound() { Play(catMeow2Clip); }
  void PlayKomiMeowSound() { Play(komiMeowClip); }
  void PlayConfirmSound() { Play(confirmClip); }
  void PlayGoodbyeSound() { Play(goodbyeClip); }

  // The sound of a selected cat; nothing for no cat.
  void PlayCatSound(const Cat* selectedCat);
  // The meow of a kind: komiCat has its own, the others an even draw of two.
  void PlayMeowSound(CatType catType);

 private:
  void Play(const engine::AudioClipRef& clip);
  static inline engine::Ref<SFXPlayer> _instance;
};
