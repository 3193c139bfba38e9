/*
 * Builds a help button and a dimmed text window on the scene's canvas, then hands both to the rest
 * of the scene through `windows`. No click handler is attached here, and the canvas must already
 * be set when the builder runs.
 */
#include "content/mainscene/Tutorial.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/FocusOnOpen.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::ui::Text;

namespace {

const char* const kTutorialText =
    "Tap a cat to see how it is doing: the bars show how full and how entertained it is, "
    "and the picture shows your bond.\n\n"
    "Feed your cats and play with them to keep them happy and grow closer.\n\n"
    "Pull out the tray on the left to find new cats, store the ones that are resting "
    "and see your foster ID.\n\n"
    "When a cat is ready, rehome it with an owner who wants one of its traits.";

}  // namespace

void BuildTutorial(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  const InterfaceArt& art = content.ui;
  GameObject& canvas = windows.canvas->gameObject();

  // The pivot is the same corner as the anchor, so the offset leaves a 20 pixel margin to the
  // button's edges rather than to its centre.
  engine::ui::Button& help = WidgetKit::IconButton(canvas, sceneobject::kTutorialButton, art.iconHelp, art,
                                                   {{1, 1}, {-20, -20}, {76, 76}, {1, 1}});
  help.gameObject().tag = sceneobject::kTutorialButton;

  GameObject& panel =
      WidgetKit::DimmedPanel(canvas, sceneobject::kTutorialText, art.panelTutorial, {{0.5f, 0.5f}, {0, 0}, {720, 520}})
          .gameObject();
  // The kit returns the inner panel; its parent is the whole window with the dim screen. That
  // parent is what gets hidden and published, since switching the panel alone would leave the
  // screen over the room.
  GameObject& window = *panel.transform().parent();
  Text& title = WidgetKit::Label(panel, "Title", "How to foster", 38, {{0.5f, 1}, {0, -30}, {500, 52}, {0.5f, 1}});
  title.bold = true;
  // Measured down the 520 high panel, the title covers 30 to 82, this text 92 to 412 and the
  // button 428 to 490, so a taller text box has 16 pixels to spare.
  Text& body = WidgetKit::Label(panel, "Text", kTutorialText, 23, {{0.5f, 1}, {0, -92}, {620, 320}, {0.5f, 1}});
  body.alignment = engine::TextAlign::Left;
  body.verticalCenter = false;
  body.color = Palette::kSoftInk;
  engine::ui::Button& gotIt = WidgetKit::TextButton(panel, "GotIt", "Got it!", art.buttonGreen, art,
                                                    {{0.5f, 0}, {0, 30}, {200, 62}, {0.5f, 0}}, 28);
  WidgetKit::CloseButton(panel, art);
  // The page's one answer: the first Enter or controller A presses it, not the X above it.
  window.AddComponent<FocusOnOpen>().target = gotIt.gameObject();
  window.SetActive(false);

  windows.tutorialButton = &help.gameObject();
  windows.tutorialText = &window;
}
