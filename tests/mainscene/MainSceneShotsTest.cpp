// Pictures of the main scene's windows in a real window, for a person to look at: run under
// Xvfb with SDL_VIDEODRIVER=x11 and CATFOSTER_SHOT_DIR naming a folder, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" env SDL_VIDEODRIVER=x11 CATFOSTER_SHOT_DIR=/tmp/shots
//     build/dev/catfoster_tests --gtest_filter='Windows/MainSceneShots*'
// Each picture is also checked: the window shows at its place, in the panels' cream.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "mainscene/CatStorageHandler.h"
#include "mainscene/SelectionManager.h"
#include "mainscene/SliderMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"
#include "tests/mainscene/SdlMainScene.h"

namespace {

// Takes one picture per case: a fresh scene opens at the case's size, the arrange function brings
// the game to the state to be shown, and after a wait the frame is saved as a PNG and one pixel of
// it is tested for the panel's colour. The arrange functions build on each other: the ID page is
// reached through the side tray, and the book and the history through the ID page. Without the
// folder variable or a working video driver the cases skip instead of failing.
struct ShotCase {
  const char* name;
  int width, height;
  const char* window;  // the object that must show in the picture
  std::function<void(SdlMainScene&)> arrange;
  // Measured in canvas units, as it is added before the conversion to screen pixels: a panel whose
  // left edge is at 100 is sampled at 118, or at 152 with the book's 52.
  float inset = 18;  // from the panel's left edge to where its cream shows (the book has a cover)
};

// Relies on the starter cat being first in the list; at() throws if there are no cats.
Cat& Loaf() { return *GameManager::Instance()->cats.at(0)->GetComponent<Cat>(); }

// The cat is put at a fixed spot first, so the picture does not depend on where it had wandered.
void PopUpWithBox(SdlMainScene& scene) {
  Loaf().gameObject().transform().SetPosition({-1, -2.5f, 0});
  SelectionManager::Instance()->SelectCat(Loaf());
  Loaf().ModifyRelationship(60);
  scene.engine.FindFirstObjectOfType<CatPopUpHandler>()->OpenFullnessDialogueBox();
}

// This toggles, so it expects the tray to be in, as in a fresh scene; a second call would send it
// back. The frames let the slide finish before a caller presses a button on the tray.
void TrayOut(SdlMainScene& scene) {
  scene.engine.FindFirstObjectOfType<SliderMenu>()->ToggleSideDisplay();
  scene.Frames(30);
}

// Overwrites the three totals, whatever earlier calls in the book and history scenes left in them,
// and does so before the page opens.
void IDPage(SdlMainScene& scene) {
  GameManager& gm = *GameManager::Instance();
  gm.numNormalCatsFound = 7;
  gm.numSpecialCatsFound = 2;
  gm.numCatsRehomed = 12;
  TrayOut(scene);
  scene.engine.Find("IDButton")->GetComponent<engine::ui::Button>()->Press();
}

// Presses the button directly, with no pointer involved, so its position and anything lying over
// it do not matter. It must be showing, though: Find gives null for a hidden object, and that is
// dereferenced here.
void Press(SdlMainScene& scene, const char* button) {
  scene.engine.Find(button)->GetComponent<engine::ui::Button>()->Press();
}

// The book with some kinds found, one of them also rehomed, and the rest still silhouettes.
void BookWithSomeKindsFound(SdlMainScene& scene) {
  GameManager& gm = *GameManager::Instance();
  gm.CreateCat(CatType::normCat1, "Mochi", Trait::Calm, Trait::Playful, 40, 80, 80, false);
  gm.CreateCat(CatType::normCat4, "Bean", Trait::Lazy, Trait::Round, 40, 80, 80, false);
  gm.CreateCat(CatType::skyCat, "Sky", Trait::Friendshaped, Trait::Capricious, 40, 80, 80, false);
  gm.IncrementNumCatsFound(CatType::skyCat);
  // Pumpkin shares normCat1 with Mochi above, which makes it the kind that is both found and
  // rehomed.
  gm.RecordRehome("Pumpkin", CatType::normCat1, "Priya", 2);
  IDPage(scene);
  scene.Frames(2);
  Press(scene, "CollectionButton");
}

void Discover(SdlMainScene& scene) {
  TrayOut(scene);
  Press(scene, "DiscoverButton");
}

// A dozen cats, one of them with a name far too long for its card, as a save may hold.
void StorageWithADozenCats(SdlMainScene& scene) {
  GameManager& gm = *GameManager::Instance();
  // These eleven names and the starter cat make up the dozen.
  const char* names[] = {"Mochi", "Biscuit", "Pumpkin", "Tofu", "Zoë", "Pepper", "Olive", "Noodle", "Maple", "Bean",
                         "Sir Reginald Fluffington-Whiskerbottom the Third, Keeper of the Sunny Windowsill"};
  int i = 0;
  for (const char* name : names) {
    // Types cycle through the first five, and the second trait stays seven ahead of the first, so
    // the two never match: the last cat, i = 10, gets type 0, traits 10 and 17, and the value 90.
    gm.CreateCat(static_cast<CatType>(i % 5), name, static_cast<Trait>(i % 30), static_cast<Trait>((i + 7) % 30),
                 i * 9, 80, 80, false);
    ++i;
  }
  TrayOut(scene);
  Press(scene, "StorageButton");
  scene.Frames(2);
  // Scrolled to the end, where the long name is.
  scene.engine.FindFirstObjectOfType<CatStorageHandler>()->containerParentObject->scroll->SetVerticalNormalizedPosition(0);
}

void RehomeBoard(SdlMainScene& scene) {
  GameManager& gm = *GameManager::Instance();
  // A normal cat is made for this because the board opens for her kind; the starter cat is a
  // special one.
  gm.CreateCat(CatType::normCat2, "Mochi", Trait::Calm, Trait::Playful, 40, 80, 80, true);
  Cat& mochi = *gm.cats.back()->GetComponent<Cat>();
  mochi.gameObject().transform().SetPosition({-1, -2.5f, 0});
  // RehomeSelectedCat works on the current selection, so selecting must come first.
  SelectionManager::Instance()->SelectCat(mochi);
  scene.Frames(2);
  scene.engine.FindFirstObjectOfType<CatPopUpHandler>()->RehomeSelectedCat();
}

void History(SdlMainScene& scene) {
  GameManager& gm = *GameManager::Instance();
  const char* cats[] = {"Pumpkin", "Mochi", "Biscuit", "Tofu", "Pepper", "Olive"};
  const char* owners[] = {"Agnes", "Björn", "Chiara", "Dmitri", "Esme", "Farah"};
  // The sixth entry wraps round to type 0, the same as the first.
  for (int i = 0; i < 6; ++i) gm.RecordRehome(cats[i], static_cast<CatType>(i % 5), owners[i], i);
  IDPage(scene);
  scene.Frames(2);
  Press(scene, "HistoryButton");
}

void Tutorial(SdlMainScene& scene) {
  scene.engine.Find(sceneobject::kTutorialButton)->GetComponent<engine::ui::Button>()->Press();
}

// A plain parameterised test, not one of the main scene fixtures: each case builds its own
// SdlMainScene, and only after the folder check, so an ordinary test run opens no window.
class MainSceneShots : public ::testing::TestWithParam<ShotCase> {};

}  // namespace

