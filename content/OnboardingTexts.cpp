/*
 * Turns the away card's JSON into an AwayCardTexts by walking a table. Each row ties a JSON key to
 * the member it fills and to the slots its text must contain, so the parser itself is a single
 * loop.
 */
#include "content/OnboardingTexts.h"

#include <vector>

#include "content/ContentFields.h"

namespace {

struct Field {
  const char* key;
  std::string AwayCardTexts::* text;
  std::vector<const char*> slots;  // what the pattern must hold
};

const std::vector<Field>& Fields() {
  // Built once, on the first call. A text added to AwayCardTexts needs a row here, or parsing
  // leaves it as constructed and reports nothing.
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
  const nlohmann::json j = ParseContentObject(jsonText, file);
  const ContentFields card(ContentFields(j, file).Object("awayCard", "must hold the card's texts"), file, "awayCard");
  AwayCardTexts texts;
  // For the row "catLine" this reads card.catLine, requires both {name} and {changes} in it, and
  // stores the text in texts.catLine.
  for (const Field& field : Fields()) texts.*field.text = card.Pattern(field.key, field.slots, "must hold");
  return texts;
}
