/*
 * Builds a three-column test scene on a 1280 x 720 canvas: a cat with its stats card and feed
 * button, a tap game and a timing game. Each Add function creates the widgets of one column, adds
 * the component that runs it and hands the widgets to that component's public fields. The cat
 * itself is a world object outside the canvas; its components report changes through events, which
 * refresh the texts on the card. content.menuArt must be set before the call, since it is
 * dereferenced at once.
 */
#include "content/prototypes/PrototypeScene.h"

#include "content/GameContent.h"
#include "content/ui/WidgetKit.h"
#include "minigames/CatHunger.h"
#include "minigames/CatRelationship.h"
#include "minigames/CatStatsDisplay.h"
#include "minigames/QTETouch.h"
#include "minigames/RhythmEvent.h"
#include "platform/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

using engine::GameObject;
using engine::Ref;
using namespace engine::ui;
using engine::TextAlign;
using WidgetKit::PlaceAt;

namespace {

// `x` is the panel's centre, measured from the canvas's left edge. Panels are 400 wide, so centres
// at 220 (the cat's card), 640 and 1060 cover 20 to 420, 440 to 840 and 860 to 1260, with 20 units
// between columns and at both sides.
GameObject& Panel(GameObject& canvas, const MenuArt& art, const char* name, float x, const char* heading) {
  Image& panel = WidgetFactory::CreateImage(canvas, name, engine::Color::White(), art.panel);
  PlaceAt(panel.gameObject(), {{0, 0.5f}, {x, 0}, {400, 640}});
  Text& title = WidgetKit::MenuLabel(panel.gameObject(), "Heading", heading, 34, true);
  PlaceAt(title.gameObject(), {{0.5f, 1}, {0, -50}, {360, 50}});
  return panel.gameObject();
}

// `y` counts up from the parent's centre. The text starts empty: the caller sets it or hands the
// label to a component.
Text& Label(GameObject& parent, const char* name, float y, float size = 30) {
  Text& t = WidgetKit::MenuLabel(parent, name, "", size);
  PlaceAt(t.gameObject(), {{0.5f, 0.5f}, {0, y}, {360, 50}});
  return t;
}

void AddCatStats(engine::Engine& e, GameObject& canvas, const GameContent& content) {
  const MenuArt& art = *content.menuArt;
  // The cat stands in the world, which the interface draws over: its panel leaves the top
  // of the column open for it.
  Text& heading = WidgetKit::MenuLabel(canvas, "CatStatsHeading", "Cat stats", 34, true);
  PlaceAt(heading.gameObject(), {{0, 1}, {220, -90}, {360, 50}});
  Image& card = WidgetFactory::CreateImage(canvas, "CatStats", engine::Color::White(), art.panel);
  // A centre at 200 and a height of 330 cover 35 to 365 above the canvas's bottom; the cat gets
  // the space from there up to the heading.
  PlaceAt(card.gameObject(), {{0, 0}, {220, 200}, {400, 330}});
  GameObject& panel = card.gameObject();
  auto load = [&](const std::string& rel) { return engine::Sprite::Load(content.dir + "/art/" + rel, 128); };

  GameObject& cat = e.CreateGameObject("Prototype Cat");
  // World units, unlike the canvas units that place the card.
  cat.transform().localPosition = {-5.25f, 1.7f, 0};
  cat.AddComponent<engine::SpriteRenderer>().sortingOrder = 10;
  // Added before CatHunger, so that it exists when hunger.relations is set below.
  auto& relationship = cat.AddComponent<CatRelationship>();
  auto& hunger = cat.AddComponent<CatHunger>();
  hunger.hungryCat = load("cats/loafCat/angry_0.svg");
  hunger.neutralCat = load("cats/loafCat/idle_0.svg");
  hunger.happyCat = load("cats/loafCat/happy_0.svg");
  hunger.neutralThreshold = 30;
  hunger.happyThreshold = 70;
  hunger.timeTillHungerGrows = 10;
  hunger.relations = relationship;

  Text& best = Label(panel, "BestFriends", 120, 28);
  best.text = "Best friends!";
  best.bold = true;
  best.color = {0.85f, 0.35f, 0.45f, 1};
  // Hidden from the start; the relationship component receives it as its indicator.
  best.gameObject().SetActive(false);
  relationship.maxRelationshipIndicator = best.gameObject();

  Text& relations = Label(panel, "RelationshipText", 70);
  Text& fullness = Label(panel, "FullnessText", 20);
  auto& display = panel.AddComponent<CatStatsDisplay>();
  display.relationsUIObject = relations.gameObject();
  display.fullnessUIObject = fullness.gameObject();
  display.relationship = relationship;
  display.hunger = hunger;
  // The events belong to the cat and the display to the card, two separate objects, so each
  // listener holds a Ref and tests it before calling.
  Ref<CatStatsDisplay> displayRef(display);
  hunger.hungerChanged.AddListener([displayRef] {
    if (displayRef) displayRef->UpdateFullnessText();
  });
  relationship.relationsChanged.AddListener([displayRef] {
    if (displayRef) displayRef->UpdateRelationshipText();
  });

  Button& feed = WidgetKit::MenuButton(panel, art, "FeedButton", "Feed", 34);
  PlaceAt(feed.gameObject(), {{0.5f, 0}, {0, 75}, {240, 80}});
  Ref<CatHunger> hungerRef(hunger);
  feed.onClick.AddListener([hungerRef] {
    if (hungerRef) hungerRef->FeedCat();
  });
}

void AddQte(GameObject& canvas, const MenuArt& art) {
  GameObject& panel = Panel(canvas, art, "QTETouch", 640, "Quick tap");
  Image& square = WidgetFactory::CreateImage(panel, "Square", {0.95f, 0.58f, 0.36f, 1});
  PlaceAt(square.gameObject(), {{0.5f, 0.5f}, {0, 40}, {180, 180}});
  auto& qte = panel.AddComponent<QTETouch>();
  qte.qteText = Label(panel, "QTEText", 200);
  // Shares its centre, y 40, with the square, so the white text stands in the middle of it.
  Text& timer = Label(panel, "Timer", 40, 64);
  timer.bold = true;
  timer.color = engine::Color::White();
  qte.qteTimer = timer;
  qte.scoreText = Label(panel, "Score", -150);
  Text& how = Label(panel, "HowTo", -230, 22);
  how.text = "Touch the screen while the square shows a number";
}

void AddRhythm(GameObject& canvas, const MenuArt& art) {
  GameObject& panel = Panel(canvas, art, "RhythmEvent", 1060, "Rhythm");
  Image& outer = WidgetFactory::CreateImage(panel, "OuterSquare", {0.36f, 0.62f, 0.9f, 0.85f});
  PlaceAt(outer.gameObject(), {{0.5f, 0.5f}, {0, 40}, {200, 200}});
  // The target: the size the shrinking square has when 1.5 s are left.
  Image& inner = WidgetFactory::CreateImage(panel, "InnerCircle", engine::Color::White(), art.ring);
  // Same centre as the outer square, so the edges can line up on all sides. 150 is three quarters
  // of the outer square's 200: the two fit when the square has shrunk to 0.75 of its starting
  // size.
  PlaceAt(inner.gameObject(), {{0.5f, 0.5f}, {0, 40}, {150, 150}});
  inner.raycastTarget = false;
  auto& rhythm = panel.AddComponent<RhythmEvent>();
  rhythm.outerSquare = outer;
  rhythm.qteText = Label(panel, "QTEText", 200);
  rhythm.scoreText = Label(panel, "Score", -150);
  Text& how = Label(panel, "HowTo", -230, 22);
  how.text = "Touch when the blue square fits the white circle";
}

}  // namespace

void BuildPrototypeScene(engine::Engine& e, const GameContent& content) {
  auto& camera = e.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
  camera.backgroundColor = {0.93f, 0.86f, 0.76f, 1};
  Canvas& canvas = WidgetFactory::CreateCanvas(e, "Prototype Canvas");
  canvas.referenceResolution = {1280, 720};
  WidgetFactory::CreateEventSystem(e);
  AddCatStats(e, canvas.gameObject(), content);
  AddQte(canvas.gameObject(), *content.menuArt);
  AddRhythm(canvas.gameObject(), *content.menuArt);
}
