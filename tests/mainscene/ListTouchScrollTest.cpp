// A finger dragged over a long list scrolls it, as the mouse does: the storage list and the
// rehome history, each with more cards than the window shows, played by touches alone.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatStorageHandler.h"
#include "platform/Input.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"
#include "rehome/RehomeHistoryHandler.h"
#include "tests/support/BoardsFixture.h"

namespace {

// Plays one scripted finger drag against two card lists, once per ListCase. The fixture fills the
// game with fourteen records, then opens the window, and the touch starts at the list's centre.
// The test notes the scroll position, the first card's height on the screen and the number of
// roaming cats beforehand, then compares them once the finger has lifted.
struct ListCase {
  const char* name;
  const char* window;
};

class ListTouchScrollTest : public BoardsFixture, public ::testing::WithParamInterface<ListCase> {
 protected:
  void FillTheList(GameManager& gm) {
    for (int i = 0; i < 14; ++i) {
      // Wrapping one side in std::string compares the text; two bare const char* would compare
      // addresses.
      if (GetParam().window == std::string(sceneobject::kStorageList))
        gm.CreateCat(static_cast<CatType>(i % 5), "Cat" + std::to_string(i), Trait::Calm, Trait::Shy, 0, 80, 80, true);
      else
        gm.RecordRehome("Cat" + std::to_string(i), CatType::normCat1, "Amelia", 1);
    }
  }
  // The two windows keep their list in different handlers, so a window added to the cases needs
  // one of them or the last line dereferences null.
  engine::ui::VirtualList& Cards() {
    engine::GameObject& w = *Window(GetParam().window);
    if (auto* storage = w.GetComponent<CatStorageHandler>()) return *storage->containerParentObject;
    return *w.GetComponent<RehomeHistoryHandler>()->containerParentObject;
  }
  // One finger down at `from`, moved up by `pixels` over `frames` frames, and lifted.
  void FingerDrag(engine::Vector2 from, float pixels, int frames) {
    using engine::Touch;
    using engine::TouchPhase;
    backend.TouchFrame({Touch{0, from, TouchPhase::Began}}, 0);
    // Each point is counted from the start, not from the previous one: 240 pixels over 10 frames
    // puts frame 1 at 24 and frame 10 at 240.
    for (int i = 1; i <= frames; ++i)
      backend.TouchFrame({Touch{0, from + engine::Vector2{0, pixels * i / frames}, TouchPhase::Moved}}, i);
    // The finger lifts where the last move left it. For 10 frames that is frame 11, and the 16
    // frames run below leave a few for the list to respond.
    backend.TouchFrame({Touch{0, from + engine::Vector2{0, pixels}, TouchPhase::Ended}}, frames + 1);
    backend.RunFrames(engine, frames + 6);
  }
};

TEST_P(ListTouchScrollTest, AFingerDragScrollsTheListWithoutPressingACard) {
  GameManager& gm = StartMainScene();
  FillTheList(gm);
  Open(GetParam().window);
  engine::ui::VirtualList& cards = Cards();
  auto* scroll = cards.gameObject().GetComponent<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  const float before = scroll->verticalNormalizedPosition();
  engine::GameObject* first = cards.CardAt(0);
  ASSERT_NE(first, nullptr);
  const float firstAt = ScreenPoint(*first).y;
  const std::size_t roaming = gm.activeCats.size();

  FingerDrag(ScreenPoint(cards.gameObject()), 240, 10);

  // Position 0 is the end of the list, so scrolling on makes the value fall.
  EXPECT_LT(scroll->verticalNormalizedPosition(), before) << "the list moved on toward its end";
  EXPECT_GT(cards.VisibleCards().back().first, 3) << "later cards came into view";
  engine::GameObject* stillThere = cards.CardAt(0);
  ASSERT_NE(stillThere, nullptr) << "the first card is still built";
  EXPECT_GT(ScreenPoint(*stillThere).y - firstAt, 120) << "the first card went up with the finger";
  EXPECT_EQ(gm.activeCats.size(), roaming) << "the drag pressed no card's button";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListTouchScrollTest,
                         ::testing::Values(ListCase{"Storage", sceneobject::kStorageList},
                                           ListCase{"History", sceneobject::kRehomeHistory}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
