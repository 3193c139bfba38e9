// Stored cats all wait on one parking spot. They take no part in physics there, come back
// into it when they roam again, and a roster of many thousands loads and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CatAI.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatStorageHandler.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/VirtualList.h"
#include "tests/support/BoardsFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A moving trigger that counts the cats it touches.
class CatProbe : public engine::Behaviour<CatProbe> {
 public:
  std::vector<std::string> touched;
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    if (other.gameObject().GetComponent<Cat>()) touched.push_back(other.gameObject().GetComponent<Cat>()->GetName());
  }
};

class StoredCatsTest : public BoardsFixture {
 protected:
  // The storage list's card for the cat at `index`, scrolled until its button can be tapped.
  engine::GameObject& StorageCard(int index) {
    engine::ui::VirtualList& cards =
        *Window(sceneobject::kStorageList)->GetComponent<CatStorageHandler>()->containerParentObject;
    auto tappable = [&] {
      engine::GameObject* card = cards.CardAt(index);
      engine::GameObject* button = card ? Descendant(*card, "StorageButton") : nullptr;
      engine::GameObject* hit = button ? engine::ui::EventSystem::current()->RaycastAt(ScreenPoint(*button)) : nullptr;
      for (; hit; hit = hit->transform().parent())
        if (hit == button) return true;
      return false;
    };
    for (int drags = 0; !tappable() && drags < 10; ++drags) {
      engine::Vector2 middle = ScreenPoint(*Descendant(*Window(sceneobject::kStorageList), "Cards"));
      backend.DragScreen(middle, middle + engine::Vector2{0, 200}, 8);
      backend.RunFrames(engine, 12);
    }
    return *cards.CardAt(index);
  }
  // Writes a save of `cats` cats, the first `roaming` of them roaming, as an earlier run would.
  static bool WriteRoster(int cats, int roaming) {
    std::vector<std::string> names;
    std::vector<int> types, first, second, rel, full, fun;
    std::vector<bool> active;
    for (int i = 0; i < cats; ++i) {
      names.push_back("Cat " + std::to_string(i));
      types.push_back(i % kCatTypeCount);
      first.push_back(i % 4);
      second.push_back((i + 1) % 4);
      rel.push_back(50);
      full.push_back(90);
      fun.push_back(90);
      active.push_back(i < roaming);
    }
    return SaveSystem::SavePlayerData(cats, names, types, first, second, rel, full, fun, active, cats, 1, 0, {}, {},
                                      {}, {}, {5, 6}, engine::Clock::Now());
  }

  CatProbe& AddProbe(Vector2 at) {
    GameObject& go = engine.CreateGameObject("Probe");
    go.transform().SetPosition({at.x, at.y, 0});
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.size = {2, 2};
    box.isTrigger = true;
    go.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    return go.AddComponent<CatProbe>();
  }

  static std::string CatHitAt(Vector2 point) {
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(point, {0, 0}, 0, engine::Physics2D::AllLayers);
    Cat* cat = hit ? hit.gameObject()->GetComponent<Cat>() : nullptr;
    return cat ? cat->GetName() : "none";
  }
  // Where a tap lands on the cat: its body stands on its feet.
  static Vector2 BodyOf(const GameObject& catGO) {
    Vector3 p = catGO.transform().position();
    return {p.x, p.y + 0.65f};
  }
};

}  // namespace

TEST_F(StoredCatsTest, AStoredCatTakesNoContactsAndComesBackWhenItRoamsAgain) {
  ASSERT_TRUE(WriteRoster(4, 3));  // Cat 0 to Cat 2 roam, Cat 3 waits in storage
  GameManager& gm = StartMainScene();
  const Vector2 parking = gm.hidePos;
  CatProbe& probe = AddProbe({parking.x, parking.y + 0.65f});
  backend.RunFrames(engine, 10);
  EXPECT_EQ(CatHitAt({parking.x, parking.y + 0.65f}), "none") << "a ray at the parking spot hits a stored cat";
  EXPECT_TRUE(probe.touched.empty()) << "first contact: " << probe.touched.front();

  // A roaming cat the player stores leaves physics on arrival at the parking spot.
  GameObject& roaming = *gm.cats[0];
  ASSERT_EQ(CatHitAt(BodyOf(roaming)), "Cat 0");
  Open(sceneobject::kStorageList);
  Tap(StorageCard(0), "StorageButton");
  ASSERT_FALSE(CatAt(0).IsCatActive());
  backend.RunFrames(engine, 10);
  EXPECT_TRUE(probe.touched.empty()) << "first contact: " << probe.touched.front();
  EXPECT_EQ(CatHitAt({parking.x, parking.y + 0.65f}), "none");

  // A stored cat the player takes out is at once tappable where it now stands, and touches.
  Tap(StorageCard(3), "StorageButton");
  ASSERT_TRUE(CatAt(3).IsCatActive());
  const Vector2 body = BodyOf(*gm.cats[3]);
  EXPECT_NE(body.x, parking.x);
  EXPECT_EQ(CatHitAt(body), "Cat 3");
  probe.gameObject().transform().SetPosition({body.x, body.y, 0});
  backend.RunFrames(engine, 3);
  EXPECT_EQ(std::count(probe.touched.begin(), probe.touched.end(), "Cat 3"), 1);
}

