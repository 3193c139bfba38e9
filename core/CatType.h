#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The kinds of cat. The values are written into the save file and index the catalogue's
// lists, so they never change. The last few (see CatData::numUniqueCatTypes) are unique cats.
enum class CatType : std::int32_t {
  normCat1 = 0,
  normCat2 = 1,
  normCat3 = 2,
  normCat4 = 3,
  normCat5 = 4,
  frogCat = 5,
  komiCat = 6,
  loafCat = 7,
  momoCat = 8,
  skyCat = 9,
  witchCat = 10,
};

// The number of CatType values, counted from the enumeration.
inline constexpr int kCatTypeCount = static_cast<int>(CatType::witchCat) + 1;

inline constexpr std::array<std::string_view, kCatTypeCount> kCatTypeNames = {
    "normCat1", "normCat2", "normCat3", "normCat4", "normCat5", "frogCat",
    "komiCat",  "loafCat",  "momoCat",  "skyCat",   "witchCat"};

inline constexpr bool IsValidCatType(std::int64_t value) { return value >= 0 && value < kCatTypeCount; }
inline constexpr std::string_view CatTypeName(CatType t) { return kCatTypeNames[static_cast<std::size_t>(t)]; }
