#include "content/MenuTexts.h"

#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"

namespace {

using engine::AssetError;

std::string Label(const nlohmann::json& j, const char* key, const std::string& file) {
  if (!j.contains(key) || !j.at(key).is_string()) throw AssetError(file + ": \"" + key + "\" must be a text");
  std::string text = j.at(key).get<std::string>();
  if (text.empty()) throw AssetError(file + ": \"" + key + "\" is empty");
  return text;
}

}  // namespace

MenuTexts ParseMenuTexts(const std::string& jsonText, const std::string& file) {
  nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
  if (j.is_discarded()) throw AssetError(file + ": not valid JSON");
  if (!j.is_object()) throw AssetError(file + ": expected an object at the top");
  MenuTexts t;
  t.play = Label(j, "play", file);
  t.continueGame = Label(j, "continue", file);
  t.mainMenu = Label(j, "mainMenu", file);
  t.discoverCountdown = Label(j, "discoverCountdown", file);
  if (t.discoverCountdown.find("{seconds}") == std::string::npos)
    throw AssetError(file + ": \"discoverCountdown\" must say where the seconds go ({seconds})");
  return t;
}
