// The interface widgets driven by scripted pointer and key input on the headless backend,
// in the widget gallery scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/ui/WidgetGallery.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds the widget gallery in a headless engine, feeds it scripted mouse, touch and key input,
// and compares values, focus and drawn items with what is expected. Loading the scene fills g,
// whose widgets the tests then use. Input is first queued on the backend and takes effect only
// while frames run, so the helpers that click or press keys run frames before they return. Widget
// positions pass from canvas rectangles to screen points on the way in. Many tests walk a table on
// one gallery, so a row starts from what the rows before it left behind unless the loop resets it.
struct Gallery : ::testing::Test {
  Engine engine;
  HeadlessBackend backend;
  WidgetGallery g;

  void SetUp() override {
    engine.RegisterScene(0, "gallery", [this](Engine& e) { g = WidgetGallery::Build(e); });
    engine.LoadSceneNow(0);
    backend.RunFrames(engine, 1);
  }

  // In canvas units, not screen pixels. The widget's object must have a RectTransform, as the
  // result is used unchecked.
  static Rect RectOf(const Component& c) { return c.gameObject().GetComponent<RectTransform>()->canvasRect(); }
  // A screen point at a fraction of a widget's rectangle.
  Vector2 ScreenAt(const Component& c, Vector2 fraction = {0.5f, 0.5f}) const {
    // Fractions outside 0 to 1 give points beside the widget. With x 100 and width 200, a fraction
    // of 0.5 gives 200 and one of 2.5 gives 600, two widths to the right of the centre.
    Rect r = RectOf(c);
    return g.canvas->CanvasToScreenPoint({r.x + r.width * fraction.x, r.y + r.height * fraction.y});
  }
  // Two frames cover both the press and the release, so a resulting click has been delivered by
  // the time this returns.
  void Click(Vector2 screen) {
    backend.TapScreen(screen);
    backend.RunFrames(engine, 2);
  }
  void Click(const Component& c) { Click(ScreenAt(c)); }
  void Key(const std::string& key) {
    backend.PressKey(key);
    backend.RunFrames(engine, 2);
  }
  std::string Focused() const {
    GameObject* go = g.events->currentSelectedGameObject();
    return go ? go->name : "none";
  }
  // Draws afresh and goes through all canvases, not just the gallery's own, so that text on an
  // opened list is found as well.
  std::vector<std::string> DrawnTexts() const {
    DrawList list;
    for (Canvas* c : engine.FindObjectsOfType<Canvas>()) c->Draw(list);
    std::vector<std::string> out;
    for (const DrawItem& item : list.canvas)
      if (item.kind == DrawItem::Kind::Text) out.push_back(item.text.text);
    return out;
  }
  // Compares whole strings, so asking for "Cat #1" is not answered by "Cat #10".
  bool Drawn(const std::string& text) const {
    auto texts = DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

// Made before the gallery's event system, so it ticks first: what it sees in Update shows
// that the event system has already handled this frame's input.
class PointerProbe : public Behaviour<PointerProbe> {
 public:
  Ref<Button> watched;
  // Raised by a listener that the test adds to the button, not by the probe.
  int clicksSeen = 0;
  std::vector<bool> overOnPress;  // IsPointerOverGameObject() in frames with a press
  // The click count as it stands in each frame with a release. A click delivered after this Update
  // would show up one too low.
  std::vector<int> clicksWhenReleased;
  void Update() override {
    const Input& in = gameObject().engine().input();
    EventSystem* es = EventSystem::current();
    if (!es) return;
    // Looks at the left button and the first touch only, and adds a single entry even when both
    // begin in one frame.
    if (in.MouseDown(0) || (!in.Touches().empty() && in.Touches()[0].phase == TouchPhase::Began))
      overOnPress.push_back(es->IsPointerOverGameObject());
    if (in.MouseUp(0) || (!in.Touches().empty() && in.Touches()[0].phase == TouchPhase::Ended))
      clicksWhenReleased.push_back(clicksSeen);
  }
};

}  // namespace

TEST_F(Gallery, AButtonClicksOnceWhenPressedAndReleasedOverIt) {
  int clicks = 0;
  g.button->onClick.AddListener([&] { ++clicks; });
  struct Case {
    const char* name;
    Vector2 from, to;  // fractions of the button's rectangle
    int expectedClicks;
  };
  const Case cases[] = {
      {"press and release on it", {0.5f, 0.5f}, {0.5f, 0.5f}, 1},
      {"slide within it", {0.2f, 0.5f}, {0.8f, 0.4f}, 1},
      {"press on it, release off it", {0.5f, 0.5f}, {2.5f, 0.5f}, 0},
      {"press off it, release on it", {2.5f, 0.5f}, {0.5f, 0.5f}, 0},
      {"press on it, release on the button below", {0.5f, 0.5f}, {0.5f, -0.75f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The one listener serves all rows, so the count has to start again for each.
    clicks = 0;
    backend.DragScreen(ScreenAt(*g.button, c.from), ScreenAt(*g.button, c.to), 3);
    // The drag takes three steps, and five frames leave room for the press, the moves and the
    // release. Stopping early would leave the button held for the next row.
    backend.RunFrames(engine, 5);
    EXPECT_EQ(clicks, c.expectedClicks);
  }
  Click(*g.button);
  // Of the five rows the first two click once each, and the click just above makes the third.
  EXPECT_EQ(g.clickLabel->text, "Pressed 3 times") << "the gallery's own binding saw every click";
}

TEST_F(Gallery, ATapReportedAsBothTouchAndMouseClicksOnce) {
  int clicks = 0;
  g.button->onClick.AddListener([&] { ++clicks; });
  Vector2 at = ScreenAt(*g.button);
  // Both reports begin in the same frame at the same point, as on a platform that also passes a
  // touch on as a mouse.
  backend.At(0, [at](Engine& e) {
    e.input().SetMousePosition(at);
    e.input().SetMouseButton(0, true);
    e.input().SetTouches({Touch{0, at, TouchPhase::Began}});
  });
  backend.At(1, [at](Engine& e) {
    e.input().SetMouseButton(0, false);
    e.input().SetTouches({Touch{0, at, TouchPhase::Ended}});
  });
  // Only the press has been played so far, so the question is asked while the pointer is still
  // down.
  backend.RunFrames(engine, 1);
  EXPECT_TRUE(g.events->IsPointerOverGameObject()) << "the mouse press is over the button";
  // One frame for the release and one more, in which a late second click would still be counted.
  backend.RunFrames(engine, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Gallery, ANonInteractableButtonShowsDisabledAndDoesNotClick) {
  int clicks = 0;
  g.disabledButton->onClick.AddListener([&] { ++clicks; });
  Click(*g.disabledButton);
  // Goes round the pointer altogether, so the button itself has to refuse as well as the event
  // handling.
  g.disabledButton->Press();
  EXPECT_EQ(clicks, 0);
  auto* image = g.disabledButton->gameObject().GetComponent<ui::Image>();
  EXPECT_TRUE(image->tint->ApproximatelyEquals(g.disabledButton->colors->disabledColor));

  g.disabledButton->interactable = true;
  // Setting the field does not have to repaint at once; the new look is read after the next frame.
  backend.RunFrames(engine, 1);
  EXPECT_FALSE(image->tint->ApproximatelyEquals(g.disabledButton->colors->disabledColor));
  // The listener from the start is still attached, so a count of exactly 1 also shows that the two
  // earlier attempts were not saved up.
  Click(*g.disabledButton);
  EXPECT_EQ(clicks, 1);

  g.button->interactable = false;  // a plain field, turned off at run time
  int other = 0;
  g.button->onClick.AddListener([&] { ++other; });
  Click(*g.button);
  EXPECT_EQ(other, 0);
}

TEST_F(Gallery, AButtonShowsItsStateInColoursOrSprites) {
  auto* image = g.button->gameObject().GetComponent<ui::Image>();
  // Every sprite in this test is an object of its own, so comparing references tells which one is
  // shown.
  SpriteRef own = Sprite::Solid(4, 4);
  image->sprite = own;
  SpriteState sprites{Sprite::Solid(5, 5), Sprite::Solid(6, 6), Sprite::Solid(7, 7), Sprite::Solid(8, 8)};
  Vector2 on = ScreenAt(*g.button), off{2, 2};
  // The callback copies its arguments because it runs later, inside RunFrames. A held value of -1
  // leaves the mouse button as the step before set it.
  auto move = [&](Vector2 p, int held) {
    backend.At(0, [p, held](Engine& e) {
      e.input().SetMousePosition(p);
      if (held >= 0) e.input().SetMouseButton(0, held == 1);
    });
    backend.RunFrames(engine, 1);
  };
  // Finds the button's face as the first quad centred on the button within 0.01. The label cannot
  // be mistaken for it, being a text item. The result is null when no quad matches.
  auto drawnSprite = [&]() -> SpriteRef {
    DrawList list;
    g.canvas->Draw(list);
    Rect r = RectOf(*g.button);
    for (const DrawItem& item : list.canvas)
      if (item.kind == DrawItem::Kind::Quad && std::fabs(item.quad.center.x - (r.x + r.width / 2)) < 0.01f &&
          std::fabs(item.quad.center.y - (r.y + r.height / 2)) < 0.01f)
        return item.quad.sprite;
    return nullptr;
  };
  for (Transition transition : {Transition::ColorTint, Transition::SpriteSwap}) {
    g.button->transition = transition;
    g.button->spriteState = sprites;
    g.button->interactable = true;
    // The pass before this one ended with the button selected and then disabled. Without clearing
    // the focus and switching it back on, the second transition would not begin at Normal.
    g.events->SetSelectedGameObject(nullptr);
    struct Step {
      Vector2 pointer;
      int held;  // 1 press or hold, 0 release, -1 leave the button alone
      bool interactable;
      SelectionState state;
      Color tint;
      SpriteRef sprite;
    };
    const ColorBlock& c = g.button->colors;
    // The order matters, as each step continues from the last. The press on the button also gives
    // it the focus, so letting go at a point off it leaves it Selected and not Normal.
    const Step steps[] = {
        {off, -1, true, SelectionState::Normal, c.normalColor, own},
        {on, -1, true, SelectionState::Highlighted, c.highlightedColor, sprites.highlightedSprite},
        {on, 1, true, SelectionState::Pressed, c.pressedColor, sprites.pressedSprite},
        {off, 0, true, SelectionState::Selected, c.selectedColor, sprites.selectedSprite},
        {off, -1, false, SelectionState::Disabled, c.disabledColor, sprites.disabledSprite},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(static_cast<int>(s.state));
      // Set before the frame runs, so the state and the look must both follow within that same
      // frame.
      g.button->interactable = s.interactable;
      move(s.pointer, s.held);
      EXPECT_EQ(g.button->currentSelectionState(), s.state);
      if (transition == Transition::ColorTint) {
        EXPECT_TRUE(image->tint->ApproximatelyEquals(s.tint));
        // Each mode must leave the other's means alone: tinting keeps the button's own sprite, and
        // swapping sprites keeps the tint white.
        EXPECT_EQ(drawnSprite(), own);
      } else {
        EXPECT_EQ(drawnSprite(), s.sprite);
        EXPECT_TRUE(image->tint->ApproximatelyEquals(Color::White()));
      }
    }
  }
}

// The look is applied again only when something it depends on changed; each of these
// changes, made by game code between frames while the pointer rests on the button, must
// show on the next frame.
TEST_F(Gallery, AButtonsLookFollowsFieldsChangedBetweenFrames) {
  // Each field a button's look is worked out from tells the button when a write changes it;
  // a field that did not would leave the look of the frame before.
  auto* image = g.button->gameObject().GetComponent<ui::Image>();
  // A second image for the row that points the button at another graphic.
  auto& other = engine.CreateGameObject("OtherFace", &g.button->gameObject()).AddComponent<ui::Image>();
  const SpriteRef own = Sprite::Solid(4, 4);
  const SpriteState sprites{Sprite::Solid(5, 5), Sprite::Solid(6, 6), Sprite::Solid(7, 7), Sprite::Solid(8, 8)};
  const SpriteRef otherHover = Sprite::Solid(9, 9);
  const SpriteRef mark = Sprite::Solid(10, 10);
  // Solid pictures have no file, so a table under the empty name holds every solid face.
  const auto faceStates = std::make_shared<const FaceSpriteTable>(
      FaceSpriteTable{{"", FaceSprites{otherHover, Sprite::Solid(11, 11)}}});
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  struct Case {
    const char* name;
    Transition transition;
    std::function<void(Button&)> prepare;  // before the frames that settle the look, if any
    std::function<ui::Graphic&(Button&, ui::Image&)> change;  // returns the graphic to look at
    Color tint;                                               // what it is tinted afterwards
    SpriteRef override;                                       // and the picture swapped in
  };
  // Rows start with the pointer on the button, so the highlighted look is the usual starting
  // point. Where a row leaves the colours alone, the expected tint comes from a default
  // ColorBlock, which is what the loop puts back each time. Tint rows expect no swapped picture
  // and sprite rows expect a white tint.
  const Case cases[] = {
      {"hover colour changed", Transition::ColorTint, nullptr,
       [&](Button& b, ui::Image& i) -> ui::Graphic& {
         b.colors = ColorBlock{.highlightedColor = red};
         return i;
       },
       red, nullptr},
      {"tint overwritten elsewhere", Transition::ColorTint, nullptr,
       [&](Button&, ui::Image& i) -> ui::Graphic& {
         // Here the button's own fields stay the same and only the image changes, yet the button
         // has to put its highlighted colour back over the blue.
         i.tint = blue;
         return i;
       },
       ColorBlock{}.highlightedColor, nullptr},
      {"made non-interactable", Transition::ColorTint, nullptr,
       [&](Button& b, ui::Image& i) -> ui::Graphic& {
         b.interactable = false;
         return i;
       },
       ColorBlock{}.disabledColor, nullptr},
      {"switched to sprites", Transition::ColorTint, nullptr,
       [&](Button& b, ui::Image& i) -> ui::Graphic& {
         // Two things have to happen: the highlighted sprite goes in and the highlighted tint goes
         // back to white.
         b.transition = Transition::SpriteSwap;
         return i;
       },
       Color::White(), sprites.highlightedSprite},
      {"hover sprite replaced", Transition::SpriteSwap, nullptr,
       [&](Button& b, ui::Image& i) -> ui::Graphic& {
         // The sprite is changed in a copy and the whole state written back, because it is the
         // write to the field that the button is told of.
         SpriteState changed = b.spriteState;
         changed.highlightedSprite = otherHover;
         b.spriteState = changed;
         return i;
       },
       Color::White(), otherHover},
      {"hover pictures given for the face", Transition::SpriteSwap, nullptr,
       [&](Button& b, ui::Image& i) -> ui::Graphic& {
         // spriteState still offers its own highlighted sprite, so the row also shows that the
         // table's picture for the face comes before it.
         b.spritesByFace = faceStates;
         return i;
       },
       Color::White(), otherHover},
      {"swapped picture cleared elsewhere", Transition::SpriteSwap, nullptr,
       [&](Button&, ui::Image& i) -> ui::Graphic& {
         i.overrideSprite = nullptr;
         return i;
       },
       Color::White(), sprites.highlightedSprite},
      {"own picture given while disabled", Transition::SpriteSwap, [](Button& b) { b.interactable = false; },
       [&](Button&, ui::Image& i) -> ui::Graphic& {
         // spriteState still has a disabled sprite, but the row expects nothing swapped in: a
         // picture given to the image in this state is the one that stays on show.
         i.sprite = mark;
         return i;
       },
       Color::White(), nullptr},
      {"state shown on another graphic", Transition::ColorTint, nullptr,
       [&](Button& b, ui::Image&) -> ui::Graphic& {
         // The pointer stays on the button while the look moves to the other image, which the loop
         // has set to white beforehand.
         b.SetTargetGraphic(&other);
         return other;
       },
       ColorBlock{}.highlightedColor, nullptr},
      {"switched to colours", Transition::SpriteSwap, nullptr,
       [&](Button& b, ui::Image& i) -> ui::Graphic& {
         // The swapped sprite has to be taken off again, or it would go on hiding the image's own
         // one under the tint.
         b.transition = Transition::ColorTint;
         return i;
       },
       ColorBlock{}.highlightedColor, nullptr},
  };
  const Vector2 on = ScreenAt(*g.button);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything a row may have changed is put back here, the target graphic included, so that the
    // rows do not depend on their order.
    g.button->SetTargetGraphic(image);
    image->sprite = own;
    other.tint = Color::White();
    g.button->colors = ColorBlock{};
    g.button->spriteState = sprites;
    g.button->spritesByFace = nullptr;
    g.button->transition = c.transition;
    g.button->interactable = true;
    if (c.prepare) c.prepare(*g.button);
    backend.At(0, [on](Engine& e) { e.input().SetMousePosition(on); });
    backend.RunFrames(engine, 2);
    // The row that prepares something disables the button, so it cannot be highlighted; the others
    // must be, or the change would be tested from the wrong state.
    if (!c.prepare) {
      ASSERT_EQ(g.button->currentSelectionState(), SelectionState::Highlighted);
    }
    ui::Graphic& shown = c.change(*g.button, *image);
    // A single frame, because a look that lags one frame behind is exactly what these rows are to
    // catch.
    backend.RunFrames(engine, 1);
    EXPECT_TRUE(shown.tint->ApproximatelyEquals(c.tint));
    // Only images have a picture to swap, while the rows hand back a plain Graphic.
    if (auto* picture = dynamic_cast<ui::Image*>(&shown)) {
      EXPECT_EQ(picture->overrideSprite, c.override);
    }
  }
}

TEST_F(Gallery, PointerOverInterfaceIsAnsweredForThisFramesPressBeforeGameUpdates) {
  // Answers for points around the gallery, by mouse.
  struct Case {
    const char* name;
    Vector2 screen;
    bool over;
  };
  Rect title = RectOf(*g.title);
  const Case cases[] = {
      {"on a button", ScreenAt(*g.button), true},
      {"on the slider strip", ScreenAt(*g.slider, {0.9f, 0.5f}), true},
      {"on a label (not a raycast target)", g.canvas->CanvasToScreenPoint({title.x + 10, title.y + 10}), false},
      {"on the bare panel", ScreenAt(*g.button, {2.8f, -1.0f}), false},
      {"outside the panel", {2, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Capturing the row by reference is enough here, since the callback runs in the RunFrames call
    // just below.
    backend.At(0, [&](Engine& e) { e.input().SetMousePosition(c.screen); });
    backend.RunFrames(engine, 1);
    EXPECT_EQ(g.events->IsPointerOverGameObject(), c.over);
    // The question without an argument and the one for the mouse must agree when there are no
    // touches.
    EXPECT_EQ(g.events->IsPointerOverGameObject(PointerEventData::kMouse), c.over);
  }

  // Asked from the Update of a component that ticks before the event system's object.
  Engine e2;
  HeadlessBackend b2;
  // Has to come before Build, as the creation order decides that the probe ticks ahead of the
  // event system.
  auto& probe = e2.CreateGameObject("probe").AddComponent<PointerProbe>();
  WidgetGallery g2 = WidgetGallery::Build(e2);
  probe.watched = g2.button;
  g2.button->onClick.AddListener([&] { ++probe.clicksSeen; });
  b2.RunFrames(e2, 1);
  // ScreenAt converts through the fixture's own gallery, so the point for this second one is
  // worked out here: the middle of its button.
  Rect r = g2.button->gameObject().GetComponent<RectTransform>()->canvasRect();
  Vector2 onButton = g2.canvas->CanvasToScreenPoint({r.x + r.width / 2, r.y + r.height / 2});
  // Three taps follow: the mouse on the button, the mouse on empty space, and a touch with id 7 on
  // the button.
  b2.TapScreen(onButton);
  b2.RunFrames(e2, 3);
  b2.TapScreen({3, 3});
  b2.RunFrames(e2, 3);
  b2.TapTouch(onButton, 7);
  b2.RunFrames(e2, 3);
  EXPECT_EQ(probe.overOnPress, (std::vector<bool>{true, false, true}));
  // The first release already sees its own click, the tap beside the button adds none, and the
  // touch brings the count to 2 within its own release frame.
  EXPECT_EQ(probe.clicksWhenReleased, (std::vector<int>{1, 1, 2})) << "clicks happen before game Update";
  EXPECT_EQ(g2.clickLabel->text, "Pressed 2 times") << "a touch clicks too";
}

TEST_F(Gallery, DraggingTheSliderSetsItsValueWithinRange) {
  std::vector<float> changes;
  g.slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  struct Case {
    float toFraction;
    bool whole;
    float expected;
  };
  // The track stands for 0 to 100. A fraction of 0.637 gives 63.7 and is rounded to 64 in whole
  // numbers; 1.4 and -0.3 lie past the ends and stop at 100 and 0.
  const Case cases[] = {
      {0.25f, true, 25}, {0.0f, true, 0}, {1.0f, true, 100}, {1.4f, true, 100},
      {-0.3f, true, 0},  {0.637f, true, 64}, {0.637f, false, 63.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toFraction);
    g.slider->wholeNumbers = c.whole;
    // Each drag starts at the middle, whatever value the row before left.
    backend.DragScreen(ScreenAt(*g.slider, {0.5f, 0.5f}), ScreenAt(*g.slider, {c.toFraction, 0.5f}), 4);
    backend.RunFrames(engine, 6);
    EXPECT_NEAR(g.slider->value(), c.expected, 0.05f);
    // The tolerance above would let 63.96 pass, so whole values are also compared exactly.
    if (c.whole) {
      EXPECT_EQ(g.slider->value(), std::round(g.slider->value()));
    }
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), g.slider->value());
    // The fill reaches the value and the handle sits on it.
    Rect area = RectOf(*g.slider);
    Rect fill = g.slider->fillRect->canvasRect();
    // The right edge of the fill marks the value: at 25 it lies a quarter of the slider's width
    // from its left edge.
    EXPECT_NEAR(fill.x + fill.width, area.x + area.width * g.slider->normalizedValue(), 0.5f);
    EXPECT_NEAR(g.slider->handleRect->canvasCenter().x, fill.x + fill.width, 0.5f);
  }
  // The last row switched whole numbers off and left the value at 63.7, so the press at the middle
  // really has something to change.
  g.slider->wholeNumbers = true;
  Click(ScreenAt(*g.slider, {0.5f, 0.5f}));
  EXPECT_EQ(g.slider->value(), 50) << "a press alone sets the value";
  EXPECT_EQ(g.sliderLabel->text, "Volume: 50");
  EXPECT_NEAR(g.fillBar->fillAmount(), 0.5f, 1e-6f);

  g.slider->SetValue(250);
  EXPECT_EQ(g.slider->value(), 100);
  g.slider->SetValue(-4);
  EXPECT_EQ(g.slider->value(), 0);
  // Taken after the value was held at 0, so the next call asks for what is already there.
  std::size_t before = changes.size();
  g.slider->SetValue(0);
  EXPECT_EQ(changes.size(), before) << "no notification without a change";
}

TEST_F(Gallery, TheDropdownOpensAListAndSelectsByClick) {
  std::vector<int> changes;
  g.dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
  ASSERT_FALSE(g.dropdown->IsExpanded());
  Click(*g.dropdown);
  ASSERT_TRUE(g.dropdown->IsExpanded());
  // The buttons come in the order of the options, so clicking index 2 must give the value 2.
  std::vector<Button*> items = g.dropdown->ItemButtons();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(Drawn("2560 x 1440"));
  EXPECT_EQ(g.events->currentSelectedGameObject(), &items[0]->gameObject()) << "the chosen option is focused";

  Click(*items[2]);
  EXPECT_FALSE(g.dropdown->IsExpanded());
  EXPECT_EQ(g.dropdown->value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(g.dropdown->captionText->text, "1920 x 1080");
  EXPECT_EQ(g.dropdownLabel->text, "Chosen: 1920 x 1080");
  // The caption now reads 1920 x 1080, so finding this text would mean that the list's rows are
  // still being drawn.
  EXPECT_FALSE(Drawn("2560 x 1440")) << "the list is gone";

  // A click beside the open list closes it and reaches nothing underneath.
  int buttonClicks = 0;
  g.button->onClick.AddListener([&] { ++buttonClicks; });
  Click(*g.dropdown);
  ASSERT_TRUE(g.dropdown->IsExpanded());
  Click(*g.button);
  EXPECT_FALSE(g.dropdown->IsExpanded());
  EXPECT_EQ(buttonClicks, 0);
  // Closing the list from outside keeps the earlier choice, and the list of changes further down
  // shows that it sends no notification either.
  EXPECT_EQ(g.dropdown->value(), 2);

  // Keyboard: submit opens it on the chosen option, down and submit choose the next one.
  g.events->SetSelectedGameObject(&g.dropdown->gameObject());
  Key("enter");
  EXPECT_FALSE(g.dropdown->IsExpanded()) << "after a click the first key only shows the focus frame";
  Key("enter");
  ASSERT_TRUE(g.dropdown->IsExpanded());
  // The list opens with the focus on option 2, so one step down reaches option 3.
  Key("down");
  Key("enter");
  EXPECT_EQ(g.dropdown->value(), 3);
  EXPECT_EQ(changes, (std::vector<int>{2, 3}));
  // The option that had the focus goes away with the list, so the focus has to return to the
  // dropdown for the keys to go on working.
  EXPECT_EQ(Focused(), "Dropdown");
}

TEST_F(Gallery, TheToggleFlipsOnClickAndSubmit) {
  std::vector<bool> changes;
  g.toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  // The check mark is shown and hidden by enabling the graphic, which is why enabled is read here
  // and not whether its object is active.
  Graphic* check = g.toggle->graphic.get();
  ASSERT_NE(check, nullptr);
  EXPECT_FALSE(check->enabled());

  Click(*g.toggle);
  EXPECT_TRUE(g.toggle->isOn());
  EXPECT_TRUE(check->enabled()) << "the check mark shows while on";
  EXPECT_EQ(g.toggleLabel->text, "on");

  Key("space");  // the click gave it the focus, and the first key shows its frame
  EXPECT_TRUE(g.toggle->isOn()) << "a key acts only where the player sees the focus";
  Key("space");
  EXPECT_FALSE(g.toggle->isOn());
  EXPECT_FALSE(check->enabled());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  // The first call changes the value silently and the second asks for the value it already has, so
  // the count stays at the two from before.
  g.toggle->SetIsOnWithoutNotify(true);
  g.toggle->SetIsOn(true);
  EXPECT_EQ(changes.size(), 2u);
  // The toggle is on at this point, so a click that got through would turn it off.
  g.toggle->interactable = false;
  Click(*g.toggle);
  EXPECT_TRUE(g.toggle->isOn());
}

TEST_F(Gallery, TheListScrollsWithinItsEndsAndClipsItsRows) {
  ScrollRect& list = *g.list;
  // The two measures run in opposite directions: at the top the offset is 0 and the normalized
  // position 1, at the bottom the offset is at its maximum and the position 0.
  EXPECT_EQ(list.scrollOffset(), 0);
  EXPECT_EQ(list.verticalNormalizedPosition(), 1);
  EXPECT_GT(list.maxScrollOffset(), 0) << "twenty rows do not fit";
  EXPECT_TRUE(Drawn("Cat #1"));
  EXPECT_FALSE(Drawn("Cat #20")) << "rows below the viewport are not drawn";

  // Every drawn row lies in the viewport or is clipped to it.
  Rect view = RectOf(list);
  DrawList drawn;
  g.canvas->Draw(drawn);
  int clippedTexts = 0;
  for (const DrawItem& item : drawn.canvas)
    if (item.kind == DrawItem::Kind::Text && item.text.text.rfind("Cat #", 0) == 0) {
      // Stops the test when no clipping is set, as the rectangle compared next would then mean
      // nothing.
      ASSERT_TRUE(item.text.clipped);
      EXPECT_EQ(item.text.clip.y, view.y);
      EXPECT_EQ(item.text.clip.height, view.height);
      ++clippedTexts;
    }
  // Without this the loop above would also pass if no row had been drawn at all.
  EXPECT_GT(clippedTexts, 0);

  // Drag up by 150 canvas pixels: the content follows.
  Vector2 from = ScreenAt(list, {0.5f, 0.3f});
  // Subtracting the converted origin leaves only the length, so the drag covers 150 canvas units
  // whatever the scale and position of the canvas on screen.
  Vector2 to = from + g.canvas->CanvasToScreenPoint({0, 150}) - g.canvas->CanvasToScreenPoint({0, 0});
  backend.DragScreen(from, to, 5);
  backend.RunFrames(engine, 8);
  EXPECT_NEAR(list.scrollOffset(), 150, 0.5f);

  // The wheel moves it back up, one step at a time.
  backend.At(0, [&](Engine& e) {
    // The wheel acts on what lies under the pointer, so the mouse has to rest on the list first.
    e.input().SetMousePosition(ScreenAt(list));
    e.input().AddScroll({0, 1});
  });
  backend.RunFrames(engine, 2);
  // One notch upwards takes one scrollSensitivity off the offset of 150.
  EXPECT_NEAR(list.scrollOffset(), 150 - list.scrollSensitivity, 0.5f);

  // A long drag stops at the bottom end; the last row shows and the first is gone.
  backend.DragScreen(from, from + Vector2{0, 2000}, 5);
  backend.RunFrames(engine, 8);
  EXPECT_NEAR(list.scrollOffset(), list.maxScrollOffset(), 0.01f);
  EXPECT_NEAR(list.verticalNormalizedPosition(), 0, 1e-4f);
  EXPECT_TRUE(Drawn("Cat #20"));
  // "Cat #10" and its neighbours may still be on screen; the comparison of whole strings keeps
  // them from counting as the first row.
  EXPECT_FALSE(Drawn("Cat #1"));

  // A row scrolled out above the viewport takes no pointer there.
  GameObject& firstRow = *list.content->gameObject().transform().children().front();
  Vector2 rowCentre = firstRow.GetComponent<RectTransform>()->canvasCenter();
  // Canvas y grows upwards, so the row is above the viewport once its centre passes the top edge.
  // If it were still inside, the raycast below would prove nothing.
  ASSERT_GT(rowCentre.y, view.y + view.height);
  EXPECT_NE(g.events->RaycastAt(g.canvas->CanvasToScreenPoint(rowCentre)), &firstRow);
}

TEST_F(Gallery, DraggingAListFromOneOfItsButtonsScrollsWithoutClicking) {
  ScrollRect& list = WidgetFactory::CreateScrollList(g.canvas->gameObject(), "Button List");
  // Anchor and pivot are both the top left corner: the list begins 80 units in and 800 down, and
  // is 600 wide and 220 high.
  list.gameObject().GetComponent<RectTransform>()->PlaceAt({0, 1}, {80, -800}, {600, 220}, {0, 1});
  int clicks = 0;
  std::vector<Button*> buttons;
  for (int i = 0; i < 6; ++i) {
    Button& b = WidgetFactory::CreateButton(list.content->gameObject(), "Row Button", "Adopt");
    b.onClick.AddListener([&] { ++clicks; });
    buttons.push_back(&b);
  }
  // The rows have to be laid out before the list can tell how far it scrolls. The check after it
  // makes sure that six buttons really overflow the viewport.
  backend.RunFrames(engine, 1);
  ASSERT_GT(list.maxScrollOffset(), 0);

  // The second row moves with the finger and is still under it when the finger lifts.
  Button& second = *buttons[1];
  Vector2 on = ScreenAt(second);
  backend.DragScreen(on, on + Vector2{0, 30}, 3);
  backend.RunFrames(engine, 5);
  // The finger moves in screen pixels and the list in canvas units, so the 30 is converted before
  // comparing.
  EXPECT_NEAR(list.scrollOffset(), g.canvas->ScreenToCanvasVector({0, 30}).y, 0.5f);
  // Confirms that the finger lifts over the same button it pressed. The missing click is then due
  // to the scrolling and not to a release somewhere else.
  ASSERT_EQ(g.events->RaycastAt(on + Vector2{0, 30}), &second.gameObject());
  EXPECT_EQ(clicks, 0);

  // The position is worked out anew from the button's rectangle, which has moved with the content.
  Click(second);
  EXPECT_EQ(clicks, 1) << "a tap without moving still clicks";
}

TEST_F(Gallery, ImageFillAmountIsKeptWithinZeroAndOne) {
  struct Case {
    float set, expected;
  };
  // NaN compares false with every number, so a limit made of plain comparisons can let it through;
  // it has to come out as 0.
  const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {7, 1}, {std::nanf(""), 0}};
  for (const Case& c : cases) {
    g.fillBar->SetFillAmount(c.set);
    EXPECT_EQ(g.fillBar->fillAmount(), c.expected);
    DrawList list;
    g.canvas->Draw(list);
    bool found = false;
    for (const DrawItem& item : list.canvas)
      if (item.kind == DrawItem::Kind::Quad && item.quad.fillMethod == FillMethod::Horizontal) {
        EXPECT_EQ(item.quad.fillAmount, c.expected);
        found = true;
      }
    // The quad is expected at an amount of 0 too, so an empty bar is still part of the draw list.
    EXPECT_TRUE(found);
  }
}

TEST_F(Gallery, KeysMoveTheFocusBetweenInteractableSelectables) {
  struct Step {
    std::vector<std::string> keys;  // "shift+tab" holds shift around the tab
    std::string expected;
  };
  // Reading order: Button, (Disabled Button is skipped), Toggle, Slider, Dropdown.
  const Step steps[] = {
      {{"down"}, "Button"},  // nothing focused: the first selectable
      {{"down"}, "Toggle"},
      {{"down"}, "Slider"},
      {{"up"}, "Toggle"},
      {{"tab"}, "Slider"},
      {{"tab", "tab"}, "Button"},  // wraps around
      {{"shift+tab"}, "Dropdown"},
      {{"right"}, "Dropdown"},  // nothing to the right of it on that row but the list
  };
  // The focus is carried from one step to the next. From Slider, two tabs pass Dropdown and wrap
  // to Button, and shift with tab then goes back over the same edge to Dropdown.
  for (const Step& s : steps) {
    for (const std::string& k : s.keys) {
      if (k == "shift+tab") {
        // Shift goes down before the tab and is let go two frames later, so it is held for the
        // whole key press. Key runs two frames only, which would leave that release unplayed.
        backend.HoldKey("left shift", true);
        backend.PressKey("tab");
        backend.HoldKey("left shift", false, 2);
        backend.RunFrames(engine, 3);
      } else {
        Key(k);
      }
    }
    EXPECT_EQ(Focused(), s.expected) << "after " << s.keys.back();
  }

  int clicks = 0;
  g.button->onClick.AddListener([&] { ++clicks; });
  g.events->SetSelectedGameObject(&g.button->gameObject());
  // No frame has run since the focus was set, so the state must follow at once.
  EXPECT_EQ(g.button->currentSelectionState(), SelectionState::Selected);
  // The player has only used keys up to here, so the first press already acts. After the click on
  // nothing below, it takes one key to show the frame and another to act.
  Key("enter");
  EXPECT_EQ(clicks, 1);
  Click({2, 2});
  EXPECT_EQ(Focused(), "none") << "a press on nothing clears the focus";

  g.events->SetSelectedGameObject(&g.slider->gameObject());
  g.slider->SetValue(40);
  Key("right");
  EXPECT_EQ(g.slider->value(), 40) << "after a click the first key only shows the focus frame";
  Key("right");
  EXPECT_EQ(g.slider->value(), 41) << "left and right change a focused slider";
  EXPECT_EQ(Focused(), "Slider");
}

TEST_F(Gallery, AFocusFrameShowsWhereTheFocusIsWhileThePlayerIsOnTheKeys) {
  FocusOutline::AddTo(g.button->gameObject(), nullptr);
  FocusOutline::AddTo(g.toggle->gameObject(), nullptr);
  backend.RunFrames(engine, 1);
  // Whether every edge of the frame around a widget shows.
  auto framed = [](const Component& widget) {
    // Expects the widget to have been given an outline by AddTo, as the result is used without a
    // check.
    const auto* outline = widget.gameObject().GetComponentInChildren<FocusOutline>(true);
    bool all = true;
    for (const GameObject* edge : outline->gameObject().transform().children()) all = all && edge->activeSelf();
    return all;
  };
  struct Step {
    const char* name;
    std::function<void()> act;
    bool buttonFramed, toggleFramed;
  };
  // The steps build on each other. Focus set by the game shows its frame at once, while a click
  // moves the focus without showing one. The key after the click brings up the frame on the toggle
  // and does not yet move on.
  const Step steps[] = {
      {"nothing focused yet", [] {}, false, false},
      {"the game focuses the button", [&] { g.button->Select(); }, true, false},
      {"a click on the toggle", [&] { Click(*g.toggle); }, false, false},
      {"the first key after it", [&] { Key("right"); }, false, true},
      {"the game moves the focus back", [&] { g.button->Select(); }, true, false},
      {"a click on nothing", [&] { Click({2, 2}); }, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    // One more frame after the action lets both outlines catch up with the focus before they are
    // read.
    backend.RunFrames(engine, 1);
    EXPECT_EQ(framed(*g.button), s.buttonFramed);
    EXPECT_EQ(framed(*g.toggle), s.toggleFramed);
  }
}

TEST_F(Gallery, CanvasDrawsParentsBeforeChildrenAndTheOpenListOnTop) {
  DrawList list;
  g.canvas->Draw(list);
  // Gives the position of the first text that matches exactly, or -1. Positions stand for drawing
  // order, as later items are drawn over earlier ones.
  auto indexOf = [&](const std::string& text) {
    for (std::size_t i = 0; i < list.canvas.size(); ++i)
      if (list.canvas[i].kind == DrawItem::Kind::Text && list.canvas[i].text.text == text) return static_cast<int>(i);
    return -1;
  };
  int buttonQuad = -1;
  Rect br = RectOf(*g.button);
  // Goes on to the end of the list, so the last quad centred on the button is kept and the label
  // has to come after that one.
  for (std::size_t i = 0; i < list.canvas.size(); ++i)
    if (list.canvas[i].kind == DrawItem::Kind::Quad && std::fabs(list.canvas[i].quad.center.x - (br.x + br.width / 2)) < 0.01f &&
        std::fabs(list.canvas[i].quad.center.y - (br.y + br.height / 2)) < 0.01f)
      buttonQuad = static_cast<int>(i);
  ASSERT_GE(buttonQuad, 0);
  EXPECT_LT(buttonQuad, indexOf("Press me")) << "the label draws over its button";
  EXPECT_LT(indexOf("Widget gallery"), indexOf("Press me")) << "siblings in order";

  Click(*g.dropdown);
  ASSERT_TRUE(g.dropdown->IsExpanded());
  DrawList all;
  // All canvases are drawn into one list, so the open list's rows are told apart by the sorting
  // order that each item carries.
  for (Canvas* c : engine.FindObjectsOfType<Canvas>()) c->Draw(all);
  for (const DrawItem& item : all.canvas)
    if (item.kind == DrawItem::Kind::Text && item.text.text == "2560 x 1440") {
      EXPECT_EQ(item.sortingOrder, Dropdown::kListSortingOrder);
    }
}
