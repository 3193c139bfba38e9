/*
 * Puts together the petting minigame's scene and lists the pictures it draws, so they can be made
 * beforehand. One manager object carries the spawn areas, the sounds and the circle presser, and
 * the canvas widgets are then handed to the manager's fields. No circle is placed while building:
 * the manager receives a template that turns an object into one. The scales and most sizes are
 * constants read by both public functions, so a picture is prepared at the size it is drawn.
 */
#include "content/petting/PettingScene.h"

#include "content/GameContent.h"
#include "content/GameInput.h"
#include "content/MinigameScenery.h"
#include "content/MusicPlayerObject.h"
#include "minigames/CirclePresser.h"
#include "minigames/PettingGameManager.h"
#include "minigames/ProgressBar.h"
#include "minigames/TargetCircleScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::WidgetFactory;

namespace {

constexpr float kCircleScale = 0.8f;
constexpr float kCatScale = 2.8f;  // the cat stands large in the middle of the lawn
// These sizes serve both the widgets and the list in PettingScenePictures; a size typed in at one
// place only would let the two differ.
constexpr engine::Vector2 kScorePanelSize{340, 110};
constexpr engine::Vector2 kBarSize{700, 70};
constexpr engine::Vector2 kHeartSize{110, 110};
constexpr engine::Vector2 kStrikeSize{105, 105};
constexpr engine::Vector2 kResultIconSize{400, 400};
constexpr engine::Vector2 kCaptionPanelSize{1000, 130};

// Returns a function that holds its own copy of the sprite reference, so it can still dress new
// objects after the scene is built.
engine::Prefab MakeTargetCircle(engine::SpriteRef target) {
  return [target](engine::GameObject& go) {
    go.name = "Target Circle";
    go.transform().localScale = {kCircleScale, kCircleScale, 1};
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = target;
    // The order is fixed and sorting by y is off, so a circle's height on the lawn does not change
    // what it covers.
    sprite.sortingOrder = 50;
    sprite.sortByY = false;
    // The closing ring around the pad: the "_Arc1" parameter takes that many degrees away.
    sprite.ringRadius = 0.86f;
    sprite.ringWidth = 0.14f;
    sprite.ringColor = {1.0f, 0.84f, 0.3f, 1};
    // The name comes from the script's constant, so changing it there changes it for the ring too.
    sprite.ringArcParameter = TargetCircleScript::kArcParameter;
    go.AddComponent<engine::CircleCollider2D>().radius = 0.8f;
    go.AddComponent<TargetCircleScript>().totalTime = 2.2f;
  };
}

// The position is an offset from the anchor, with y pointing up: anchor {0, 1} with {345, -80}
// lies 345 right of the parent's top left corner and 80 below it.
Image& PlaceImage(engine::GameObject& parent, const std::string& name, engine::SpriteRef sprite, engine::Vector2 anchor,
                  engine::Vector2 position, engine::Vector2 size) {
  Image& image = WidgetFactory::CreateImage(parent, name, {1, 1, 1, 1}, std::move(sprite));
  image.raycastTarget = false;  // taps go through to the circles
  image.gameObject().GetComponent<RectTransform>()->PlaceAt(anchor, position, size);
  return image;
}

engine::ui::Text& PlaceText(engine::GameObject& parent, const std::string& name, const std::string& text, float size,
                            engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box) {
  auto& label = WidgetFactory::CreateText(parent, name, text, size);
  label.bold = true;
  label.color = {0.36f, 0.24f, 0.16f, 1};
  label.gameObject().GetComponent<RectTransform>()->PlaceAt(anchor, position, box);
  return label;
}

// Adds a new source on every call, so one object can hold several sounds, each with its own clip.
// Nothing is heard until the source is told to play.
engine::AudioSource& AddSound(engine::GameObject& go, engine::AudioClipRef clip) {
  auto& source = go.AddComponent<engine::AudioSource>();
  source.clip = std::move(clip);
  source.playOnAwake = false;
  source.outputGroup = "SFX";
  return source;
}

// A big icon in the middle with its caption, hidden until the game ends. The caption sits on
// a cream panel of its own, so it reads the same over any cat and any lawn.
engine::GameObject& AddResultIcon(engine::GameObject& canvas, const std::string& name, engine::SpriteRef sprite,
                                  engine::SpriteRef panel, const std::string& caption) {
  Image& icon = PlaceImage(canvas, name, std::move(sprite), {0.5f, 0.5f}, {0, 60}, kResultIconSize);
  Image& backing = PlaceImage(icon.gameObject(), "Caption Panel", std::move(panel), {0.5f, 0}, {0, -70}, kCaptionPanelSize);
  PlaceText(backing.gameObject(), "Caption", caption, 60, {0.5f, 0.5f}, {0, 0}, {920, 100});
  // The caption and its panel are children of the icon, so this one switch hides and shows all
  // three.
  icon.gameObject().SetActive(false);
  return icon.gameObject();
}

}  // namespace

