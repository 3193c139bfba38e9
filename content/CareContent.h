#pragma once
#include <string>

#include "content/CareTexts.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

// What the room needs to show the care its cats get: the authored texts and levels
// (content/data/care.json), the need bubbles' pictures and the pop of a rising gain.
struct CareContent {
  CareTexts texts;
  engine::SpriteRef needFood, needYarn;
  engine::AudioClipRef pop;

  static CareContent Load(const std::string& contentDir);
};
