#include "content/GoodbyeTexts.h"

#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"

namespace {

using engine::AssetError;
using nlohmann::json;

std::string Text(const json& j, const char* key, const std::string& file) {
  if (!j.contains(key) || !j.at(key).is_string()) throw AssetError(file + ": \"" + key + "\" must be a text");
  std::string text = j.at(key).get<std::string>();
  if (text.empty()) throw AssetError(file + ": \"" + key + "\" is empty");
  return text;
}

std::string NamingBoth(const json& j, const char* key, const std::string& file) {
  std::string text = Text(j, key, file);
  if (text.find("{cat}") == std::string::npos || text.find("{owner}") == std::string::npos)
    throw AssetError(file + ": \"" + key + "\" must name {cat} and {owner}");
  return text;
}

}  // namespace

GoodbyeTexts ParseGoodbyeTexts(const std::string& jsonText, const std::string& file) {
  json j = json::parse(jsonText, nullptr, false);
  if (j.is_discarded()) throw AssetError(file + ": not valid JSON");
  if (!j.is_object()) throw AssetError(file + ": expected an object at the top");
  GoodbyeTexts t;
  t.confirmRehome = NamingBoth(j, "confirmRehome", file);
  t.yes = Text(j, "yes", file);
  t.no = Text(j, "no", file);
  t.goodbyeTitle = NamingBoth(j, "goodbyeTitle", file);
  t.goodbyeDismiss = Text(j, "goodbyeDismiss", file);
  t.specialStays = Text(j, "specialStays", file);
  t.wentToStorage = Text(j, "wentToStorage", file);
  t.pickOwnerHint = Text(j, "pickOwnerHint", file);
  t.noCatHint = Text(j, "noCatHint", file);
  return t;
}
