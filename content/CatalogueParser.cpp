/*
 * Turns the catalogue's JSON text into a checked Catalogue. The order of reading matters: the
 * count of unique kinds decides which kinds uniqueCats may list, and the starter cat takes its
 * name and traits from what uniqueCats gave. CatalogueReader converts single values and throws
 * AssetError on a bad one. Errors raised by the JSON library itself are caught at the end and
 * reported in the same form.
 */
#include "content/CatalogueParser.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using engine::AssetError;
using nlohmann::json;

// Reads typed values for one file. The getters do not test for a missing key: at() throws a json
// exception, which ParseCatalogue turns into an AssetError.
class CatalogueReader {
 public:
  explicit CatalogueReader(const std::string& file) : file_(file) {}

  [[noreturn]] void Fail(const std::string& why) const { throw AssetError(file_ + ": " + why); }

  // An integer entry within [min, max]. Read through int64 so that no value narrows silently.
  int Int(const json& parent, const char* key, std::int64_t min = std::numeric_limits<int>::min(),
          std::int64_t max = std::numeric_limits<int>::max()) const {
    const json& value = parent.at(key);
    if (!value.is_number_integer()) Fail(std::string(key) + " should be a whole number");
    // Whole numbers past int64's range come as unsigned: those are above any bound here.
    const bool huge = value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    // When huge is set, max only stands in, as the value may not fit int64: 9223372036854775808
    // would turn negative and be reported as below the minimum.
    const std::int64_t number = huge ? max : value.get<std::int64_t>();
    if (huge || number > max) Fail(std::string(key) + " is " + value.dump() + ", above " + std::to_string(max));
    if (number < min) Fail(std::string(key) + " is " + value.dump() + ", below " + std::to_string(min));
    return static_cast<int>(number);
  }

  // A finite number that fits a float.
  float Float(const json& parent, const char* key) const {
    const json& value = parent.at(key);
    if (!value.is_number()) Fail(std::string(key) + " should be a number");
    // Checked as a double before the cast, since 1e39 is a fine double but lies past the largest
    // float, about 3.4e38.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
      Fail(std::string(key) + " is " + value.dump() + ", too large");
    return static_cast<float>(number);
  }

  std::string String(const json& parent, const char* key) const {
    const json& value = parent.at(key);
    if (!value.is_string()) Fail(std::string(key) + " should be text");
    return value.get<std::string>();
  }

  // Gives the position of an exact, case-sensitive match. Callers cast it to CatType or Trait, so
  // the name tables must stay in the order of those enums.
  template <std::size_t N>
  int IndexOf(const std::array<std::string_view, N>& names, const std::string& name) const {
    for (std::size_t i = 0; i < N; ++i)
      if (names[i] == name) return static_cast<int>(i);
    Fail("unknown name \"" + name + "\"");
  }

 private:
  // A reference to the caller's string, so the reader must not outlive it.
  const std::string& file_;
};

}  // namespace

