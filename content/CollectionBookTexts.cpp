#include "content/CollectionBookTexts.h"

#include <nlohmann/json.hpp>

#include "core/CatType.h"
#include "platform/render/Sprite.h"

namespace {

using engine::AssetError;
using nlohmann::json;

// A text with something in it, holding every placeholder the book fills in.
std::string Text(const json& j, const std::string& key, const std::string& file,
                 std::initializer_list<const char*> placeholders = {}) {
  if (!j.contains(key) || !j.at(key).is_string()) throw AssetError(file + ": \"" + key + "\" must be a text");
  std::string text = j.at(key).get<std::string>();
  if (text.empty()) throw AssetError(file + ": \"" + key + "\" is empty");
  for (const char* placeholder : placeholders)
    if (text.find(placeholder) == std::string::npos)
      throw AssetError(file + ": \"" + key + "\" has no " + placeholder);
  return text;
}

}  // namespace

CollectionBookTexts ParseCollectionBookTexts(const std::string& jsonText, const std::string& file) {
  json j = json::parse(jsonText, nullptr, false);
  if (j.is_discarded()) throw AssetError(file + ": not valid JSON");
  if (!j.is_object()) throw AssetError(file + ": expected an object at the top");
  CollectionBookTexts t;
  t.title = Text(j, "title", file);
  t.openButton = Text(j, "openButton", file);
  t.foundCount = Text(j, "foundCount", file, {"{found}", "{total}"});
  t.fostered = Text(j, "fostered", file, {"{n}"});
  t.rehomed = Text(j, "rehomed", file, {"{n}"});

  if (!j.contains("kinds") || !j.at("kinds").is_object())
    throw AssetError(file + ": \"kinds\" must map each kind of cat to its hint");
  const json& kinds = j.at("kinds");
  for (const auto& [name, entry] : kinds.items()) {
    bool known = false;
    for (auto kindName : kCatTypeNames) known = known || kindName == name;
    if (!known) throw AssetError(file + ": \"kinds\" names no kind of cat \"" + name + "\"");
    if (!entry.is_object()) throw AssetError(file + ": the entry of " + name + " must be an object");
  }
  for (auto kindName : kCatTypeNames) {
    std::string key(kindName);
    if (!kinds.contains(key)) throw AssetError(file + ": \"kinds\" has no entry for " + key);
    const json& entry = kinds.at(key);
    t.hints.push_back(Text(entry, "hint", file + ": " + key));
    t.kindNames.push_back(entry.contains("name") ? Text(entry, "name", file + ": " + key) : std::string());
  }
  return t;
}
