#pragma once
#include <string>
#include <vector>

#include "core/CatType.h"

// Milestone texts for the cat dex: four lists of nine strings. In each list, entries 0 and
// 1 follow a normal cat's name, entry 2 is unused, and entries 3 to 8 are whole texts for
// the unique cats (frogCat to witchCat, at their type value minus 2).
class CatDexData {
 public:
  std::vector<std::string> milestone1;
  std::vector<std::string> milestone2;
  std::vector<std::string> milestone3;
  std::vector<std::string> milestone4;

  // The text for a cat at a milestone level (0 to 4; levels 2 and 3 share a list, and any
  // other value reads the last). A list too short for the entry gives a plain text instead.
  std::string GetMilestoneText(CatType cat, const std::string& catName, int milestone) const;
};