Catalogue ParseCatalogue(std::string_view text, const std::string& file) {
  const CatalogueReader read(file);
  // The last argument turns parse exceptions off; bad syntax gives a discarded value instead.
  const json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) read.Fail("not valid JSON");
  if (!j.is_object()) read.Fail("not a JSON object");
  Catalogue c;
  try {
    auto data = std::make_shared<CatData>();
    // At least one kind and one trait must be left for the random draws.
    data->numUniqueCatTypes = read.Int(j, "numUniqueCatTypes", 0, kCatTypeCount - 1);
    data->numUniqueCatTraits = read.Int(j, "numUniqueCatTraits", 0, kTraitCount - 1);
    // Kinds the file does not list keep a maximum of 100.
    data->relationshipValues.assign(kCatTypeCount, 100);
    const json& maxima = j.at("relationshipValues");
    if (!maxima.is_object()) read.Fail("relationshipValues should map cat kinds to maxima");
    for (auto& [kind, max] : maxima.items()) {
      const auto at = static_cast<std::size_t>(read.IndexOf(kCatTypeNames, kind));
      data->relationshipValues[at] = read.Int(maxima, kind.c_str(), 0);
    }
    const json& names = j.at("catNames");
    if (!names.is_array()) read.Fail("catNames should be a list of names");
    for (const json& name : names) {
      if (!name.is_string()) read.Fail("catNames holds " + name.dump() + ", not a name");
      data->catNames.push_back(name.get<std::string>());
    }
    if (data->catNames.empty()) read.Fail("catNames is empty");

    // One slot per unique kind, filled by position below, so the file may list the cats in any
    // order.
    data->uniqueCatNames.assign(static_cast<std::size_t>(data->numUniqueCatTypes), "");
    const json& uniqueCats = j.at("uniqueCats");
    if (!uniqueCats.is_array()) read.Fail("uniqueCats should be a list");
    for (const json& u : uniqueCats) {
      if (!u.is_object()) read.Fail("uniqueCats holds " + u.dump() + ", not a cat");
      const std::string kindName = read.String(u, "kind");
      const int kind = read.IndexOf(kCatTypeNames, kindName);
      // The unique kinds are the last ones of CatType. With 10 kinds, 3 of them unique, kind 7
      // gets position 0 and kind 9 position 2, while kind 6 gives -1 and is refused.
      const int position = kind - (kCatTypeCount - data->numUniqueCatTypes);
      if (position < 0) read.Fail(kindName + " is not a unique cat");
      data->uniqueCatNames[static_cast<std::size_t>(position)] = read.String(u, "name");
      // A kind listed twice keeps the name and traits of its later entry.
      c.fixedTraits[static_cast<std::size_t>(kind)] =
          std::make_pair(static_cast<Trait>(read.IndexOf(kTraitNames, read.String(u, "firstTrait"))),
                         static_cast<Trait>(read.IndexOf(kTraitNames, read.String(u, "secondTrait"))));
    }

    // The starter cat is one of the unique cats: its name and traits are the ones listed there.
    const json& starter = j.at("starterCat");
    if (!starter.is_object()) read.Fail("starterCat should be a cat");
    const std::string starterKind = read.String(starter, "kind");
    StarterCat& s = data->starterCat;
    s.kind = static_cast<CatType>(read.IndexOf(kCatTypeNames, starterKind));
    const auto& starterTraits = c.fixedTraits[static_cast<std::size_t>(s.kind)];
    // Only kinds listed in uniqueCats have traits here, so this test must come before the
    // dereferences below.
    if (!data->IsUniqueCatType(s.kind) || !starterTraits) read.Fail("the starter cat " + starterKind + " is not listed in uniqueCats");
    s.name = *data->GetUniqueCatName(s.kind);
    s.firstTrait = starterTraits->first;
    s.secondTrait = starterTraits->second;
    s.relationship = read.Int(starter, "relationship", 0);
    s.fullness = read.Int(starter, "fullness", 0);
    s.entertainment = read.Int(starter, "entertainment", 0);

    // All seven defaults are required: a missing one throws rather than leaving the value set in
    // CatTemplateValues.
    const json& d = j.at("catDefaults");
    c.catDefaults.hungerProcTime = read.Float(d, "hungerProcTime");
    c.catDefaults.entertainmentProcTime = read.Float(d, "entertainmentProcTime");
    c.catDefaults.relationshipDecreaseAmount = read.Int(d, "relationshipDecreaseAmount");
    c.catDefaults.relationshipIncreaseAmount = read.Int(d, "relationshipIncreaseAmount");
    c.catDefaults.feedAmount = read.Int(d, "feedAmount");
    c.catDefaults.entertainAmount = read.Int(d, "entertainAmount");
    c.catDefaults.walkSpeed = read.Float(d, "walkSpeed");

    auto area = std::make_shared<SpawnArea>();
    const json& a = j.at("spawnArea");
    area->xMinSpawn = read.Float(a, "xMinSpawn");
    area->xMaxSpawn = read.Float(a, "xMaxSpawn");
    area->yMinSpawn = read.Float(a, "yMinSpawn");
    area->yMaxSpawn = read.Float(a, "yMaxSpawn");
    c.catData = data;
    c.spawnArea = area;
  } catch (const json::exception& e) {
    // Missing keys end up here, as do parents such as catDefaults or spawnArea that are not
    // objects, since at() throws for both.
    read.Fail(e.what());
  }
  return c;
}
