#pragma once
#include <string>

#include "mainscene/AwayCard.h"

// Every text of the card present, each a text with something in it, and each pattern
// holding the slots it is filled in by. Throws engine::AssetError naming the file and what
// is wrong with it.
AwayCardTexts ParseAwayCardTexts(const std::string& jsonText, const std::string& file);
