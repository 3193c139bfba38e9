// The settings page as a player works it: volumes in decibels to the mixer and the store,
// the resolution list, the quality levels, full screen, and all of it after a restart.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/SceneObjectNames.h"
#include "menu/MainMenu.h"
#include "menu/SettingsMenu.h"
#include "platform/Log.h"
#include "platform/QualityDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetFactory.h"
#include "tests/support/AppFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Works the settings page and compares what its widgets show with the mixer, the display, the
// quality level and the settings file. Tests on SettingsPageTest launch the app, open the page
// with OpenSettings and often Quit and Launch again, checking values before the page is reopened
// to show that the launch applies them. SettingsFileText and MixerValue read the two ends of a
// volume's path, the stored text and the playing level. The tests named Rules build a small engine
// of their own, where the display modes or scene numbers can be chosen freely.
std::string SettingsFileText(const std::string& dir) {
  auto bytes = Files::ReadAll(dir + "/settings.json");
  // A file that cannot be read gives an empty text, so callers can compare or parse the result
  // without a separate check.
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

float MixerValue(const char* parameter) {
  // A start value that no test expects, so a parameter the mixer does not fill in shows up as a
  // mismatch.
  float v = 12345;
  AudioMixer::Main().GetFloat(parameter, &v);
  return v;
}

class SettingsPageTest : public AppFixture {
 protected:
  // Launch has to come first, as the button is part of the scene it loads.
  void OpenSettings() {
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_NE(Find(sceneobject::kSettingsPage), nullptr) << "the page opens";
  }
};

TEST_F(SettingsPageTest, AFirstRunShowsZeroDecibelsAndFeedsTheMixer) {
  // Set before Launch to a level that is not the expected one, so the zero read afterwards must
  // have been written by the launch.
  AudioMixer::Main().SetFloat("bgmVolume", -30);  // what a stale mixer might hold
  Launch();
  EXPECT_FLOAT_EQ(MixerValue("bgmVolume"), 0) << "the stored volumes reach the mixer when the scene starts";
  OpenSettings();
  for (const char* name : {"MasterSlider", "MusicSlider", "EffectsSlider"}) EXPECT_FLOAT_EQ(Get<Slider>(name)->value(), 0) << name;
  for (const char* p : {"masterVolume", "bgmVolume", "sfxVolume"}) EXPECT_FLOAT_EQ(MixerValue(p), 0) << p;
  // Zero decibels is a gain of 1, the full level, hence 100%.
  EXPECT_EQ(Child(Find(sceneobject::kSettingsPage), "MusicValue")->GetComponent<Text>()->text, "100%");
}

TEST_F(SettingsPageTest, VolumesResolutionAndFullScreenSurviveARestart) {
  Launch();
  OpenSettings();
  // The music slider dragged to its left end: silence.
  GameObject& music = *Find("MusicSlider");
  // The drag ends a fifth of the slider's width beyond its left end, so the value must stop at the
  // minimum. It lasts 6 frames, and the 9 run next leave time for the release.
  backend->DragScreen(ScreenOf(music, {0.6f, 0.5f}), ScreenOf(music, {-0.2f, 0.5f}), 6);
  Run(9);
  EXPECT_FLOAT_EQ(Get<Slider>("MusicSlider")->value(), AudioMixer::kSilentDecibels);
  EXPECT_FLOAT_EQ(AudioMixer::Main().GroupGain("Music"), 0) << "the bottom of the range is silence";
  EXPECT_EQ(Child(Find(sceneobject::kSettingsPage), "MusicValue")->GetComponent<Text>()->text, "Off");
  // The master volume one step down with the keyboard.
  EventSystem::current()->SetSelectedGameObject(Find("MasterSlider"));
  Key("left");  // after the drag, the first key shows the focus frame
  Key("left");
  // Two key presses, one step: had the first press moved the slider too, this would read -16.
  EXPECT_FLOAT_EQ(Get<Slider>("MasterSlider")->value(), -8);
  EXPECT_FLOAT_EQ(MixerValue("masterVolume"), -8);

  ASSERT_TRUE(Click("ScreenTabButton"));
  ASSERT_TRUE(Click("ResolutionDropdown"));
  // Asked for after the click, since the item buttons belong to the opened list.
  auto items = Get<Dropdown>("ResolutionDropdown")->ItemButtons();
  ASSERT_EQ(items.size(), 3u);
  Click(items[1]->gameObject());
  EXPECT_EQ(Display::currentResolution().width, 1600);
  ASSERT_TRUE(Click("FullScreenToggle"));
  EXPECT_TRUE(Display::fullScreen());
  ASSERT_TRUE(Click("DoneButton"));
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr);
  Quit();

  Launch();
  // Mixer and display are read before OpenSettings, so the stored values must be applied without
  // the page's help.
  EXPECT_FLOAT_EQ(MixerValue("bgmVolume"), AudioMixer::kSilentDecibels) << "before the page is opened again";
  EXPECT_FLOAT_EQ(MixerValue("masterVolume"), -8);
  EXPECT_EQ(Display::currentResolution().width, 1600);
  EXPECT_EQ(Display::currentResolution().height, 900);
  EXPECT_TRUE(Display::fullScreen());
  OpenSettings();
  EXPECT_FLOAT_EQ(Get<Slider>("MusicSlider")->value(), AudioMixer::kSilentDecibels);
  EXPECT_FLOAT_EQ(Get<Slider>("MasterSlider")->value(), -8);
  EXPECT_FLOAT_EQ(Get<Slider>("EffectsSlider")->value(), 0);
  ASSERT_TRUE(Click("ScreenTabButton"));
  // The list has to point at the stored mode as well; index 1 is the item clicked before the
  // restart.
  EXPECT_EQ(Get<Dropdown>("ResolutionDropdown")->value(), 1);
  EXPECT_EQ(Get<Dropdown>("ResolutionDropdown")->captionText->text, "1600 x 900");
  EXPECT_TRUE(Get<Toggle>("FullScreenToggle")->isOn());
}

