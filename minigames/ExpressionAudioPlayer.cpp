/*
 * Plays clips through one shared source, staying silent when the source or clip is unset.
 */
#include "minigames/ExpressionAudioPlayer.h"

#include "platform/audio/AudioSource.h"

void ExpressionAudioPlayer::PlayOnce(const engine::AudioClipRef& clip) {
  if (engine::AudioSource* s = source.get(); s && clip) s->PlayOneShot(clip);
}

void ExpressionAudioPlayer::VisitRefs(engine::RefVisitor& v) { v(source); }
