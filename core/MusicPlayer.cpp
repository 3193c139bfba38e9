/*
 * Claims the shared instance on waking; a later copy returns before touching that claim.
 */
#include "core/MusicPlayer.h"

#include "platform/Engine.h"

void MusicPlayer::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::Engine::Current().MakePersistent(gameObject());
}
