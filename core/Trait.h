#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Personality traits. Every cat has two; owners ask for one. The name of a value is also the
// text shown to the player. The last few (see CatData::numUniqueCatTraits) are unique traits.
enum class Trait : std::int32_t {
  Social, Loner, Playful, Shy, Loud, Quiet, Grumpy, Adventurous, Calm, Rowdy, Loving,
  Mischievous, Obedient, Curious, Intelligent, Lazy, Swift, Loyal, Clumsy, Graceful, Reserved,
  Affectionate, Gentle, Patient, Alert, Humble, Competitive, Dainty, Strong, Polite, Menace,
  Gremlin, Round, Dutiful, Magical, Sensitive, Capricious, Sweet, Frog, Aristocratic,
  Friendshaped, Trickster,
};

// The number of Trait values, counted from the enumeration.
inline constexpr int kTraitCount = static_cast<int>(Trait::Trickster) + 1;

inline constexpr std::array<std::string_view, kTraitCount> kTraitNames = {
    "Social",       "Loner",    "Playful",     "Shy",    "Loud",      "Quiet",     "Grumpy",
    "Adventurous",  "Calm",     "Rowdy",       "Loving", "Mischievous", "Obedient", "Curious",
    "Intelligent",  "Lazy",     "Swift",       "Loyal",  "Clumsy",    "Graceful",  "Reserved",
    "Affectionate", "Gentle",   "Patient",     "Alert",  "Humble",    "Competitive", "Dainty",
    "Strong",       "Polite",   "Menace",      "Gremlin", "Round",    "Dutiful",   "Magical",
    "Sensitive",    "Capricious", "Sweet",     "Frog",   "Aristocratic", "Friendshaped", "Trickster"};

inline constexpr bool IsValidTrait(std::int64_t value) { return value >= 0 && value < kTraitCount; }
inline constexpr std::string_view TraitName(Trait t) { return kTraitNames[static_cast<std::size_t>(t)]; }
