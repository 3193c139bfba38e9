#pragma once
#include <string>

#include "mainscene/AwayCard.h"
#include "platform/render/Sprite.h"

// What the first minute's hint and the "while you were away" card are made of: the card's
// texts as authored in content/data/onboarding.json, and their pictures.
struct OnboardingContent {
  AwayCardTexts awayCard;
  engine::SpriteRef hintPaw, hintRing, cardAway;

  // Throws engine::AssetError naming a missing or broken file.
  static OnboardingContent Load(const std::string& contentDir);
};
