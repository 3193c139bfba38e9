// A pointer that does not move still enters and leaves what the interface puts under it or
// takes away: the event system looks again whenever the interface changed, not only when
// the pointer moved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Checks that hovering follows changes in the interface while the mouse stays where it is. The
// probe turns enter and exit calls into one flag, and the fixture puts it on a target under a
// mouse position that is sent once. Each table row prepares a starting state, lets it settle,
// makes one change and names the flag's value afterwards. Since no further mouse input is sent, a
// flip of the flag can only come from the change itself.
class HoverProbe : public Behaviour<HoverProbe>, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  bool over = false;
  void OnPointerEnter(PointerEventData&) override { over = true; }
  void OnPointerExit(PointerEventData&) override { over = false; }
};

// A canvas with a panel holding a 200-pixel target at its centre, and the mouse resting
// on the middle of the screen.
struct StillPointer {
  Engine engine;
  HeadlessBackend backend;
  GameObject* canvas = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* target = nullptr;
  ui::Image* image = nullptr;
  HoverProbe* probe = nullptr;

  StillPointer() {
    GameObject& c = engine.CreateGameObject("Canvas");
    c.AddComponent<RectTransform>();
    c.AddComponent<Canvas>();
    canvas = &c;
    engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();
    GameObject& p = engine.CreateGameObject("Panel", &c);
    panel = &p.AddComponent<RectTransform>();
    // The panel fills the canvas, so shifting it carries the target along, which the rows that
    // move the parent rely on.
    panel->StretchToParent();
    GameObject& t = engine.CreateGameObject("Target", &p);
    target = &t.AddComponent<RectTransform>();
    // The target reaches 100 pixels to each side of the pointer, so an offset of 600 takes it well
    // clear. At an offset of 200 it spans 100 to 300 and still misses; widened to 800 it spans
    // -200 to 600 and lies under the pointer.
    target->PlaceAt({0.5f, 0.5f}, {0, 0}, {200, 200});
    image = &t.AddComponent<ui::Image>();
    probe = &t.AddComponent<HoverProbe>();
    // This waits for the first frame that Run plays. The constructor runs none, so a row's first
    // step can still rearrange the scene before the pointer arrives.
    backend.At(0, [](Engine& e) { e.input().SetMousePosition({640, 360}); });
  }
  void Run(int frames) { backend.RunFrames(engine, frames); }
};

// One row of the table. before may be null, which means that the pointer starts over the target;
// change is called without a check and has to be set.
struct Change {
  std::string name;
  std::function<void(StillPointer&)> before;  // the state the pointer rests on first
  std::function<void(StillPointer&)> change;  // done while the pointer stays put
  // Also fixes the starting state, since the test demands the opposite value before the change is
  // made.
  bool overAfter;
};

class StillPointerTest : public ::testing::TestWithParam<Change> {};

TEST_P(StillPointerTest, EntersOrLeavesWhatChangesUnderIt) {
  const Change& c = GetParam();
  StillPointer s;
  if (c.before) c.before(s);
  s.Run(3);
  // Without this check a row whose flag already had the final value would pass even if the change
  // did nothing.
  EXPECT_NE(s.probe->over, c.overAfter) << "the case does not start on the other side";
  c.change(s);
  s.Run(2);
  EXPECT_EQ(s.probe->over, c.overAfter);
}

