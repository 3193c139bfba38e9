// The windows of the built main scene answer to their names: each name stands for exactly one
// object under the canvas (a second one would make every look-up by name a guess), and that
// object is the one its class runs on (the window or its panel), so a look-up by name reaches
// the window's behaviour.
#include <functional>
#include <ostream>
#include <string>

#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "mainscene/CatStorageHandler.h"
#include "mainscene/Discover.h"
#include "mainscene/CollectionBook.h"
#include "mainscene/IDHandler.h"
#include "mainscene/SliderMenu.h"
#include "rehome/RehomeHistoryHandler.h"
#include "rehome/RehomeManager.h"
#include "tests/support/BoardsFixture.h"

namespace {

struct NamedWindowCase {
  const char* caseName;
  const char* objectName;
  // Whether the window carries the class that runs it (none: nothing to check).
  std::function<bool(engine::GameObject&)> runBy;
};
void PrintTo(const NamedWindowCase& c, std::ostream* os) { *os << c.caseName; }

// The class sits on the window itself or on the panel the window shows.
template <class Runner>
std::function<bool(engine::GameObject&)> RunBy() {
  return [](engine::GameObject& window) {
    if (window.GetComponent<Runner>()) return true;
    for (engine::GameObject* child : window.transform().children())
      if (child->name == "Panel" && child->GetComponent<Runner>()) return true;
    return false;
  };
}

int CountNamed(engine::GameObject& root, const std::string& name) {
  int count = 0;
  for (engine::GameObject* child : root.transform().children())
    if (!child->IsDestroyed()) count += (child->name == name) + CountNamed(*child, name);
  return count;
}

class SceneObjectNamesTest : public BoardsFixture, public ::testing::WithParamInterface<NamedWindowCase> {};

TEST_P(SceneObjectNamesTest, NamesOneObjectThatItsClassRunsOn) {
  const NamedWindowCase& c = GetParam();
  StartMainScene();
  ASSERT_NE(Canvas(), nullptr);

  EXPECT_EQ(CountNamed(Canvas()->gameObject(), c.objectName), 1) << c.objectName;
  engine::GameObject* window = Window(c.objectName);
  ASSERT_NE(window, nullptr) << c.objectName;
  if (c.runBy) {
    EXPECT_TRUE(c.runBy(*window)) << c.objectName << " is not the object its class runs on";
  }
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, SceneObjectNamesTest,
    ::testing::Values(NamedWindowCase{"pop_up", sceneobject::kPopUp, RunBy<CatPopUpHandler>()},
                      NamedWindowCase{"side_tray", sceneobject::kSideTray, RunBy<SliderMenu>()},
                      NamedWindowCase{"discover_board", sceneobject::kDiscoverBoard, RunBy<Discover>()},
                      NamedWindowCase{"storage_list", sceneobject::kStorageList, RunBy<CatStorageHandler>()},
                      NamedWindowCase{"rehome_board", sceneobject::kRehomeBoard, RunBy<RehomeManager>()},
                      NamedWindowCase{"rehome_history", sceneobject::kRehomeHistory, RunBy<RehomeHistoryHandler>()},
                      NamedWindowCase{"id_page", sceneobject::kIDPage, RunBy<IDHandler>()},
                      NamedWindowCase{"collection_book", sceneobject::kCollectionBook, RunBy<CollectionBook>()},
                      NamedWindowCase{"tutorial_text", sceneobject::kTutorialText, nullptr},
                      NamedWindowCase{"tutorial_button", sceneobject::kTutorialButton, nullptr},
                      NamedWindowCase{"settings_page", sceneobject::kSettingsPage, nullptr}),
    [](const ::testing::TestParamInfo<NamedWindowCase>& info) { return std::string(info.param.caseName); });

}  // namespace
