/*
 * Parses the JSON of the cat dex, the rehome board and the storage cards into plain structs. The
 * parsers work on text already in memory and use the file name only in error messages;
 * ReadContentFile does the disk access. The first bad field throws, so a caller never gets a
 * half-filled struct.
 */
#include "content/BoardTexts.h"

#include <fstream>
#include <sstream>

#include "content/ContentFields.h"
#include "core/Trait.h"
#include "platform/render/Sprite.h"

using engine::AssetError;
using nlohmann::json;

CatDexData ParseCatDex(const std::string& jsonText, const std::string& file) {
  const json j = ParseContentObject(jsonText, file);
  const ContentFields fields(j, file);
  CatDexData dex;
  // Pointers into dex in milestone order, so lists[0] takes the key "milestone1".
  std::vector<std::string>* lists[] = {&dex.milestone1, &dex.milestone2, &dex.milestone3, &dex.milestone4};
  for (int i = 0; i < 4; ++i) {
    std::string key = "milestone" + std::to_string(i + 1);
    *lists[i] = fields.TextList(key.c_str());
    if (lists[i]->size() != 9) fields.Fail(key.c_str(), "needs 9 texts, has " + std::to_string(lists[i]->size()));
  }
  return dex;
}

RehomeTexts ParseRehomeTexts(const std::string& jsonText, const std::string& file) {
  const json j = ParseContentObject(jsonText, file);
  const ContentFields fields(j, file);
  RehomeTexts t;
  t.ownerNames = fields.FilledTextList("ownerNames");
  t.ownerPortraitFiles = fields.FilledTextList("ownerPortraits");
  // Text checks only the type, so an empty file name passes here, unlike in the lists around it.
  t.neutralOwnerPortraitFile = fields.Text("neutralOwnerPortrait", "must be a file name");
  t.successResponces = fields.FilledTextList("successResponses");
  t.failedResponces = fields.FilledTextList("failedResponses");

  const json& requests = fields.Object("traitRequests", "must map each trait to its request");
  // This pass refuses keys that match no trait, such as a misspelt one; the next refuses traits
  // left without a request.
  for (const auto& [name, text] : requests.items()) {
    bool known = false;
    for (auto traitName : kTraitNames) known = known || traitName == name;
    if (!known) fields.Fail("traitRequests", "names no trait \"" + name + "\"");
    if (!text.is_string()) fields.Fail("the request for " + name + " is not a text");
  }
  // Walks kTraitNames, not the JSON object, whose items come sorted by key, so that entry i
  // belongs to trait number i.
  for (auto name : kTraitNames) {
    std::string key(name);
    if (!requests.contains(key)) fields.Fail("traitRequests", "has no request for " + key);
    t.traitRequestText.push_back(requests.at(key).get<std::string>());
  }
  return t;
}

StorageTexts ParseStorageTexts(const std::string& jsonText, const std::string& file) {
  const json j = ParseContentObject(jsonText, file);
  StorageTexts t;
  t.roomFull = ContentFields(j, file).FilledText("roomFull");
  return t;
}

std::string ReadContentFile(const std::string& file) {
  // Binary mode keeps the bytes as they are, without line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file + ": cannot open");
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
