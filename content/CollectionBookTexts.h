#pragma once
#include <string>
#include <vector>

// What the collection book says ("collection.json"): its title, the label of the button on
// the ID page that opens it, the line of kinds found ("{found}" and "{total}" filled in),
// the counts on a found card ("{n}" filled in), and for every kind of cat a hint of where it
// comes from, and a name for the kinds the catalogue does not name (the normal ones).
// Parsing throws engine::AssetError naming the file and what is wrong with it.
struct CollectionBookTexts {
  std::string title;
  std::string openButton;
  std::string foundCount;
  std::string fostered;
  std::string rehomed;
  std::vector<std::string> kindNames;  // by CatType; empty where the file names none
  std::vector<std::string> hints;      // by CatType, none empty
};

CollectionBookTexts ParseCollectionBookTexts(const std::string& jsonText, const std::string& file);
