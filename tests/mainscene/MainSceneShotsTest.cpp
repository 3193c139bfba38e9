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
#include "mainscene/CatPopUpHandler.h"
#include "mainscene/SelectionManager.h"
#include "mainscene/SliderMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/mainscene/SdlMainScene.h"

namespace {

struct ShotCase {
  const char* name;
  int width, height;
  const char* window;  // the object that must show in the picture
  std::function<void(SdlMainScene&)> arrange;
};

Cat& Loaf() { return *GameManager::Instance()->cats.at(0)->GetComponent<Cat>(); }

void PopUpWithBox(SdlMainScene& scene) {
  Loaf().gameObject().transform().SetPosition({-1, -2.5f, 0});
  SelectionManager::Instance()->SelectCat(Loaf());
  Loaf().ModifyRelationship(60);
  scene.engine.FindFirstObjectOfType<CatPopUpHandler>()->OpenFullnessDialogueBox();
}

void TrayOut(SdlMainScene& scene) {
  scene.engine.FindFirstObjectOfType<SliderMenu>()->ToggleSideDisplay();
  scene.Frames(30);
}

void IDPage(SdlMainScene& scene) {
  GameManager& gm = *GameManager::Instance();
  gm.numNormalCatsFound = 7;
  gm.numSpecialCatsFound = 2;
  gm.numCatsRehomed = 12;
  TrayOut(scene);
  scene.engine.Find("IDButton")->GetComponent<engine::ui::Button>()->Press();
}

void Tutorial(SdlMainScene& scene) { scene.engine.Find("TutorialButton")->GetComponent<engine::ui::Button>()->Press(); }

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
  scene.Frames(40);

  engine::GameObject* window = scene.engine.Find(c.window);
  ASSERT_NE(window, nullptr) << c.window << " is not showing";
  std::filesystem::create_directories(dir);
  std::string path = std::string(dir) + "/" + c.name + ".png";
  ASSERT_TRUE(scene.backend.SaveScreenshot(path));

  auto* rect = window->GetComponent<engine::ui::RectTransform>();
  engine::Rect r = rect->canvasRect();
  engine::Vector2 inside = rect->rootCanvas()->CanvasToScreenPoint({r.x + 18, r.y + r.height * 0.5f});
  engine::Image frame = scene.backend.CaptureFrame();
  engine::Color c0 = frame.AtScreen(static_cast<int>(inside.x), static_cast<int>(inside.y));
  EXPECT_GT(c0.r, 0.9f);
  EXPECT_GT(c0.g, 0.85f);
  EXPECT_GT(c0.b, 0.7f) << "the panel's cream at its left inner edge";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MainSceneShots,
    ::testing::Values(ShotCase{"popup_1280x720", 1280, 720, "PopUp", PopUpWithBox},
                      ShotCase{"popup_1920x1080", 1920, 1080, "PopUp", PopUpWithBox},
                      ShotCase{"popup_800x600", 800, 600, "PopUp", PopUpWithBox},
                      ShotCase{"tray_1280x720", 1280, 720, "Panel", TrayOut},
                      ShotCase{"tray_1920x1080", 1920, 1080, "Panel", TrayOut},
                      ShotCase{"tray_800x600", 800, 600, "Panel", TrayOut},
                      ShotCase{"idpage_1280x720", 1280, 720, "IDPage", IDPage},
                      ShotCase{"idpage_1920x1080", 1920, 1080, "IDPage", IDPage},
                      ShotCase{"idpage_800x600", 800, 600, "IDPage", IDPage},
                      ShotCase{"tutorial_1280x720", 1280, 720, "TutorialText", Tutorial},
                      ShotCase{"tutorial_1920x1080", 1920, 1080, "TutorialText", Tutorial},
                      ShotCase{"tutorial_800x600", 800, 600, "TutorialText", Tutorial}),
    [](const auto& info) { return std::string(info.param.name); });
