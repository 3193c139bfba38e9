#pragma once
#include <string>
#include <vector>

#include "core/CatDexData.h"

// The texts of the boards and lists as authored in content/data/: the cat dex
// ("catdex.json"), the rehome board's owners and their words ("rehome.json") and the
// storage cards' notice ("storage.json"). Parsing
// throws engine::AssetError naming the file and what is wrong with it.
struct RehomeTexts {
  std::vector<std::string> ownerNames;
  std::vector<std::string> ownerPortraitFiles;  // relative to content/art/
  std::string neutralOwnerPortraitFile;
  std::vector<std::string> traitRequestText;  // one per Trait, by its number
  std::vector<std::string> successResponces;
  std::vector<std::string> failedResponces;
};

// What the storage cards say ("storage.json"): the notice a card shows when a cat cannot
// be taken out because as many cats roam as may.
struct StorageTexts {
  std::string roomFull;
};

// Four lists of exactly nine texts each.
CatDexData ParseCatDex(const std::string& jsonText, const std::string& file);
// Every list at least one entry long, and a request for every trait (by its name).
RehomeTexts ParseRehomeTexts(const std::string& jsonText, const std::string& file);
// A notice that is a text with something in it.
StorageTexts ParseStorageTexts(const std::string& jsonText, const std::string& file);

// Reads a whole file; throws engine::AssetError when it cannot be read.
std::string ReadContentFile(const std::string& file);
