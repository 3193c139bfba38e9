/*
 * Reads the menu labels from JSON, each of them required, and checks that the countdown has its
 * placeholder.
 */
#include "content/MenuTexts.h"

#include "content/ContentFields.h"

MenuTexts ParseMenuTexts(const std::string& jsonText, const std::string& file) {
  const nlohmann::json j = ParseContentObject(jsonText, file);
  const ContentFields fields(j, file);
  MenuTexts t;
  t.play = fields.FilledText("play");
  t.continueGame = fields.FilledText("continue");
  t.mainMenu = fields.FilledText("mainMenu");
  t.discoverCountdown = fields.FilledText("discoverCountdown");
  // "Ready in {seconds}" passes; without the placeholder the number would have nowhere to go.
  if (t.discoverCountdown.find("{seconds}") == std::string::npos)
    fields.Fail("discoverCountdown", "must say where the seconds go ({seconds})");
  return t;
}