TEST_F(StoredCatsTest, AStoredCatSkipsItsTicksYetHearsItsStatsAndWakesWhenItRoamsAgain) {
  ASSERT_TRUE(WriteRoster(4, 3));  // Cat 3 starts in storage
  StartMainScene();
  auto ai = [&](int i) -> CatAI& { return *CatAt(i).gameObject().GetComponent<CatAI>(); };
  auto resting = [&](int i) { return CatAt(i).resting() && ai(i).resting(); };
  // A cat loaded into storage rests, and its behaviour is made only when it first roams.
  EXPECT_TRUE(CatAt(3).resting()) << "a cat loaded into storage";
  EXPECT_EQ(CatAt(3).gameObject().GetComponent<CatAI>(), nullptr) << "a cat loaded into storage";
  EXPECT_FALSE(CatAt(0).resting() || ai(0).resting()) << "a roaming cat";

  Open(sceneobject::kStorageList);
  Tap(StorageCard(0), "StorageButton");
  ASSERT_FALSE(CatAt(0).IsCatActive());
  EXPECT_TRUE(resting(0)) << "a cat the player stores";
  // Its behaviour keeps listening while it rests: a fall of the relationship still shows.
  CatAt(0).ModifyRelationship(0);  // the behaviour learns where the relationship stands
  ASSERT_FALSE(ai(0).isAngry);
  CatAt(0).ModifyRelationship(-10);
  EXPECT_TRUE(ai(0).isAngry);
  const int fullness = CatAt(0).Fullness();
  CatAt(0).hungerProcTime = 0.1f;
  backend.RunSeconds(engine, 1);
  EXPECT_EQ(CatAt(0).Fullness(), fullness) << "a stored cat does not grow hungry";

  // Taken out, it ticks again: hungry over time, and its state machine runs.
  Tap(StorageCard(3), "StorageButton");
  ASSERT_TRUE(CatAt(3).IsCatActive());
  EXPECT_FALSE(CatAt(3).resting() || ai(3).resting());
  CatAt(3).hungerProcTime = 0.1f;
  ai(3).isAngry = ai(3).isSelected = ai(3).isHappy = false;
  const float timer = ai(3).stateTimer;
  const Vector3 place = CatAt(3).gameObject().transform().position();
  backend.RunSeconds(engine, 1);
  EXPECT_LT(CatAt(3).Fullness(), 90);
  EXPECT_TRUE(ai(3).stateTimer != timer || CatAt(3).gameObject().transform().position() != place)
      << "the roaming cat's behaviour does not run";
}

TEST_F(StoredCatsTest, ALargeRosterLoadsPlaysAndSavesWhole) {
  constexpr int kCats = 20'000;
  ASSERT_TRUE(WriteRoster(kCats, 3));
  GameManager& gm = StartMainScene();
  ASSERT_EQ(gm.cats.size(), static_cast<std::size_t>(kCats));
  EXPECT_EQ(gm.currentActiveCats, 3);
  // Only the roaming cats are in the physics world; the stored thousands are not.
  EXPECT_LT(engine::Physics2D::World(engine).BodyCount(), 10u);

  CatAt(0).hungerProcTime = 0.5f;  // so that its frame ticks show within the seconds played
  const int fullnessBefore = CatAt(0).Fullness();
  backend.RunSeconds(engine, 2);
  EXPECT_LT(CatAt(0).Fullness(), fullnessBefore) << "a roaming cat grows hungry while the game plays";
  EXPECT_EQ(CatAt(kCats - 1).Fullness(), 90) << "a stored cat waits unchanged";

  engine.SendApplicationQuit();
  std::optional<PlayerData> saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->numCats, kCats);
  EXPECT_EQ(saved->names.back(), "Cat " + std::to_string(kCats - 1));
}
