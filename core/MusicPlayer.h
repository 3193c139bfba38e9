#pragma once
#include "platform/GameObject.h"

// Carries the background music across scenes: the first instance becomes persistent, later
// copies remove themselves. What plays, and how, is the authored sound source beside it.
class MusicPlayer : public engine::Behaviour<MusicPlayer> {
 public:
  static MusicPlayer* Instance() { return _instance.get(); }
  void Awake() override;

 private:
  static inline engine::Ref<MusicPlayer> _instance;
};
