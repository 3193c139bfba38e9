// What the room keeps over its roaming cats, a hungry cat's need bubble and the invisible
// rectangle the keyboard focus lands on, is moved only when something moved. These cases
// let a cat stand still long enough for both to settle, then change one thing: the cat
// steps, the camera's view moves under a cat that stands still, the cat moves while its
// bubble is hidden, another cat takes its place in the room. Both must then lie over the
// cat where the camera shows it now.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/SceneObjectNames.h"
#include "mainscene/CatFocusTarget.h"
#include "mainscene/NeedBubbles.h"
#include "platform/physics/Collider2D.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

const engine::Vector3 kOpenFloor{-2, -2, 0};
const engine::Vector3 kFarFloor{3, -1, 0};
constexpr int kHungry = 10;
constexpr int kFed = 100;

engine::Transform& CameraTransform() { return engine::Camera::main()->gameObject().transform(); }

class RoomFollowersTest : public MainScenePlay {
 public:
  // What a case does to the room.
  using MainScenePlay::Frames;
  using MainScenePlay::PlaceCat;
  using MainScenePlay::PressKey;
  using MainScenePlay::Shown;
  using MainScenePlay::Tap;
  Cat& FosterNormalCat(const std::string& name) { return MainScenePlay::FosterNormalCat(name); }

  // A cat that stays where it is put: its wandering is off.
  void HoldStill(Cat& cat) { cat.gameObject().GetComponent<CatAI>()->SetEnabled(false); }

