#include "content/OnboardingTexts.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"

namespace {

using engine::AssetError;
using nlohmann::json;

struct Field {
  const char* key;
  std::string AwayCardTexts::* text;
  std::vector<const char*> slots;  // what the pattern must hold
};

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"title", &AwayCardTexts::title, {}},
      {"awayFor", &AwayCardTexts::awayFor, {"{time}"}},
      {"oneMinute", &AwayCardTexts::oneMinute, {}},
      {"minutes", &AwayCardTexts::minutes, {"{n}"}},
      {"oneHour", &AwayCardTexts::oneHour, {}},
      {"hours", &AwayCardTexts::hours, {"{n}"}},
      {"oneDay", &AwayCardTexts::oneDay, {}},
      {"days", &AwayCardTexts::days, {"{n}"}},
      {"catLine", &AwayCardTexts::catLine, {"{name}", "{changes}"}},
      {"fullness", &AwayCardTexts::fullness, {"{change}"}},
      {"relationship", &AwayCardTexts::relationship, {"{change}"}},
      {"entertainment", &AwayCardTexts::entertainment, {"{change}"}},
      {"catUnchanged", &AwayCardTexts::catUnchanged, {"{name}"}},
      {"dismiss", &AwayCardTexts::dismiss, {}},
  };
  return fields;
}

}  // namespace

AwayCardTexts ParseAwayCardTexts(const std::string& jsonText, const std::string& file) {
  json j = json::parse(jsonText, nullptr, false);
  if (j.is_discarded()) throw AssetError(file + ": not valid JSON");
  if (!j.is_object()) throw AssetError(file + ": expected an object at the top");
  if (!j.contains("awayCard") || !j.at("awayCard").is_object())
    throw AssetError(file + ": \"awayCard\" must hold the card's texts");
  const json& card = j.at("awayCard");
  AwayCardTexts texts;
  for (const Field& field : Fields()) {
    const std::string where = file + ": \"awayCard\"." + field.key;
    if (!card.contains(field.key) || !card.at(field.key).is_string()) throw AssetError(where + " must be a text");
    std::string text = card.at(field.key).get<std::string>();
    if (text.empty()) throw AssetError(where + " is empty");
    for (const char* slot : field.slots)
      if (text.find(slot) == std::string::npos) throw AssetError(where + " must hold " + slot);
    texts.*field.text = std::move(text);
  }
  return texts;
}

