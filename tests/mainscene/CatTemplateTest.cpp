// The authored cat templates: what every kind of cat brings into the main scene.
#include <gtest/gtest.h>

#include "core/CatAI.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include <filesystem>
#include <fstream>

#include "tests/support/MainSceneFixture.h"

namespace {
class CatTemplateTest : public MainSceneFixture {};
}  // namespace

TEST_F(CatTemplateTest, EveryKindIsACompleteCatThatATapOnItsBodyFinds) {
  GameManager& gm = StartMainScene();
  const CatData& data = *gm.catData;
  gm.maxActiveCats = kCatTypeCount + 1;
  for (int kind = 0; kind < kCatTypeCount; ++kind) {
    auto type = static_cast<CatType>(kind);
    SCOPED_TRACE(std::string(CatTypeName(type)));
    engine::GameObject& go = engine.Instantiate(data.GetCatTemplate(type), {0, 0, 0});
    EXPECT_EQ(go.components().size(), 1u) << "a cat in storage is its Cat alone";
    data.AddRoamingParts(type, go);
    data.AddRoamingParts(type, go);  // a cat that has them gets no second set
    ASSERT_EQ(go.components().size(), 5u);
    // The parts made later stand where a cat made whole has them, in the object and in the
    // engine's order: sprite, animator, Cat, body, behaviour.
    const auto& parts = go.components();
    EXPECT_TRUE(dynamic_cast<engine::SpriteRenderer*>(parts[0].get()) && dynamic_cast<engine::Animator*>(parts[1].get()) &&
                dynamic_cast<Cat*>(parts[2].get()) && dynamic_cast<engine::BoxCollider2D*>(parts[3].get()) &&
                dynamic_cast<CatAI*>(parts[4].get()));
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_LT(parts[i - 1]->Sequence(), parts[i]->Sequence());
    auto* cat = go.GetComponent<Cat>();
    auto* ai = go.GetComponent<CatAI>();
    auto* animator = go.GetComponent<engine::Animator>();
    ASSERT_TRUE(cat && ai && animator && go.GetComponent<engine::SpriteRenderer>());
    EXPECT_EQ(ai->mCat.get(), cat);
    EXPECT_EQ(ai->mAnimator.get(), animator);
    EXPECT_EQ(cat->GetCatType(), type);
    for (const char* p : {"IsMoving", "IsPose1", "IsPose2", "IsLoafing", "IsSelected", "IsAngry", "IsHappy", "Win", "Lose"})
      EXPECT_TRUE(animator->controller->HasParameter(p)) << p;
    if (data.IsUniqueCatType(type)) {
      // A unique cat's template carries its fixed traits, at least one of them unique.
      int firstUnique = kTraitCount - data.numUniqueCatTraits;
      EXPECT_TRUE(static_cast<int>(cat->GetFirstTrait()) >= firstUnique ||
                  static_cast<int>(cat->GetSecondTrait()) >= firstUnique || type == CatType::loafCat);
      ASSERT_TRUE(data.GetUniqueCatName(type).has_value());
      EXPECT_FALSE(data.GetUniqueCatName(type)->empty());
    } else {
      EXPECT_FALSE(data.GetUniqueCatName(type).has_value());
    }
    engine.Destroy(go);
    backend.RunFrames(engine, 1);
  }
  // A roaming cat is found by a point ray cast at its body, and not beside it.
  engine::GameObject& loaf = *gm.cats[0];
  loaf.transform().SetPosition({2, -1, 0});
  backend.RunFrames(engine, 2);
  auto hit = engine::Physics2D::Raycast({2, -0.4f}, {0, 0}, 0);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), &loaf);
  auto beside = engine::Physics2D::Raycast({4, -0.4f}, {0, 0}, 0);
  EXPECT_TRUE(!beside || !beside.gameObject()->GetComponent<Cat>()) << "beside the cat lies only the room";
}

TEST_F(CatTemplateTest, CatalogueLookups) {
  GameManager& gm = StartMainScene();
  const CatData& data = *gm.catData;
  EXPECT_GE(data.catNames.size(), 20u);
  for (int i = 0; i < 500; ++i) {
    int trait = static_cast<int>(data.GetRandomTrait());
    ASSERT_GE(trait, 0);
    ASSERT_LE(trait, static_cast<int>(Trait::Dutiful)) << "unique traits are never drawn";
  }
  EXPECT_EQ(&data.GetRelationshipImages(), &data.GetRelationshipImages());
  EXPECT_EQ(data.GetRelationshipImages().size(), 5u);
  EXPECT_EQ(*data.GetUniqueCatName(CatType::frogCat), data.uniqueCatNames[0]);
  EXPECT_EQ(*data.GetUniqueCatName(CatType::witchCat), data.uniqueCatNames[5]);
  EXPECT_EQ(*data.GetUniqueCatName(CatType::loafCat), "Loaf");
  // Widening the unique range shifts the names: the fifth normal cat takes position 0.
  CatData wider = data;
  wider.numUniqueCatTypes = 7;
  wider.uniqueCatNames.insert(wider.uniqueCatNames.begin(), "Extra");
  EXPECT_TRUE(wider.IsUniqueCatType(CatType::normCat5));
  EXPECT_EQ(*wider.GetUniqueCatName(CatType::normCat5), "Extra");
  EXPECT_FALSE(wider.IsUniqueCatType(CatType::normCat4));
}

TEST(ContentLoadingTest, AMissingOrBrokenFileIsNamed) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("data"));
  auto expectError = [&](const std::string& naming) {
    try {
      GameContent::Load(dir.path());
      ADD_FAILURE() << "loaded without " << naming;
    } catch (const engine::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(naming), std::string::npos) << e.what();
    }
  };
  expectError(dir.File("data/catalogue.json"));
  std::ofstream(dir.File("data/catalogue.json")) << "{ not json";
  expectError("catalogue.json");
  // The real catalogue, but none of the pictures it names.
  std::filesystem::copy_file(ContentDir() + "/data/catalogue.json", dir.File("data/catalogue.json"),
                             std::filesystem::copy_options::overwrite_existing);
  expectError(dir.File("art/relationship/relationship_0.svg"));
}
