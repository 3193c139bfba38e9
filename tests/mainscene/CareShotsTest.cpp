// Pictures of the room's care feedback in a real window, for a person to look at: run under
// Xvfb with SDL_VIDEODRIVER=x11 and CATFOSTER_SHOT_DIR naming a folder, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" env SDL_VIDEODRIVER=x11 CATFOSTER_SHOT_DIR=/tmp/shots
//     build/dev/catfoster_tests --gtest_filter='Care/CareShots*'
// Each picture is also checked: what it shows is on screen, inside the picture.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "mainscene/RisingCareText.h"
#include "mainscene/SelectionManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/mainscene/SdlMainScene.h"

namespace {

struct CareShot {
  const char* name;
  int width, height;
  const char* shown;  // the object that must show in the picture
  std::function<void(SdlMainScene&)> arrange;
};

Cat& CatAt(std::size_t i) { return *GameManager::Instance()->cats.at(i)->GetComponent<Cat>(); }

// Three roaming cats: a hungry one, a bored one, and a hungry one selected beside the pop-up.
void Needs(SdlMainScene&) {
  GameManager& gm = *GameManager::Instance();
  gm.CreateCat(CatType::normCat2, "Mochi", Trait::Calm, Trait::Playful, 40, 80, 12, true);
  gm.CreateCat(CatType::normCat4, "Tofu", Trait::Calm, Trait::Playful, 60, 5, 80, true);
  CatAt(0)._fullness = 20;
  CatAt(0).gameObject().transform().SetPosition({-5, -2, 0});
  CatAt(1).gameObject().transform().SetPosition({-1.5f, -0.5f, 0});
  CatAt(2).gameObject().transform().SetPosition({1.5f, -2.8f, 0});
  SelectionManager::Instance()->SelectCat(CatAt(0));
}

// Loaf back from feeding: her gains rise over her and her bond moves to the next picture.
void Gains(SdlMainScene& scene) {
  Cat& loaf = CatAt(0);
  loaf.gameObject().transform().SetPosition({-1, -2.5f, 0});
  loaf._fullness = 95;
  loaf._relationship = 30;
  engine::GameObject& canvas = scene.engine.FindFirstObjectOfType<engine::ui::Canvas>()->gameObject();
  canvas.GetComponentsInChildren<RisingCareText>(true).at(0)->Show(
      MinigameOutcome{loaf, {10, 20, 100}, {95, 30, 100}, false});
}

class CareShots : public ::testing::TestWithParam<CareShot> {};

}  // namespace

TEST_P(CareShots, ShowInThePicture) {
  const char* dir = std::getenv("CATFOSTER_SHOT_DIR");
  if (!dir) GTEST_SKIP() << "set CATFOSTER_SHOT_DIR to take the pictures";
  const CareShot& c = GetParam();
  SdlMainScene scene;
  std::string why;
  if (!scene.Open(c.width, c.height, &why)) GTEST_SKIP() << "no video here: " << why;
  c.arrange(scene);
  scene.Frames(30);
  engine::GameObject* shown = scene.engine.Find(c.shown);
  ASSERT_NE(shown, nullptr) << c.shown << " is not showing";
  const engine::Rect r = shown->GetComponent<engine::ui::RectTransform>()->canvasRect();
  EXPECT_GE(r.x, 0);
  EXPECT_LE(r.x + r.width, 1280);
  EXPECT_LE(r.y + r.height, 720);
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(scene.backend.SaveScreenshot(std::string(dir) + "/" + c.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Care, CareShots,
                         ::testing::Values(CareShot{"needs_1280x720", 1280, 720, "NeedBubble Mochi", Needs},
                                           CareShot{"needs_1920x1080", 1920, 1080, "NeedBubble Mochi", Needs},
                                           CareShot{"needs_800x600", 800, 600, "NeedBubble Mochi", Needs},
                                           CareShot{"gains_1280x720", 1280, 720, "CareGains", Gains},
                                           CareShot{"gains_1920x1080", 1920, 1080, "CareGains", Gains},
                                           CareShot{"gains_800x600", 800, 600, "CareGains", Gains}),
                         [](const auto& info) { return std::string(info.param.name); });
