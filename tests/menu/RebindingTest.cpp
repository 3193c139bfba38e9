// Key rebinding as a player does it in the game's settings, and what the game then reads.
#include <gtest/gtest.h>

#include "content/GameInput.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
#include "menu/RebindKeyObject.h"
#include "menu/RebindingDisplay.h"
#include "platform/Log.h"
#include "platform/input/InputAction.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "tests/support/AppFixture.h"

using namespace engine;

namespace {

// Plays key rebinding through the settings page's own buttons, then presses the keys to see what
// the game does with them. OpenKeys comes after Launch and before the row helpers, which find a
// row by its label and read its text and signs. StartRebinding puts a row into its wait, and the
// next Key becomes the new binding or, for Escape, cancels. Several tests then Quit and Launch
// again, so what they check has gone through the saved "rebinds" setting. RebindRowRules, at the
// end, leaves the page out and calls a bare row directly.
class RebindingTest : public AppFixture {
 protected:
  // Looked up afresh on each call, so no pointer to a tray is kept across a Quit and the next
  // Launch.
  SliderMenu* Tray() { return engine->FindFirstObjectOfType<SliderMenu>(); }
  // A scene without a tray counts as a tray that is not out. A false result alone does not prove
  // that a tray exists, so the tests that expect false also expect true at another moment.
  bool TrayOut() { return Tray() && Tray()->IsShown(); }
  // Opens the settings page from the side tray and shows its keys.
  void OpenKeys() {
    // A test may arrive with the tray already out, opened by its key. The tab click is skipped
    // then, since the settings button can already be reached.
    if (!TrayOut()) {
      Run(30);
      Click("TrayTab");
      Run(30);
    }
    // ASSERT returns from this helper and not from the test that called it, so the test's next
    // steps still run after a failure here.
    ASSERT_TRUE(TrayOut());
    ASSERT_TRUE(Click("SettingsButton"));
    Run(20);  // the tray slides back
    ASSERT_NE(Find(sceneobject::kSettingsPage), nullptr);
    ASSERT_TRUE(Click("KeysTabButton"));
    ASSERT_NE(Find("KeysTab"), nullptr);
  }
  GameObject* Row(const std::string& label) { return Find("Rebind " + label); }
  // The keys tab has to be open: the KeyName child and its text component are used without a null
  // check.
  std::string KeyShown(const std::string& label) {
    return Child(Row(label), "KeyName")->GetComponent<ui::Text>()->text;
  }
  bool Waiting(const std::string& label) { return Child(Row(label), "WaitingForKey")->activeSelf(); }
  // Clicks the object itself and not a name, because the rows share the child name ChangeButton
  // and a name alone does not say which row is meant.
  void StartRebinding(const std::string& label) { Click(*Child(Row(label), "ChangeButton")); }
};

TEST_F(RebindingTest, ANewTrayKeyActsInPlayAndAfterARestart) {
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  EXPECT_EQ(KeyShown("Open side tray"), "T");
  // Starts after the page is open, so that what launching and opening log stays out of the lines
  // checked below.
  LogCapture log;
  StartRebinding("Open side tray");
  EXPECT_TRUE(Waiting("Open side tray"));
  EXPECT_FALSE(Child(Row("Open side tray"), "ChangeButton")->activeSelf());
  Key("y");
  Run(10);
  EXPECT_FALSE(Waiting("Open side tray"));
  EXPECT_EQ(KeyShown("Open side tray"), "Y");
  // "Changing UI" and then "Saving rebind data...", each once.
  std::vector<std::string> lines;
  // Other log lines are skipped, but order and repeats are kept, so a message logged twice or too
  // early makes the comparison fail.
  for (const LogLine& l : log.Lines())
    if (l.text == "Changing UI" || l.text == "Saving rebind data...") lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Changing UI", "Saving rebind data..."}));
  // The store holds the control's path in lower case, while the row shows the key's display name
  // "Y".
  EXPECT_NE(Settings::GetString("rebinds").find("<Keyboard>/y"), std::string::npos);

  Key("escape");
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr) << "Esc still closes the topmost window";
  // The old key goes first, while the tray is in. If T still worked, the tray would be out here
  // and the Y press after it would prove nothing.
  Key("t");
  EXPECT_FALSE(TrayOut()) << "the old key does nothing";
  Key("y");
  EXPECT_TRUE(TrayOut()) << "the new key opens the tray";
  Quit();