TEST_F(SettingsPageTest, ADraggedSliderWritesTheFileWhenTheDragEnds) {
  Launch();
  OpenSettings();
  Run(2);
  // Read once the page has had frames to settle, so a later difference can only come from the
  // drag.
  std::string before = SettingsFileText(dataDir.path());
  GameObject& sfx = *Find("EffectsSlider");
  backend->DragScreen(ScreenOf(sfx, {0.95f, 0.5f}), ScreenOf(sfx, {0.3f, 0.5f}), 20);
  // 12 of the drag's 20 frames: the pointer is well on its way and still down. The next 12 make
  // 24, which is past the release.
  Run(12);
  // The grab at 0.95 already puts the slider at about -4, so a value under -5 shows that it moved
  // along with the pointer.
  EXPECT_LT(MixerValue("sfxVolume"), -5) << "the mixer follows the drag";
  EXPECT_EQ(SettingsFileText(dataDir.path()), before) << "nothing written while the finger is down";
  Run(12);
  // With exceptions turned off, broken text gives a discarded value, which the is_object check
  // turns into a plain test failure.
  auto j = nlohmann::json::parse(SettingsFileText(dataDir.path()), nullptr, false);
  ASSERT_TRUE(j.is_object());
  EXPECT_NEAR(j["sfxVolume"].get<float>(), Get<Slider>("EffectsSlider")->value(), 1e-4);
  // The slider runs from -80 to 0, so a release at 0.3 of its width gives -80 + 0.3 * 80 = -56.
  // The tolerance allows for the pointer not landing exactly there.
  EXPECT_NEAR(j["sfxVolume"].get<float>(), -56, 1.5) << "the drag's last value";
}

