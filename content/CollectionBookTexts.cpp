/*
 * Parses the collection book's JSON into single texts and two lists indexed by CatType. The kinds
 * object is gone through twice, first for entries that fit no kind, then for kinds without an
 * entry. Only the second pass fills the lists, in the order of kCatTypeNames.
 */
#include "content/CollectionBookTexts.h"

#include "content/ContentFields.h"
#include "core/CatType.h"

CollectionBookTexts ParseCollectionBookTexts(const std::string& jsonText, const std::string& file) {
  const nlohmann::json j = ParseContentObject(jsonText, file);
  const ContentFields fields(j, file);
  // Every text has something in it and holds each placeholder the book fills in.
  CollectionBookTexts t;
  t.title = fields.FilledText("title");
  t.openButton = fields.FilledText("openButton");
  t.foundCount = fields.Pattern("foundCount", {"{found}", "{total}"});
  t.fostered = fields.Pattern("fostered", {"{n}"});
  t.rehomed = fields.Pattern("rehomed", {"{n}"});

  const nlohmann::json& kinds = fields.Object("kinds", "must map each kind of cat to its hint");
  for (const auto& [name, entry] : kinds.items()) {
    bool known = false;
    for (auto kindName : kCatTypeNames) known = known || kindName == name;
    if (!known) fields.Fail("kinds", "names no kind of cat \"" + name + "\"");
    if (!entry.is_object()) fields.Fail("the entry of " + name + " must be an object");
  }
  for (auto kindName : kCatTypeNames) {
    std::string key(kindName);
    if (!kinds.contains(key)) fields.Fail("kinds", "has no entry for " + key);
    // The kind's name joins the file name, so an error tells which entry is wrong.
    const ContentFields entry(kinds.at(key), file + ": " + key);
    t.hints.push_back(entry.FilledText("hint"));
    // A missing name becomes an empty string, which keeps kindNames in step with hints; a name
    // that is given must not be empty.
    t.kindNames.push_back(entry.Has("name") ? entry.FilledText("name") : std::string());
  }
  return t;
}
