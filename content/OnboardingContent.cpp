/*
 * Loads the away card's texts and its three pictures from the content folder; the texts are parsed
 * first, so a broken JSON file ends the load before a picture is read.
 */
#include "content/OnboardingContent.h"

#include "content/BoardTexts.h"
#include "content/OnboardingTexts.h"

OnboardingContent OnboardingContent::Load(const std::string& contentDir) {
  OnboardingContent c;
  const std::string textsFile = contentDir + "/data/onboarding.json";
  c.awayCard = ParseAwayCardTexts(ReadContentFile(textsFile), textsFile);
  auto ui = [&](const std::string& name) { return engine::Sprite::Load(contentDir + "/art/ui/" + name + ".svg"); };
  c.hintPaw = ui("hint_paw");
  c.hintRing = ui("hint_ring");
  c.cardAway = ui("card_away");
  return c;
}