TEST_F(SettingsPageTest, EachQualityLevelShowsWhatItNames) {
  Launch();
  struct Level {
    int index;
    bool light, dust;
  };
  OpenSettings();
  ASSERT_TRUE(Click("ScreenTabButton"));
  // The order matters. A new process starts at 0, so level 1 comes first to make a real change,
  // and level 2 comes last so that the restart below has something other than the start value to
  // keep.
  for (Level l : {Level{1, true, false}, Level{0, false, false}, Level{2, true, true}}) {
    SCOPED_TRACE(l.index);
    ASSERT_TRUE(Click("QualityDropdown"));
    auto items = Get<Dropdown>("QualityDropdown")->ItemButtons();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Get<Dropdown>("QualityDropdown")->options[static_cast<std::size_t>(l.index)],
              (std::vector<std::string>{"Low", "Medium", "High"})[static_cast<std::size_t>(l.index)]);
    Click(items[static_cast<std::size_t>(l.index)]->gameObject());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), l.index);
    // The sunbeam belongs to Medium and High, the dust to High alone. Going from 1 to 0 also shows
    // that the light is taken away again.
    EXPECT_EQ(Find("Sunbeam") != nullptr, l.light);
    EXPECT_EQ(Find("Mote") != nullptr, l.dust);
  }
  Quit();
  Launch();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "kept by the display settings (a new process starts at 0 here)";
}

TEST_F(SettingsPageTest, ItsCornerShowsTheBuildsVersionClearOfTheButtons) {
  Launch();
  OpenSettings();
  GameObject* page = Find(sceneobject::kSettingsPage);
  GameObject* label = Child(page, "VersionLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->activeInHierarchy());
  // The version macro is a string literal, joined to the name when the test is compiled.
  EXPECT_EQ(label->GetComponent<Text>()->text, "catfoster " CATFOSTER_VERSION);

  const Rect version = label->GetComponent<RectTransform>()->canvasRect();
  // Both rectangles are in canvas units with y growing upwards, so panel.y is the bottom edge, and
  // the label must end within the lowest quarter.
  const Rect panel = Child(page, "Panel")->GetComponent<RectTransform>()->canvasRect();
  EXPECT_GE(version.x, panel.x + panel.width / 2) << "in the right half";
  EXPECT_LE(version.x + version.width, panel.x + panel.width) << "inside the panel";
  EXPECT_GE(version.y, panel.y);
  EXPECT_LE(version.y + version.height, panel.y + panel.height / 4) << "at the bottom";
  // Two rectangles overlap when each starts before the other ends, on both axes. The comparisons
  // are strict, so a label ending at 100 beside a button starting at 100 does not count.
  auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (Button* button : page->GetComponentsInChildren<Button>(false))
    EXPECT_FALSE(overlaps(version, button->gameObject().GetComponent<RectTransform>()->canvasRect()))
        << button->gameObject().name;
}

TEST_F(SettingsPageTest, QuitLogsGameQuitAndEndsTheRun) {
  Launch();
  LogCapture log;
  ASSERT_TRUE(Click("QuitButton"));
  EXPECT_EQ(log.Count("Game Quit"), 1);
  EXPECT_TRUE(Application::QuitRequested());
  // The frame loop ends before another frame, as for a closed window, and the app hears
  // that it quits.
  struct QuitProbe : Behaviour<QuitProbe> {
    // Points at the test's own flag, since a struct declared inside a function cannot use that
    // function's local variables.
    bool* heard = nullptr;
    void OnApplicationQuit() override { *heard = true; }
  };
  bool heard = false;
  engine->CreateGameObject("Probe").AddComponent<QuitProbe>().heard = &heard;
  // A fresh backend, so its frame count starts at zero and belongs to this run alone.
  HeadlessBackend runner;
  RunGame(*engine, runner, {-1, 100});
  // The button's request is already pending when the loop starts, so not even one frame may run.
  EXPECT_EQ(runner.FramesRun(), 0);
  EXPECT_TRUE(heard);
  EXPECT_FALSE(Application::QuitRequested()) << "handled";
}

// The page's own rules, on a page without the scene around it.
TEST(SettingsMenuRules, TheResolutionListNamesEveryModeAndPointsAtTheLastMatch) {
  auto display = std::make_unique<SimulatedDisplay>();
  // Two modes share a size and differ in refresh rate. The current one is the 60 Hz entry at index
  // 1, yet index 2 is expected: the match goes by width and height, and a later match replaces an
  // earlier one.
  display->modes = {{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 30}};
  display->current = {1920, 1080, 60};
  // Installed before the scene is built, so the page finds these modes when it starts.
  Display::SetDriver(std::move(display));
  Engine e;
  HeadlessBackend backend;
  MenuAsset::SettingsMenu* menu = nullptr;
  Dropdown* dropdown = nullptr;
  TempDir dir;
  Files::SetPersistentDataPath(dir.path());
  Settings::Reload();
  e.RegisterScene(0, "page", [&](Engine& world) {
    Canvas& canvas = WidgetFactory::CreateCanvas(world);
    // The leftover option must vanish, which shows that the page replaces the list and does not
    // add to it.
    dropdown = &WidgetFactory::CreateDropdown(canvas.gameObject(), "Resolutions", {"stale"});
    menu = &canvas.gameObject().AddComponent<MenuAsset::SettingsMenu>();
    menu->richResolutionDropdown = *dropdown;
  });
  e.LoadSceneNow(0);
  backend.RunFrames(e, 1);
  EXPECT_EQ(dropdown->options, (std::vector<std::string>{"1280 x 720", "1920 x 1080", "1920 x 1080"}));
  EXPECT_EQ(menu->currentResolutionIndex, 2);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text, "1920 x 1080");
  // The driver is shared by the whole process, so it is taken out again before other tests run.
  Display::SetDriver(nullptr);
}

