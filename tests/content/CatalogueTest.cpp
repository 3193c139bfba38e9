// The authored catalogue as the game reads it at start-up: a broken entry is named, with its
// file, as broken content; it never aborts the start or reaches the rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/Catalogue.h"
#include "platform/render/Sprite.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The game's own content folder, seen from the source tree the tests come from.
std::string SourceContentDir() { return std::string(CATFOSTER_TEST_DATA_DIR) + "/../../content"; }

// One row of the table: the value put at `entry` in an otherwise unchanged game catalogue, and the
// text the error must contain.
struct BrokenEntry {
  std::string name;
  json::json_pointer entry;
  json value;
  std::string namedInError;
};

// Serves both the table's TEST_P and the plain TEST_F cases; GetParam() may be called only from
// the former.
class BrokenCatalogueTest : public ::testing::TestWithParam<BrokenEntry> {
 protected:
  TempDir dir;
  // A content folder with the game's pictures, sounds and animations, and this catalogue.
  std::string ContentWith(const json& catalogue) {
    // Each folder but data is linked, not copied. The target is made canonical because a relative
    // link would be resolved from the temporary folder and point nowhere.
    for (const auto& entry : fs::directory_iterator(SourceContentDir()))
      if (entry.is_directory() && entry.path().filename() != "data")
        fs::create_directory_symlink(fs::canonical(entry.path()), dir.File(entry.path().filename().string()));
    // A real folder, not a link, so that writing the changed catalogue can never reach the game's
    // own file.
    fs::create_directory(dir.File("data"));
    std::ofstream(dir.File("data/catalogue.json")) << catalogue.dump(2);
    return dir.path();
  }
  // Parsed anew on each call, so a test may change its copy freely.
  static json GameCatalogue() {
    std::ifstream in(SourceContentDir() + "/data/catalogue.json");
    return json::parse(in);
  }
};

}  // namespace

TEST_F(BrokenCatalogueTest, TheGameCatalogueLoads) {
  const Catalogue c = LoadCatalogue(ContentWith(GameCatalogue()));
  EXPECT_EQ(c.catData->numUniqueCatTypes, 6);
  EXPECT_EQ(c.catData->catTemplates.size(), static_cast<std::size_t>(kCatTypeCount));
}

// The starter cat is named by its kind; its name and traits are its entry among the unique cats.
TEST_F(BrokenCatalogueTest, TheStarterCatTakesItsNameAndTraitsFromItsUniqueEntry) {
  json catalogue = GameCatalogue();
  // Replaces the whole entry and gives no name or traits, so those checked below can only come
  // from elsewhere in the catalogue.
  catalogue["starterCat"] = {{"kind", "komiCat"}, {"relationship", 5}, {"fullness", 60}, {"entertainment", 70}};
  const Catalogue c = LoadCatalogue(ContentWith(catalogue));
  const StarterCat& starter = c.catData->starterCat;
  EXPECT_EQ(starter.kind, CatType::komiCat);
  EXPECT_EQ(starter.name, "Komi");
  EXPECT_EQ(starter.firstTrait, Trait::Sensitive);
  EXPECT_EQ(starter.secondTrait, Trait::Shy);
  EXPECT_EQ(starter.relationship, 5);
  EXPECT_EQ(starter.fullness, 60);
  EXPECT_EQ(starter.entertainment, 70);
}

TEST_P(BrokenCatalogueTest, IsNamedAsBrokenContent) {
  json catalogue = GameCatalogue();
  // Indexing by a JSON pointer overwrites just that one place and leaves the rest valid, so the
  // error can only be about this value.
  catalogue[GetParam().entry] = GetParam().value;
  const std::string content = ContentWith(catalogue);
  // Caught by hand rather than with EXPECT_THROW because the message is checked too. An exception
  // of another type is not caught here and fails the test.
  try {
    LoadCatalogue(content);
    ADD_FAILURE() << "loaded";
  } catch (const engine::AssetError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("catalogue.json"), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().namedInError), std::string::npos) << what;
  }
}

// The large numbers are chosen for what a careless conversion would do: 4294967296 is 2^32 and
// would become 0 in a 32-bit int, 1e12 is also past an int, and 1e300 is far beyond the largest
// float. The nullptr row leaves the starterCat key in place with a JSON null.
INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenCatalogueTest,
    ::testing::Values(
        BrokenEntry{"NegativeUniqueKinds", json::json_pointer("/numUniqueCatTypes"), -1, "numUniqueCatTypes"},
        BrokenEntry{"NegativeUniqueTraits", json::json_pointer("/numUniqueCatTraits"), -3, "numUniqueCatTraits"},
        BrokenEntry{"MoreUniqueKindsThanKinds", json::json_pointer("/numUniqueCatTypes"), 40, "numUniqueCatTypes"},
        BrokenEntry{"EveryTraitUnique", json::json_pointer("/numUniqueCatTraits"), kTraitCount, "numUniqueCatTraits"},
        BrokenEntry{"CountPastInt", json::json_pointer("/numUniqueCatTypes"), 1e12, "numUniqueCatTypes"},
        BrokenEntry{"NegativeMaximum", json::json_pointer("/relationshipValues/komiCat"), -200, "komiCat"},
        BrokenEntry{"ProcTimePastFloat", json::json_pointer("/catDefaults/hungerProcTime"), 1e300, "hungerProcTime"},
        BrokenEntry{"AmountPastInt", json::json_pointer("/catDefaults/feedAmount"), 4294967296LL, "feedAmount"},
        BrokenEntry{"CatNamesNotAList", json::json_pointer("/catNames"), 7, "catNames"},
        BrokenEntry{"StarterOfAnUnknownKind", json::json_pointer("/starterCat/kind"), "tigerCat", "tigerCat"},
        BrokenEntry{"StarterANormalCat", json::json_pointer("/starterCat/kind"), "normCat2", "normCat2"},
        BrokenEntry{"StarterNegativeFullness", json::json_pointer("/starterCat/fullness"), -5, "fullness"},
        BrokenEntry{"StarterMissing", json::json_pointer("/starterCat"), nullptr, "starterCat"}),
    [](const auto& info) { return info.param.name; });

// 4 << 40 is 4 TiB, so the size has to be refused before the content is loaded into memory. The
// resize hits the temporary copy, and the valid catalogue still stands at its start.
TEST_F(BrokenCatalogueTest, ACatalogueTooLargeForOneIsNotRead) {
  const std::string content = ContentWith(GameCatalogue());
  fs::resize_file(dir.File("data/catalogue.json"), std::uintmax_t{4} << 40);  // sparse: no disk used
  EXPECT_THROW(LoadCatalogue(content), engine::AssetError);
}