TEST_P(MainSceneShots, TheWindowShowsInItsPanel) {
  const char* dir = std::getenv("CATFOSTER_SHOT_DIR");
  if (!dir) GTEST_SKIP() << "set CATFOSTER_SHOT_DIR to take the pictures";
  const ShotCase& c = GetParam();
  SdlMainScene scene;
  std::string why;
  if (!scene.Open(c.width, c.height, &why)) GTEST_SKIP() << "no video here: " << why;
  c.arrange(scene);
  // Longer than the 30 frames given to the tray's slide, so movement begun by the last press is
  // over before the picture is taken.
  scene.Frames(40);

  engine::GameObject* window = scene.engine.Find(c.window);
  ASSERT_NE(window, nullptr) << c.window << " is not showing";
  std::filesystem::create_directories(dir);
  // The case name becomes the file name, as in popup_1280x720.png, so two cases with one name
  // would overwrite each other's picture.
  std::string path = std::string(dir) + "/" + c.name + ".png";
  ASSERT_TRUE(scene.backend.SaveScreenshot(path));

  // A board's object is the dim screen over the room; its panel is the cream part.
  for (engine::GameObject* child : window->transform().children())
    if (child->name == "Panel") window = child;
  // A window without a child called "Panel" is measured itself; the tray cases already name the
  // panel directly.
  auto* rect = window->GetComponent<engine::ui::RectTransform>();
  engine::Rect r = rect->canvasRect();
  // Halfway up the panel, just inside its left edge: a rect at (100, 50) that is 400 high gives
  // (118, 250) with the usual inset.
  engine::Vector2 inside = rect->rootCanvas()->CanvasToScreenPoint({r.x + c.inset, r.y + r.height * 0.5f});
  // No frame runs between the saved picture and this capture, so the check sees the state that was
  // saved.
  engine::Image frame = scene.backend.CaptureFrame();
  engine::Color c0 = frame.AtScreen(static_cast<int>(inside.x), static_cast<int>(inside.y));
  // On a scale of 0 to 255 the three limits are about 230, 217 and 179, so a pixel of the dimmed
  // room fails.
  EXPECT_GT(c0.r, 0.9f);
  EXPECT_GT(c0.g, 0.85f);
  EXPECT_GT(c0.b, 0.7f) << "the panel's cream at its left inner edge";
}

