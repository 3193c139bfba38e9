/*
 * Chooses a list by milestone level and an entry by kind, and falls back to the bare name when
 * that list is too short.
 */
#include "core/CatDexData.h"

#include "platform/Random.h"

std::string CatDexData::GetMilestoneText(CatType cat, const std::string& catName, int milestone) const {
  const std::vector<std::string>* list = &milestone4;
  if (milestone == 0) list = &milestone1;
  else if (milestone == 1) list = &milestone2;
  else if (milestone == 2 || milestone == 3) list = &milestone3;
  const int type = static_cast<int>(cat);
  if (type > 4) {
    const auto position = static_cast<std::size_t>(type - 2);
    if (position < list->size()) return (*list)[position];
    return catName;  // content without the entry: the name alone rather than nothing
  }
  // Drawn afresh at each call, so the same cat and milestone can give different texts.
  const auto position = static_cast<std::size_t>(engine::Random::Range(0, 2));
  if (position < list->size()) return catName + (*list)[position];
  return catName;
}
