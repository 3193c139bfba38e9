// The cards that go at any press (the goodbye card, the "while you were away" card) say so
// to every player: a hint that only says "Tap" leaves a keyboard or controller player
// looking for something to tap. Read from the shipped files, as the game reads them.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "content/BoardTexts.h"
#include "content/Catalogue.h"
#include "content/GoodbyeTexts.h"
#include "content/OnboardingTexts.h"

namespace {

struct Hint {
  const char* card;
  std::string text;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(AnyPressHints, EachCardThatGoesAtAnyPressInvitesATapAndAKey) {
  const std::string goodbyes = ContentDir() + "/data/goodbyes.json";
  const std::string onboarding = ContentDir() + "/data/onboarding.json";
  const Hint hints[] = {
      {"goodbye card", ParseGoodbyeTexts(ReadContentFile(goodbyes), goodbyes).goodbyeDismiss},
      {"away card", ParseAwayCardTexts(ReadContentFile(onboarding), onboarding).dismiss},
  };
  for (const Hint& hint : hints) {
    SCOPED_TRACE(hint.card);
    const std::string text = Lower(hint.text);
    EXPECT_NE(text.find("tap"), std::string::npos) << hint.text;
    EXPECT_NE(text.find("any key"), std::string::npos) << hint.text;
  }
}

}  // namespace