// Nine windows at three sizes each. The names also end the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, MainSceneShots,
    ::testing::Values(ShotCase{"popup_1280x720", 1280, 720, sceneobject::kPopUp, PopUpWithBox},
                      ShotCase{"popup_1920x1080", 1920, 1080, sceneobject::kPopUp, PopUpWithBox},
                      ShotCase{"popup_800x600", 800, 600, sceneobject::kPopUp, PopUpWithBox},
                      ShotCase{"tray_1280x720", 1280, 720, "Panel", TrayOut},
                      ShotCase{"tray_1920x1080", 1920, 1080, "Panel", TrayOut},
                      ShotCase{"tray_800x600", 800, 600, "Panel", TrayOut},
                      ShotCase{"idpage_1280x720", 1280, 720, sceneobject::kIDPage, IDPage},
                      ShotCase{"idpage_1920x1080", 1920, 1080, sceneobject::kIDPage, IDPage},
                      ShotCase{"idpage_800x600", 800, 600, sceneobject::kIDPage, IDPage},
                      ShotCase{"book_1280x720", 1280, 720, sceneobject::kCollectionBook, BookWithSomeKindsFound, 52},
                      ShotCase{"book_1920x1080", 1920, 1080, sceneobject::kCollectionBook, BookWithSomeKindsFound, 52},
                      ShotCase{"book_800x600", 800, 600, sceneobject::kCollectionBook, BookWithSomeKindsFound, 52},
                      ShotCase{"tutorial_1280x720", 1280, 720, sceneobject::kTutorialText, Tutorial},
                      ShotCase{"tutorial_1920x1080", 1920, 1080, sceneobject::kTutorialText, Tutorial},
                      ShotCase{"tutorial_800x600", 800, 600, sceneobject::kTutorialText, Tutorial},
                      ShotCase{"discover_1280x720", 1280, 720, sceneobject::kDiscoverBoard, Discover},
                      ShotCase{"discover_1920x1080", 1920, 1080, sceneobject::kDiscoverBoard, Discover},
                      ShotCase{"discover_800x600", 800, 600, sceneobject::kDiscoverBoard, Discover},
                      ShotCase{"storage_1280x720", 1280, 720, sceneobject::kStorageList, StorageWithADozenCats},
                      ShotCase{"storage_1920x1080", 1920, 1080, sceneobject::kStorageList, StorageWithADozenCats},
                      ShotCase{"storage_800x600", 800, 600, sceneobject::kStorageList, StorageWithADozenCats},
                      ShotCase{"rehome_1280x720", 1280, 720, sceneobject::kRehomeBoard, RehomeBoard},
                      ShotCase{"rehome_1920x1080", 1920, 1080, sceneobject::kRehomeBoard, RehomeBoard},
                      ShotCase{"rehome_800x600", 800, 600, sceneobject::kRehomeBoard, RehomeBoard},
                      ShotCase{"history_1280x720", 1280, 720, sceneobject::kRehomeHistory, History},
                      ShotCase{"history_1920x1080", 1920, 1080, sceneobject::kRehomeHistory, History},
                      ShotCase{"history_800x600", 800, 600, sceneobject::kRehomeHistory, History}),
    [](const auto& info) { return std::string(info.param.name); });
