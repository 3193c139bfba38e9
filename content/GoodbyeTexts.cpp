/*
 * Turns the goodbye JSON into a GoodbyeTexts, reading one field after another and checking the two
 * texts that must name both the cat and the owner.
 */
#include "content/GoodbyeTexts.h"

#include "content/ContentFields.h"

namespace {

std::string NamingBoth(const ContentFields& fields, const char* key) {
  std::string text = fields.FilledText(key);
  // A plain search, so order and repeats don't matter: "{owner} takes {cat} home" passes, while
  // "Goodbye, {cat}" fails for want of {owner}.
  if (text.find("{cat}") == std::string::npos || text.find("{owner}") == std::string::npos)
    fields.Fail(key, "must name {cat} and {owner}");
  return text;
}

}  // namespace

GoodbyeTexts ParseGoodbyeTexts(const std::string& jsonText, const std::string& file) {
  const nlohmann::json j = ParseContentObject(jsonText, file);
  const ContentFields fields(j, file);
  GoodbyeTexts t;
  t.confirmRehome = NamingBoth(fields, "confirmRehome");
  t.yes = fields.FilledText("yes");
  t.no = fields.FilledText("no");
  t.goodbyeTitle = NamingBoth(fields, "goodbyeTitle");
  t.goodbyeDismiss = fields.FilledText("goodbyeDismiss");
  t.specialStays = fields.FilledText("specialStays");
  t.wentToStorage = fields.FilledText("wentToStorage");
  t.pickOwnerHint = fields.FilledText("pickOwnerHint");
  t.noCatHint = fields.FilledText("noCatHint");
  return t;
}