  Launch(SceneBuildData::mainGameSceneBuildIndex);
  // Both keys are pressed before the page is opened in this run, so the saved binding must already
  // be in force from the launch.
  Key("t");
  EXPECT_FALSE(TrayOut());
  Key("y");
  EXPECT_TRUE(TrayOut()) << "after a restart, before the settings page was ever opened";
  OpenKeys();
  EXPECT_EQ(KeyShown("Open side tray"), "Y");
}

// The three devices are tried in turn on one waiting row, with a check after each, so a failure
// tells which one ended the wait.
TEST_F(RebindingTest, TheMouseAndTouchesDoNotCompleteARebindingAKeyDoes) {
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  StartRebinding("Close window");
  GameObject* panel = Child(Find(sceneobject::kSettingsPage), "Panel");
  backend->TapScreen(ScreenOf(*panel, {0.04f, 0.5f}));
  // The button goes down in one frame and up in a later one, giving a full press and release while
  // the row waits.
  backend->At(1, [](Engine& e) { e.input().SetMouseButton(1, true); });
  backend->At(2, [](Engine& e) { e.input().SetMouseButton(1, false); });
  Run(20);
  EXPECT_TRUE(Waiting("Close window")) << "mouse buttons are excluded";
  backend->TapTouch(ScreenOf(*panel, {0.04f, 0.5f}));
  Run(20);
  EXPECT_TRUE(Waiting("Close window")) << "so is the touch screen";
  EXPECT_EQ(KeyShown("Close window"), "Escape");
  Key("q");
  Run(10);
  EXPECT_FALSE(Waiting("Close window"));
  EXPECT_EQ(KeyShown("Close window"), "Q");
  // Escape is tried before Q because it must leave the page open; the Q press after it needs a
  // page to close.
  Key("escape");
  EXPECT_NE(Find(sceneobject::kSettingsPage), nullptr) << "Esc no longer closes";
  Key("q");
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr) << "Q does";
}

TEST_F(RebindingTest, ASecondRebindingEndsTheFirstAndTakesTheKey) {
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  StartRebinding("Focus up");
  EXPECT_TRUE(Waiting("Focus up"));
  // The first row is still waiting at this point. Only one row may wait, or the single S below
  // would have two takers.
  StartRebinding("Focus down");
  EXPECT_FALSE(Waiting("Focus up")) << "the first row goes back to idle";
  EXPECT_TRUE(Child(Row("Focus up"), "ChangeButton")->activeSelf());
  EXPECT_TRUE(Waiting("Focus down"));
  Key("s");
  Run(10);
  EXPECT_EQ(KeyShown("Focus down"), "S");
  // The row that was interrupted keeps its default, so ending a wait this way binds nothing.
  EXPECT_EQ(KeyShown("Focus up"), "Up Arrow");
  EXPECT_FALSE(Waiting("Focus down"));
}

TEST_F(RebindingTest, ClosingThePageEndsAWaitingRebindingAndGivesTheKeysBack) {
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  StartRebinding("Confirm");
  ASSERT_TRUE(Click("DoneButton"));  // a touch player's way out
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr);
  // This press tells a finished wait from a leftover one. Were "Confirm" still waiting, T would
  // become its key and the tray would stay in.
  Key("t");
  EXPECT_TRUE(TrayOut()) << "the game's keys act again";
  OpenKeys();
  EXPECT_FALSE(Waiting("Confirm"));
  // T belongs to the tray, so had "Confirm" taken it, the swap would have left this row showing
  // "Enter", the default key of "Confirm".
  EXPECT_EQ(KeyShown("Open side tray"), "T") << "the key pressed after closing bound nothing";
}

TEST_F(RebindingTest, EscapeCancelsAWaitingRebindingAndKeepsTheOldKey) {
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  // The two rows cover both positions of Escape: it is the first row's own key, and for the second
  // it belongs to another action, where accepting it would cause a swap.
  for (const char* row : {"Close window", "Open side tray"}) {
    const std::string before = KeyShown(row);
    StartRebinding(row);
    ASSERT_TRUE(Waiting(row));
    Key("escape");
    Run(10);
    EXPECT_FALSE(Waiting(row)) << row << ": Escape ends the wait";
    EXPECT_EQ(KeyShown(row), before) << row << ": the old key stays";
    EXPECT_NE(Find(sceneobject::kSettingsPage), nullptr)
        << row << ": the Escape that cancels does not also close the page";
  }
  // Searches the whole saved text, so an Escape path stored for either row would be found.
  EXPECT_EQ(Settings::GetString("rebinds").find("escape"), std::string::npos) << "nothing new was saved";
  Key("escape");
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr) << "Escape closes the page again";
  Key("t");
  EXPECT_TRUE(TrayOut()) << "the tray key is still T";
}

