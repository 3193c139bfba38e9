#include "content/CareTexts.h"

#include "content/BoardTexts.h"
#include "content/ContentFields.h"

namespace {

// A stat level no cat's stat reaches is a slip of the pen, not a wish for a bubble for good.
constexpr int kMostThreshold = 1000;

}  // namespace

CareTexts ParseCareTexts(const std::string& jsonText, const std::string& file) {
  const nlohmann::json j = ParseContentObject(jsonText, file);
  const ContentFields fields(j, file);
  CareTexts t;
  t.thresholds.hungryBelow = fields.WholeNumber("hungryBelow", 0, kMostThreshold);
  t.thresholds.boredBelow = fields.WholeNumber("boredBelow", 0, kMostThreshold);
  const ContentFields names(fields.Object("statNames", "must name fullness, entertainment and relationship"), file);
  t.words.fullness = names.FilledText("fullness");
  t.words.entertainment = names.FilledText("entertainment");
  t.words.relationship = names.FilledText("relationship");
  // A pattern that leaves out one of its places would lose the number or the name.
  t.words.gain = fields.Pattern("gain", {"{amount}", "{stat}"});
  t.words.loss = fields.Pattern("loss", {"{amount}", "{stat}"});
  t.words.separator = fields.Text("separator");
  t.words.storedCat = fields.Pattern("storedCat", {"{name}", "{changes}"});
  t.bondArrow = fields.FilledText("bondArrow");
  return t;
}

CareTexts LoadCareTexts(const std::string& contentDir) {
  const std::string file = contentDir + "/data/care.json";
  return ParseCareTexts(ReadContentFile(file), file);
}
