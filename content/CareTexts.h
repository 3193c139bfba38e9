#pragma once
#include <string>

#include "mainscene/NeedBubbles.h"
#include "mainscene/RisingCareText.h"

// What the room says about the care a cat gets, as authored in content/data/care.json: the
// levels under which a roaming cat shows a need bubble, and how a minigame's gains are written
// over the cat ("+85 fullness, +10 bond").
struct CareTexts {
  NeedThresholds thresholds;
  GainWords words;
  std::string bondArrow;  // between the bond's old and new pictures
};

// Thresholds from 0 to 1000, and every text present. Throws engine::AssetError naming the
// file and what is wrong with it.
CareTexts ParseCareTexts(const std::string& jsonText, const std::string& file);
CareTexts LoadCareTexts(const std::string& contentDir);