// Taking a key another action has swaps the two, so every action keeps a key of its own.
struct SwapCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* row;       // rebound
  const char* key;       // to the key of
  const char* otherRow;  // this row, which takes the old key
  // The text on the page, which can differ from the name used to press the key: "down" is shown as
  // "Down Arrow".
  const char* shownAfter;
  const char* otherShownAfter;
};

// WithParamInterface adds GetParam without bringing in a second ::testing::Test base, since the
// fixture already has one through RebindingTest.
class RebindSwapTest : public RebindingTest, public ::testing::WithParamInterface<SwapCase> {};

// In close_takes_t, "Close window" starts with Escape and the tray with T. Pressing T on the first
// row gives it T and hands Escape to the tray. Both rows are read again after a restart, because
// saving only the rebound one would leave two actions on T.
TEST_P(RebindSwapTest, TheOtherActionTakesTheOldKey) {
  const SwapCase& c = GetParam();
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  StartRebinding(c.row);
  Key(c.key);
  Run(10);
  EXPECT_EQ(KeyShown(c.row), c.shownAfter);
  EXPECT_EQ(KeyShown(c.otherRow), c.otherShownAfter) << "the page shows both changes";
  Quit();
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  EXPECT_EQ(KeyShown(c.row), c.shownAfter) << "after a restart";
  EXPECT_EQ(KeyShown(c.otherRow), c.otherShownAfter) << "after a restart";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RebindSwapTest,
    ::testing::Values(SwapCase{"close_takes_t", "Close window", "t", "Open side tray", "T", "Escape"},
                      SwapCase{"up_takes_down", "Focus up", "down", "Focus down", "Down Arrow", "Up Arrow"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the swap into play. The first T is taken as the binding, the second closes the page,
// Escape brings the tray out and the last T puts it back, so both exchanged keys are seen doing
// their new job.
TEST_F(RebindingTest, AfterASwapEachKeyDoesTheOtherJob) {
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  StartRebinding("Close window");
  Key("t");
  Run(10);
  ASSERT_EQ(KeyShown("Open side tray"), "Escape");
  Key("t");
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr) << "T closes the page";
  Key("escape");
  EXPECT_TRUE(TrayOut()) << "Escape opens the tray";
  Key("t");
  EXPECT_FALSE(TrayOut()) << "and T closes it: the close action kept a key";
}

// Two rows are changed first, so a restore that reached just one of them would fail.
TEST_F(RebindingTest, RestoreDefaultsPutsEveryKeyBackAndSavesIt) {
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  StartRebinding("Open side tray");
  Key("y");
  Run(10);
  StartRebinding("Confirm");
  Key("k");
  Run(10);
  // An ASSERT, because the restore below shows nothing unless both overrides are really in place.
  ASSERT_EQ(KeyShown("Open side tray"), "Y");
  ASSERT_EQ(KeyShown("Confirm"), "K");
  ASSERT_TRUE(Click("RestoreDefaultsButton"));
  EXPECT_EQ(KeyShown("Open side tray"), "T");
  EXPECT_EQ(KeyShown("Confirm"), "Enter");
  Quit();
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  // Y is pressed while the tray is in; an override that survived in the store would bring it out
  // here.
  Key("y");
  EXPECT_FALSE(TrayOut()) << "after a restart the old override is gone";
  Key("t");
  EXPECT_TRUE(TrayOut());
}

// The volume is a witness: it shares the store with the broken text and must come through
// unharmed. The "rebinds" value is a proper string for the settings file, but the JSON inside it
// breaks off with its brackets open.
TEST_F(RebindingTest, UnreadableSavedBindingsLoadNothingWithOneLogLine) {
  Settings::SetFloat("bgmVolume", -12);
  Settings::SetString("rebinds", "{\"bindings\": [ {\"action\": 7");
  FreshProcess();
  // Set up before Launch, since the saved bindings are read during the launch.
  LogCapture log;
  Launch(SceneBuildData::mainGameSceneBuildIndex);
  OpenKeys();
  int lines = 0;
  // Each comparison adds 0 or 1, so this counts the matching lines. The page has been opened too,
  // and exactly one line means it adds no second report.
  for (const LogLine& l : log.Lines()) lines += l.text.find("key bindings") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(KeyShown("Open side tray"), "T");
  Key("escape");
  Key("t");
  EXPECT_TRUE(TrayOut());
  Quit();
  EXPECT_FLOAT_EQ(Settings::GetFloat("bgmVolume"), -12) << "the settings file stays readable";
  EXPECT_TRUE(Settings::HasKey("rebinds"));
}

// The rows' own rules, in a scene of their own.
class RebindRowRules : public ::testing::Test {
 protected:
  // Declared before the engine and so destroyed after it: the folder is still there while the
  // engine is torn down.
  TempDir dir;
  Engine e;
  HeadlessBackend backend;
  // This and row point into the scene and stay null until Build has loaded it.
  input::PlayerInput* player = nullptr;
  MenuAsset::RebindKeyObject* row = nullptr;
  // The path is set before the reload, so the settings come from this test's own folder and not
  // from what an earlier test left in memory.
  void SetUp() override {
    Files::SetPersistentDataPath(dir.path());
    Settings::Reload();
  }
  // The builder is stored in the engine, so it copies withDisplay, which ends with this call. The
  // player comes first because the display and the row both take their actions from it. The row
  // gets a name text only when there is no display, which makes a row built with a display the one
  // without signs.
  void Build(bool withDisplay) {
    e.RegisterScene(0, "rows", [&, withDisplay](Engine& world) {
      player = &GameInput::AddPlayerInput(world);
      if (withDisplay) {
        auto& display = world.CreateGameObject("Display").AddComponent<MenuAsset::RebindingDisplay>();
        display.playerInput = *player;
        display.MenuActionMapName = GameInput::kMenuMap;
        display.GameplayActionMapName = GameInput::kGameplayMap;
      }
      ui::Canvas& canvas = ui::WidgetFactory::CreateCanvas(world);
      ui::Text& name = ui::WidgetFactory::CreateText(canvas.gameObject(), "KeyName", "");
      row = &world.CreateGameObject("Row").AddComponent<MenuAsset::RebindKeyObject>();
      row->inputAction = input::InputActionReference(player->actions, GameInput::kConfirm);
      if (!withDisplay) row->bindingDisplayNameObject = name.gameObject();
    });
    e.LoadSceneNow(0);
    // One frame lets the new components start before a test uses them.
    backend.RunFrames(e, 1);
  }
};

TEST_F(RebindRowRules, WithoutADisplayTheRowLogsTheErrorShowsItsKeyAndDoesNothing) {
  // Captures from before the build, because the error is logged while the row starts up.
  LogCapture log;
  Build(false);
  EXPECT_EQ(log.Count("Please set up a Rebinding Display object for rebinding key object to work!"), 1);
  EXPECT_EQ(log.Lines().back().level, LogLevel::Error);
  EXPECT_EQ(row->bindingDisplayNameObject->GetComponent<ui::Text>()->text, "Enter");
  row->SendRebindingInformation();
  backend.PressKey("k");
  backend.RunFrames(e, 12);
  // Read from the action itself: the K press and the frames after it have left the default path in
  // force.
  EXPECT_EQ(player->actions->FindAction(GameInput::kConfirm)->bindings()[0].effectivePath(), "<Keyboard>/enter");
}

TEST_F(RebindRowRules, ARowWithoutItsSignsStillRebindsAndSaves) {
  Build(true);
  row->SendRebindingInformation();
  // Checked between the request and the key press, the only time the menu map is expected; the
  // gameplay map must be back once K is bound.
  EXPECT_EQ(player->currentActionMap()->name(), GameInput::kMenuMap) << "the game's actions rest while a key is chosen";
  backend.PressKey("k");
  backend.RunFrames(e, 12);
  EXPECT_EQ(player->actions->FindAction(GameInput::kConfirm)->bindings()[0].effectivePath(), "<Keyboard>/k");
  EXPECT_EQ(player->currentActionMap()->name(), GameInput::kGameplayMap);
  EXPECT_NE(Settings::GetString("rebinds").find("<Keyboard>/k"), std::string::npos);
}

}  // namespace