  // The cat's collider box on the canvas, as the camera shows it now.
  engine::Rect BoxOnCanvas(const Cat& cat) {
    const engine::Bounds box = cat.gameObject().GetComponent<engine::Collider2D>()->bounds();
    auto* canvas = engine.FindFirstObjectOfType<engine::ui::Canvas>();
    auto onCanvas = [&](engine::Vector3 world) {
      return canvas->ScreenToCanvasPoint(engine::Camera::main()->WorldToScreenPoint(world).xy());
    };
    const engine::Vector2 low = onCanvas(box.min()), high = onCanvas(box.max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  engine::Rect FocusRectOf(const Cat& cat) {
    for (CatFocusTarget* target : engine.FindObjectsOfType<CatFocusTarget>())
      if (target->cat.get() == &cat) return target->gameObject().GetComponent<engine::ui::RectTransform>()->canvasRect();
    ADD_FAILURE() << cat.GetName() << " has no focus target";
    return {};
  }
  engine::GameObject* BubbleOf(const Cat& cat) { return Shown("NeedBubble " + cat.GetName()); }
  // Fed, the cat's bubble goes; `change` happens while it is away; then the cat hungers again.
  void WhileFed(Cat& cat, const std::function<void()>& change) {
    cat._fullness = kFed;
    Frames(2);
    EXPECT_EQ(BubbleOf(cat), nullptr) << "fed, it asks for nothing";
    change();
    Frames(2);
    cat._fullness = kHungry;
    Frames(1);
  }

 protected:
  // The bubble's lowest puff on the middle of the head, and the focus rectangle on the box.
  void ExpectBothOver(const Cat& cat, const std::string& when) {
    SCOPED_TRACE(when);
    const engine::Rect box = BoxOnCanvas(cat);
    const engine::Rect focus = FocusRectOf(cat);
    EXPECT_NEAR(focus.x, box.x, 0.5f);
    EXPECT_NEAR(focus.y, box.y, 0.5f);
    EXPECT_NEAR(focus.width, box.width, 0.5f);
    EXPECT_NEAR(focus.height, box.height, 0.5f);
    engine::GameObject* bubble = BubbleOf(cat);
    ASSERT_NE(bubble, nullptr) << "a hungry cat shows its bubble";
    const engine::Vector2 tip = engine.FindFirstObjectOfType<NeedBubbles>()->bubbleTip;
    const engine::Rect drawn = bubble->GetComponent<engine::ui::RectTransform>()->canvasRect();
    EXPECT_NEAR(drawn.x + tip.x * drawn.width, box.x + box.width / 2, 0.5f);
    EXPECT_NEAR(drawn.y + tip.y * drawn.height, box.y + box.height, 0.5f);
  }
};

struct FollowCase {
  const char* name;
  // Done to the room after `cat` stood still with its bubble showing; returns the cat both
  // must lie over afterwards.
  std::function<Cat&(RoomFollowersTest&, Cat& cat)> change;
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class RoomFollowersChangeTest : public RoomFollowersTest, public ::testing::WithParamInterface<FollowCase> {};

}  // namespace

TEST_P(RoomFollowersChangeTest, BubbleAndFocusLieOverTheCatAfterwards) {
  StartMainScene();
  Cat& loaf = CatAt(0);
  HoldStill(loaf);
  PlaceCat(loaf, kOpenFloor);
  loaf._fullness = kHungry;
  Frames(30);
  ExpectBothOver(loaf, "standing still");
  Cat& over = GetParam().change(*this, loaf);
  ExpectBothOver(over, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RoomFollowersChangeTest,
    ::testing::Values(
        FollowCase{"TheCatStepsAfterStandingStill",
                   [](RoomFollowersTest& t, Cat& cat) -> Cat& {
                     t.PlaceCat(cat, kOpenFloor + engine::Vector3{0.4f, 0.1f, 0});
                     t.Frames(1);
                     return cat;
                   }},
        FollowCase{"TheCameraPansOverACatStandingStill",
                   [](RoomFollowersTest& t, Cat& cat) -> Cat& {
                     CameraTransform().localPosition.x += 1.5f;
                     t.Frames(1);
                     return cat;
                   }},
        FollowCase{"TheCameraZoomsOnACatStandingStill",
                   [](RoomFollowersTest& t, Cat& cat) -> Cat& {
                     engine::Camera::main()->orthographicSize *= 0.8f;
                     t.Frames(1);
                     return cat;
                   }},
        FollowCase{"TheCatMovesWhileFedThenHungersAgain",
                   [](RoomFollowersTest& t, Cat& cat) -> Cat& {
                     t.WhileFed(cat, [&] { t.PlaceCat(cat, kFarFloor); });
                     return cat;
                   }},
        FollowCase{"TheCameraMovesWhileTheBubbleIsHidden",
                   [](RoomFollowersTest& t, Cat& cat) -> Cat& {
                     t.WhileFed(cat, [] { CameraTransform().localPosition.y -= 0.5f; });
                     return cat;
                   }},
        FollowCase{"TheCatMovesBehindAWindow",
                   [](RoomFollowersTest& t, Cat& cat) -> Cat& {
                     t.Tap(sceneobject::kTutorialButton);
                     EXPECT_EQ(t.BubbleOf(cat), nullptr);
                     t.PlaceCat(cat, kFarFloor);
                     t.Frames(2);
                     t.PressKey("escape");
                     return cat;
                   }},
        FollowCase{"AnotherCatTakesItsPlaceInOneFrame",
                   [](RoomFollowersTest& t, Cat& cat) -> Cat& {
                     // Mochi roams, then waits in storage where the room is as it was.
                     Cat& mochi = t.FosterNormalCat("Mochi");
                     GameManager& gm = *GameManager::Instance();
                     gm.MakeCatInactive(mochi.gameObject(), true);
                     t.Frames(2);
                     // As many cats roam as before, but the other one.
                     gm.MakeCatInactive(cat.gameObject(), true);
                     gm.MakeCatActive(mochi.gameObject(), true);
                     t.HoldStill(mochi);
                     mochi._fullness = kHungry;
                     t.Frames(1);
                     EXPECT_EQ(t.BubbleOf(cat), nullptr) << "the stored cat's bubble went";
                     return mochi;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });
