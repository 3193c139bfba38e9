#pragma once
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

// The sounds of the cat's expressions in the feeding game, each played once over whatever
// the source already plays.
class ExpressionAudioPlayer : public engine::Behaviour<ExpressionAudioPlayer> {
 public:
  engine::AudioClipRef happySound, madSound, successSound;
  engine::Ref<engine::AudioSource> source;

  void PlayHappySound() { PlayOnce(happySound); }
  void PlayMadSound() { PlayOnce(madSound); }
  void PlaySuccessSound() { PlayOnce(successSound); }
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void PlayOnce(const engine::AudioClipRef& clip);
};
