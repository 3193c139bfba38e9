#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The object at the top of an authored data file (content/data/*.json). Throws
// engine::AssetError "<file>: not valid JSON" or "<file>: expected an object at the top".
nlohmann::json ParseContentObject(const std::string& text, const std::string& file);

// The required fields of one object of an authored data file. A field that is not as the game
// needs it throws engine::AssetError "<where>: <field> <what is wrong>", the field named
// "key", or "parent".key when the object is read as a part of its parent.
class ContentFields {
 public:
  ContentFields(const nlohmann::json& object, std::string where, std::string parent = "");

  bool Has(const char* key) const { return object_.contains(key); }

  // A text; `mustBe` says what the field must be when it is missing or something else.
  std::string Text(const char* key, const char* mustBe = "must be a text") const;
  // A text with something in it.
  std::string FilledText(const char* key) const;
  // A text with something in it that holds each of `places`; the first one missing is
  // refused as "<lacking> <place>".
  std::string Pattern(const char* key, const std::vector<const char*>& places, const char* lacking = "has no") const;
  // A whole number from `least` to `most`.
  int WholeNumber(const char* key, int least, int most) const;
  // A list of texts, and one with at least one text in it.
  std::vector<std::string> TextList(const char* key) const;
  std::vector<std::string> FilledTextList(const char* key) const;
  // An object; `mustBe` says what it must hold when it is missing or something else.
  const nlohmann::json& Object(const char* key, const char* mustBe) const;

  // Refuses the file: "<where>: <why>", or "<where>: <field> <why>".
  [[noreturn]] void Fail(const std::string& why) const;
  [[noreturn]] void Fail(const char* key, const std::string& why) const;

 private:
  std::string Name(const char* key) const;

  const nlohmann::json& object_;
  std::string where_;
  std::string parent_;
};
