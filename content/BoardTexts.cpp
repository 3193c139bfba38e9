#include "content/BoardTexts.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Trait.h"
#include "platform/render/Sprite.h"

namespace {

using engine::AssetError;
using nlohmann::json;

json Parse(const std::string& text, const std::string& file) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) throw AssetError(file + ": not valid JSON");
  if (!j.is_object()) throw AssetError(file + ": expected an object at the top");
  return j;
}

std::vector<std::string> Strings(const json& j, const std::string& key, const std::string& file) {
  if (!j.contains(key)) throw AssetError(file + ": \"" + key + "\" is missing");
  const json& list = j.at(key);
  if (!list.is_array()) throw AssetError(file + ": \"" + key + "\" must be a list of texts");
  std::vector<std::string> out;
  for (const json& entry : list) {
    if (!entry.is_string()) throw AssetError(file + ": \"" + key + "\" holds something that is not a text");
    out.push_back(entry.get<std::string>());
  }
  return out;
}

std::vector<std::string> NonEmptyStrings(const json& j, const std::string& key, const std::string& file) {
  auto out = Strings(j, key, file);
  if (out.empty()) throw AssetError(file + ": \"" + key + "\" is empty");
  return out;
}

}  // namespace

CatDexData ParseCatDex(const std::string& jsonText, const std::string& file) {
  json j = Parse(jsonText, file);
  CatDexData dex;
  std::vector<std::string>* lists[] = {&dex.milestone1, &dex.milestone2, &dex.milestone3, &dex.milestone4};
  for (int i = 0; i < 4; ++i) {
    std::string key = "milestone" + std::to_string(i + 1);
    *lists[i] = Strings(j, key, file);
    if (lists[i]->size() != 9)
      throw AssetError(file + ": \"" + key + "\" needs 9 texts, has " + std::to_string(lists[i]->size()));
  }
  return dex;
}

RehomeTexts ParseRehomeTexts(const std::string& jsonText, const std::string& file) {
  json j = Parse(jsonText, file);
  RehomeTexts t;
  t.ownerNames = NonEmptyStrings(j, "ownerNames", file);
  t.ownerPortraitFiles = NonEmptyStrings(j, "ownerPortraits", file);
  if (!j.contains("neutralOwnerPortrait") || !j.at("neutralOwnerPortrait").is_string())
    throw AssetError(file + ": \"neutralOwnerPortrait\" must be a file name");
  t.neutralOwnerPortraitFile = j.at("neutralOwnerPortrait").get<std::string>();
  t.successResponces = NonEmptyStrings(j, "successResponses", file);
  t.failedResponces = NonEmptyStrings(j, "failedResponses", file);

  if (!j.contains("traitRequests") || !j.at("traitRequests").is_object())
    throw AssetError(file + ": \"traitRequests\" must map each trait to its request");
  const json& requests = j.at("traitRequests");
  for (const auto& [name, text] : requests.items()) {
    bool known = false;
    for (auto traitName : kTraitNames) known = known || traitName == name;
    if (!known) throw AssetError(file + ": \"traitRequests\" names no trait \"" + name + "\"");
    if (!text.is_string()) throw AssetError(file + ": the request for " + name + " is not a text");
  }
  for (auto name : kTraitNames) {
    std::string key(name);
    if (!requests.contains(key)) throw AssetError(file + ": \"traitRequests\" has no request for " + key);
    t.traitRequestText.push_back(requests.at(key).get<std::string>());
  }
  return t;
}

StorageTexts ParseStorageTexts(const std::string& jsonText, const std::string& file) {
  json j = Parse(jsonText, file);
  if (!j.contains("roomFull") || !j.at("roomFull").is_string())
    throw AssetError(file + ": \"roomFull\" must be a text");
  StorageTexts t;
  t.roomFull = j.at("roomFull").get<std::string>();
  if (t.roomFull.empty()) throw AssetError(file + ": \"roomFull\" is empty");
  return t;
}

std::string ReadContentFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file + ": cannot open");
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