void BuildPettingScene(engine::Engine& e, const GameContent& content) {
  const PettingContent& p = content.minigames.petting;
  const PettingLayout& layout = p.layout;

  AddMinigameCamera(e, layout.cameraY);
  AddMinigameBackground(e, p.background, layout.cameraY);
  AddMusicPlayerObject(e, content);

  engine::GameObject& managerObject = e.CreateGameObject("Petting Game Manager");
  // The spawn areas are colliders of the manager's own object; taps pass through them.
  managerObject.layer = engine::Physics2D::IgnoreRaycastLayer;
  for (const engine::Rect& area : layout.spawnAreas) {
    auto& box = managerObject.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {area.width, area.height};
    // The layout gives a corner and a size, while the collider wants its centre: x = -6 with width
    // 4 covers -6 to -2 and gives an offset of -4.
    box.offset = {area.x + area.width / 2, area.y + area.height / 2};
  }
  auto& manager = managerObject.AddComponent<PettingGameManager>();
  manager.targetCircleTemplate = MakeTargetCircle(p.target);
  manager.catDisplayScale = kCatScale;
  manager.pointGain = 10;
  manager.pointWin = 100;
  manager.blackoutSpeed = 1;
  // The three sounds get a source apiece on the manager's object, so starting one does not replace
  // another's clip.
  manager.successSFX = AddSound(managerObject, p.winSound);
  manager.failureSFX = AddSound(managerObject, p.loseSound);
  manager.pettingSFX = AddSound(managerObject, p.petSound);
  // Enter, Space or a controller's confirm button presses the circle that closes first.
  engine::input::PlayerInput& input = AddMinigameInput(e);
  // The action is looked up in the input made just above, so AddMinigameInput has to run first.
  managerObject.AddComponent<CirclePresser>().confirm =
      engine::input::InputActionReference(input.actions, GameInput::kConfirm);

  auto& canvas = WidgetFactory::CreateCanvas(e, "Canvas");
  engine::GameObject& ui = canvas.gameObject();
  // Right of the back badge in the corner.
  PlaceImage(ui, "Score Panel", p.panel, {0, 1}, {345, -80}, kScorePanelSize);
  // Same anchor and position as the panel, in a box 30 narrower and 20 lower, which keeps the text
  // off the panel's border. The text has to follow the panel to be drawn over it.
  manager.scoreText = PlaceText(ui, "Score", "Score: 0", 50, {0, 1}, {345, -80}, {310, 90});

  engine::GameObject& bar = PlaceImage(ui, "Progress Bar", p.barTrack, {0.5f, 1}, {20, -80}, kBarSize).gameObject();
  // A child of the track with the same centre and size, so a full bar covers the track exactly. It
  // starts at 0 to agree with "Score: 0".
  Image& fill = PlaceImage(bar, "Fill", p.barFill, {0.5f, 0.5f}, {0, 0}, kBarSize);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  PlaceImage(ui, "Heart", p.heartBadge, {0.5f, 1}, {-360, -80}, kHeartSize);
  auto& progress = bar.AddComponent<ProgressBar>();
  progress.fill = fill;
  // The manager is given the bar's object rather than the ProgressBar on it, so the component must
  // stay on this same object.
  manager.progressBar = bar;

  for (int i = 0; i < layout.strikeSlots; ++i) {
    // Slots run rightwards from 300 left of the top right corner: -300, -185, -70. The step of 115
    // leaves a gap of 10 between icons 105 wide. A fourth slot would land at +45, past the canvas
    // edge, so more slots need a new start or step.
    engine::Vector2 at{-300.0f + static_cast<float>(i) * 115.0f, -80};
    manager.happyCatIcons.emplace_back(PlaceImage(ui, "Strike Happy", p.strikeHappy, {1, 1}, at, kStrikeSize).gameObject());
    // Both faces share one spot and the mad one starts hidden. They are added in the same pass, so
    // the same index in the two lists means the same slot.
    Image& mad = PlaceImage(ui, "Strike Mad", p.strikeMad, {1, 1}, at, kStrikeSize);
    mad.gameObject().SetActive(false);
    manager.madCatIcons.emplace_back(mad.gameObject());
  }
  PlaceText(ui, "Hint", "Tap the paw pads before their rings close!", 40, {0.5f, 0}, {0, 60}, {1400, 70});

  manager.passIcon = AddResultIcon(ui, "Pass Icon", p.pass, p.panel, "Purrfect! Your cat loved it!");
  manager.failIcon = AddResultIcon(ui, "Fail Icon", p.fail, p.panel, "Oh no, your cat wandered off...");
  // The callback holds a Ref and tests it, so using the way out after the manager is gone does
  // nothing.
  AddMinigameWayOut(ui, content, input, [m = engine::Ref<PettingGameManager>(&manager)] {
    if (m) m->LeaveMinigame();
  });
  manager.blackout = AddMinigameBlackout(e, layout.cameraY);
}

std::vector<engine::PictureAhead> PettingScenePictures(const GameContent& content) {
  const PettingContent& p = content.minigames.petting;
  // The cat's pictures are requested at the same scale the manager is given for showing it.
  std::vector<engine::PictureAhead> pictures = MinigameFirstPictures(content, p.background, kCatScale, {"selected", "happy", "angry", "win", "lose"});
  pictures.push_back(MinigameWorldPicture(p.target, kCircleScale));
  // The first entry spells out std::pair and so fixes the type for the braced ones. The panel is
  // listed twice because it is drawn at two sizes, behind the score and behind the result caption.
  // A new canvas image in the scene needs an entry here to be prepared as well.
  for (auto [sprite, size] : {std::pair{p.panel, kScorePanelSize}, {p.barTrack, kBarSize}, {p.barFill, kBarSize},
                              {p.heartBadge, kHeartSize}, {p.strikeHappy, kStrikeSize}, {p.strikeMad, kStrikeSize},
                              {p.pass, kResultIconSize}, {p.fail, kResultIconSize}, {p.panel, kCaptionPanelSize}})
    pictures.push_back(MinigameCanvasPicture(sprite, size));
  return pictures;
}