// The last argument makes each row's name part of its test name, so the names have to be unique
// and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Interface, StillPointerTest,
    ::testing::Values(
        Change{"ShownUnderIt", [](StillPointer& s) { s.target->gameObject().SetActive(false); },
               [](StillPointer& s) { s.target->gameObject().SetActive(true); }, true},
        Change{"ACoverHiddenFromOverIt",
               [](StillPointer& s) {
                 // Created after the target under the same panel, so it is the later sibling and
                 // takes the pointer first.
                 GameObject& cover = s.engine.CreateGameObject("Cover", &s.panel->gameObject());
                 cover.AddComponent<RectTransform>().StretchToParent();
                 cover.AddComponent<ui::Image>();
               },
               [](StillPointer& s) { s.engine.Find("Cover")->SetActive(false); }, true},
        Change{"MovedUnderIt", [](StillPointer& s) { s.target->anchoredPosition = {600, 0}; },
               [](StillPointer& s) { s.target->anchoredPosition = {0, 0}; }, true},
        Change{"MovedAwayByOneAxis", nullptr, [](StillPointer& s) { s.target->anchoredPosition = {600, s.target->anchoredPosition.get().y}; }, false},
        Change{"ItsParentMovedAway", nullptr, [](StillPointer& s) { s.panel->anchoredPosition = {0, 500}; }, false},
        Change{"ItsParentMovedUnderIt", [](StillPointer& s) { s.panel->anchoredPosition = {0, 500}; },
               [](StillPointer& s) { s.panel->anchoredPosition = {0, 0}; }, true},
        // A graphic that lets the pointer through can move without the pointer looking again;
        // once it catches the pointer, its moves count.
        Change{"StartedCatchingItAndThenMovedUnderIt",
               [](StillPointer& s) {
                 s.image->raycastTarget = false;
                 s.target->anchoredPosition = {600, 0};
               },
               [](StillPointer& s) {
                 s.image->raycastTarget = true;
                 // A frame runs between the two changes so that the look caused by switching
                 // raycastTarget on finds the target still away. The move that follows then has to
                 // cause a look of its own.
                 s.Run(1);
                 s.target->anchoredPosition = {0, 0};
               },
               true},
        Change{"APassThroughCoverMovedOverIt",
               [](StillPointer& s) {
                 GameObject& cover = s.engine.CreateGameObject("Cover", &s.panel->gameObject());
                 // Starts 600 pixels to the side, together with the target, and later comes to
                 // rest over the pointer ahead of it.
                 cover.AddComponent<RectTransform>().PlaceAt({0.5f, 0.5f}, {600, 0}, {400, 400});
                 cover.AddComponent<ui::Image>().raycastTarget = false;
                 s.target->anchoredPosition = {600, 0};
               },
               [](StillPointer& s) {
                 s.engine.Find("Cover")->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
                 // The cover's move is over and handled before the target moves, so the target's
                 // arrival alone has to bring the enter. The cover lies over it by then and must
                 // not block it.
                 s.Run(1);
                 s.target->anchoredPosition = {0, 0};
               },
               true},
        Change{"GrownUnderIt", [](StillPointer& s) { s.target->anchoredPosition = {200, 0}; },
               [](StillPointer& s) { s.target->sizeDelta = {800, 200}; }, true},
        Change{"StoppedCatchingIt", nullptr, [](StillPointer& s) { s.image->raycastTarget = false; }, false},
        // A cover on a canvas of its own, drawn over the target's canvas and then under it.
        Change{"ACoveringCanvasPutUnderIt",
               [](StillPointer& s) {
                 GameObject& over = s.engine.CreateGameObject("Over");
                 over.AddComponent<RectTransform>();
                 // The target's canvas keeps its default order, which lies between this 1 and the
                 // -1 set later, so the change turns the cover from front to back without moving
                 // anything.
                 over.AddComponent<Canvas>().sortingOrder = 1;
                 GameObject& cover = s.engine.CreateGameObject("Cover", &over);
                 cover.AddComponent<RectTransform>().StretchToParent();
                 cover.AddComponent<ui::Image>();
               },
               [](StillPointer& s) { s.engine.Find("Over")->GetComponent<Canvas>()->sortingOrder = -1; }, true},
        Change{"ImageSwitchedOn", [](StillPointer& s) { s.image->SetEnabled(false); },
               [](StillPointer& s) { s.image->SetEnabled(true); }, true},
        Change{"CoveredByANewerSibling", nullptr,
               [](StillPointer& s) {
                 // Nothing about the target changes here: it loses the pointer only because a
                 // later sibling now lies over it.
                 GameObject& cover = s.engine.CreateGameObject("Cover", &s.panel->gameObject());
                 cover.AddComponent<RectTransform>().StretchToParent();
                 cover.AddComponent<ui::Image>();
               },
               false},
        Change{"MovedToAnotherParent", nullptr,
               [](StillPointer& s) {
                 GameObject& corner = s.engine.CreateGameObject("Corner", s.canvas);
                 // The box covers 300 by 300 pixels in a corner of the canvas, far from the
                 // pointer in the middle.
                 corner.AddComponent<RectTransform>().PlaceAt({0, 0}, {150, 150}, {300, 300});
                 // The target's anchors still ask for the centre of its parent, so it now centres
                 // on the box, 150 pixels in from the corner, and reaches no further than 250.
                 s.target->gameObject().transform().SetParent(&corner);
               },
               false}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