TEST(MainMenuRules, PlayLoadsTheAuthoredSceneOrTheNextOne) {
  struct Case {
    int authored, expected;
  };
  // An authored index of -1 stands for none: from scene 0, Play then goes to 0 + 1 = 1. With 3
  // authored it goes straight to 3 and passes over scene 1.
  for (Case c : {Case{-1, 1}, Case{3, 3}}) {
    SCOPED_TRACE(c.authored);
    Engine e;
    HeadlessBackend backend;
    int loaded = -1;
    MenuAsset::MainMenu* menu = nullptr;
    e.RegisterScene(0, "menu", [&](Engine& world) {
      menu = &world.CreateGameObject("Menu").AddComponent<MenuAsset::MainMenu>();
      menu->sceneBuildIndex = c.authored;
    });
    // Copies i, because the loop variable is gone when the scene is built; loaded is taken by
    // reference so that the test sees the result.
    for (int i : {1, 3}) e.RegisterScene(i, "scene", [&loaded, i](Engine&) { loaded = i; });
    e.LoadSceneNow(0);
    backend.RunFrames(e, 1);
    menu->PlayGame();
    // The requested scene is loaded while this frame runs, so the checks come after it.
    backend.RunFrames(e, 1);
    EXPECT_EQ(loaded, c.expected);
    EXPECT_EQ(e.ActiveSceneBuildIndex(), c.expected);
  }
}

// A settings file edited by hand can hold volumes past the sliders' ends: what plays must be
// what the slider shows, so each is taken to the nearest end before it reaches the mixer.
TEST_F(SettingsPageTest, AVolumePastASlidersEndPlaysAsTheSliderShowsIt) {
  struct Case {
    const char* name;
    float stored;
    float plays;  // decibels the mixer and the slider hold
  };
  const Case cases[] = {
      {"AboveTheTop", 80, 0},
      {"FarBelowSilence", -1000, AudioMixer::kSilentDecibels},
      {"InsideTheRange", -12, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // There is no app on the first pass. On later ones it has to quit before the file is written,
    // or its own saving could replace the new text.
    if (engine) Quit();
    nlohmann::json file = {{"masterVolume", c.stored}, {"bgmVolume", c.stored}, {"sfxVolume", c.stored}};
    // The temporary stream closes at the end of this statement, so the file is complete when
    // Reload reads it.
    std::ofstream(dataDir.path() + "/settings.json") << file.dump();
    Settings::Reload();
    Launch();
    // Mixer first, with the page still closed: the limit must hold at launch and not depend on a
    // slider correcting the value.
    for (const char* parameter : {"masterVolume", "bgmVolume", "sfxVolume"})
      EXPECT_FLOAT_EQ(MixerValue(parameter), c.plays) << parameter;
    OpenSettings();
    for (const char* slider : {"MasterSlider", "MusicSlider", "EffectsSlider"})
      EXPECT_FLOAT_EQ(Get<Slider>(slider)->value(), c.plays) << slider;
  }
}

}  // namespace
