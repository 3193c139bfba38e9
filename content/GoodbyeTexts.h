#pragma once
#include <string>

// What the confirmations and goodbyes say ("goodbyes.json"): the question before a cat is
// rehomed, its answers, the goodbye card, why a special cat's Rehome button is off, where a
// fostered cat went when the room was full, and the rehome board's hints. In the question
// and the goodbye's title "{cat}" stands for the cat's name and "{owner}" for the owner's.
struct GoodbyeTexts {
  std::string confirmRehome;
  std::string yes;
  std::string no;
  std::string goodbyeTitle;
  std::string goodbyeDismiss;
  std::string specialStays;
  std::string wentToStorage;
  std::string pickOwnerHint;  // the board shows a cat
  std::string noCatHint;      // the board shows none (before an offer, after a rehoming)
};

// Every text present and with something in it; the question and the title name both the
// cat and the owner. Throws engine::AssetError naming the file and what is wrong.
GoodbyeTexts ParseGoodbyeTexts(const std::string& jsonText, const std::string& file);
