#include "content/CareTexts.h"

#include <nlohmann/json.hpp>

#include "content/BoardTexts.h"
#include "platform/render/Sprite.h"

namespace {

using engine::AssetError;
using nlohmann::json;

// A stat level no cat's stat reaches is a slip of the pen, not a wish for a bubble for good.
constexpr int kMostThreshold = 1000;

int Threshold(const json& j, const std::string& key, const std::string& file) {
  if (!j.contains(key) || !j.at(key).is_number_integer())
    throw AssetError(file + ": \"" + key + "\" must be a whole number");
  const auto value = j.at(key).get<long long>();
  if (value < 0 || value > kMostThreshold)
    throw AssetError(file + ": \"" + key + "\" must be from 0 to " + std::to_string(kMostThreshold));
  return static_cast<int>(value);
}

std::string Text(const json& j, const std::string& key, const std::string& file) {
  if (!j.contains(key) || !j.at(key).is_string()) throw AssetError(file + ": \"" + key + "\" must be a text");
  return j.at(key).get<std::string>();
}

std::string FilledText(const json& j, const std::string& key, const std::string& file) {
  std::string text = Text(j, key, file);
  if (text.empty()) throw AssetError(file + ": \"" + key + "\" is empty");
  return text;
}

// A pattern that leaves out one of its places would lose the number or the name.
std::string Pattern(const json& j, const std::string& key, std::initializer_list<const char*> places,
                    const std::string& file) {
  std::string text = FilledText(j, key, file);
  for (const char* place : places)
    if (text.find(place) == std::string::npos) throw AssetError(file + ": \"" + key + "\" has no " + place);
  return text;
}

}  // namespace

CareTexts ParseCareTexts(const std::string& jsonText, const std::string& file) {
  const json j = json::parse(jsonText, nullptr, false);
  if (j.is_discarded()) throw AssetError(file + ": not valid JSON");
  if (!j.is_object()) throw AssetError(file + ": expected an object at the top");
  CareTexts t;
  t.thresholds.hungryBelow = Threshold(j, "hungryBelow", file);
  t.thresholds.boredBelow = Threshold(j, "boredBelow", file);
  if (!j.contains("statNames") || !j.at("statNames").is_object())
    throw AssetError(file + ": \"statNames\" must name fullness, entertainment and relationship");
  const json& names = j.at("statNames");
  t.words.fullness = FilledText(names, "fullness", file);
  t.words.entertainment = FilledText(names, "entertainment", file);
  t.words.relationship = FilledText(names, "relationship", file);
  t.words.gain = Pattern(j, "gain", {"{amount}", "{stat}"}, file);
  t.words.loss = Pattern(j, "loss", {"{amount}", "{stat}"}, file);
  t.words.separator = Text(j, "separator", file);
  t.words.storedCat = Pattern(j, "storedCat", {"{name}", "{changes}"}, file);
  t.bondArrow = FilledText(j, "bondArrow", file);
  return t;
}

CareTexts LoadCareTexts(const std::string& contentDir) {
  const std::string file = contentDir + "/data/care.json";
  return ParseCareTexts(ReadContentFile(file), file);
}
