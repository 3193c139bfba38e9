#pragma once
#include <string>
#include <vector>

// Milestone texts for the cat dex: four lists of strings. The lookup that picks a text for a
// cat is added with the storage list.
class CatDexData {
 public:
  std::vector<std::string> milestone1;
  std::vector<std::string> milestone2;
  std::vector<std::string> milestone3;
  std::vector<std::string> milestone4;
};
