/*
 * Reads and checks the fields of authored JSON objects for the content parsers. ParseContentObject
 * yields the top object, a ContentFields wraps it or one of its parts, and a getter returns a
 * value of the right type or ends in Fail, which throws. Stricter getters build on looser ones:
 * Pattern on FilledText on Text.
 */
#include "content/ContentFields.h"

#include <utility>

#include "platform/render/Sprite.h"

using nlohmann::json;

json ParseContentObject(const std::string& text, const std::string& file) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) throw engine::AssetError(file + ": not valid JSON");
  if (!j.is_object()) throw engine::AssetError(file + ": expected an object at the top");
  return j;
}

// Keeps a reference to the object, so the parsed JSON must outlive this reader.
ContentFields::ContentFields(const json& object, std::string where, std::string parent)
    : object_(object), where_(std::move(where)), parent_(std::move(parent)) {}

// For the key "hint" this gives "hint" in quotes, and with the parent "kinds" it gives
// "kinds".hint.
std::string ContentFields::Name(const char* key) const {
  if (parent_.empty()) return "\"" + std::string(key) + "\"";
  return "\"" + parent_ + "\"." + key;
}

void ContentFields::Fail(const std::string& why) const { throw engine::AssetError(where_ + ": " + why); }

void ContentFields::Fail(const char* key, const std::string& why) const { Fail(Name(key) + " " + why); }

std::string ContentFields::Text(const char* key, const char* mustBe) const {
  // contains() goes first because at() would throw the library's own exception for a missing key,
  // not an AssetError.
  if (!object_.contains(key) || !object_.at(key).is_string()) Fail(key, mustBe);
  return object_.at(key).get<std::string>();
}

std::string ContentFields::FilledText(const char* key) const {
  std::string text = Text(key);
  if (text.empty()) Fail(key, "is empty");
  return text;
}

std::string ContentFields::Pattern(const char* key, const std::vector<const char*>& places,
                                   const char* lacking) const {
  std::string text = FilledText(key);
  // A plain substring search: order and repeats of the places do not matter.
  for (const char* place : places)
    if (text.find(place) == std::string::npos) Fail(key, std::string(lacking) + " " + place);
  return text;
}

int ContentFields::WholeNumber(const char* key, int least, int most) const {
  if (!object_.contains(key) || !object_.at(key).is_number_integer()) Fail(key, "must be a whole number");
  // Read wide so that no number narrows into the range on its way in.
  const auto value = object_.at(key).get<long long>();
  // Read straight into a 32-bit int, 4294967296 would become 0 and could pass.
  if (value < least || value > most)
    Fail(key, "must be from " + std::to_string(least) + " to " + std::to_string(most));
  return static_cast<int>(value);
}

std::vector<std::string> ContentFields::TextList(const char* key) const {
  if (!object_.contains(key)) Fail(key, "is missing");
  const json& list = object_.at(key);
  if (!list.is_array()) Fail(key, "must be a list of texts");
  std::vector<std::string> texts;
  // An empty list passes here, and so do empty texts within a list.
  for (const json& entry : list) {
    if (!entry.is_string()) Fail(key, "holds something that is not a text");
    texts.push_back(entry.get<std::string>());
  }
  return texts;
}

std::vector<std::string> ContentFields::FilledTextList(const char* key) const {
  std::vector<std::string> texts = TextList(key);
  if (texts.empty()) Fail(key, "is empty");
  return texts;
}

// The result points into the wrapped JSON and lives only as long as it does.
const json& ContentFields::Object(const char* key, const char* mustBe) const {
  if (!object_.contains(key) || !object_.at(key).is_object()) Fail(key, mustBe);
  return object_.at(key);
}
