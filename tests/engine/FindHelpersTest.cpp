// The find helpers answer from lists kept by type: whatever order components come and go in,
// and whenever a type is first asked for, they answer what a walk over every component would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Compares what the find helpers return with literal lists of labels, so both membership and order
// are checked. Apple and Pear share an interface that is not itself a component, so a find by that
// interface has to merge several classes in creation order. Finds are repeated between creations,
// copies, destroys and deactivations, because a type's list starts at its first find and must stay
// right afterwards. After a Destroy, the tests run a frame before they look again.
class Labelled {
 public:
  virtual ~Labelled() = default;
  virtual std::string Label() const = 0;
};

class Apple : public Behaviour<Apple>, public Labelled {
 public:
  // Reads the object's name at each call, so renaming an object shows in the next find.
  std::string Label() const override { return "apple:" + gameObject().name; }
};

class Pear : public Behaviour<Pear>, public Labelled {
 public:
  std::string Label() const override { return "pear:" + gameObject().name; }
};

// Has no label: it takes up places among the created components without belonging in a find by
// interface.
class Plain : public Behaviour<Plain> {};

template <class T>
std::vector<std::string> Found(const Engine& engine) {
  std::vector<std::string> out;
  for (T* t : engine.FindObjectsOfType<T>()) out.push_back(t->Label());
  return out;
}
using Labels = std::vector<std::string>;

}  // namespace

TEST(FindHelpersTest, AnswerInCreationOrderAsComponentsComeAndGo) {
  Engine engine;
  HeadlessBackend backend;
  GameObject& one = engine.CreateGameObject("one");
  one.AddComponent<Plain>();
  one.AddComponent<Apple>();
  EXPECT_EQ(Found<Labelled>(engine), (Labels{"apple:one"})) << "the interface's list, built at its first find";

  GameObject& two = engine.CreateGameObject("two");
  two.AddComponent<Pear>();
  GameObject& three = engine.CreateGameObject("three");
  three.AddComponent<Apple>();
  EXPECT_EQ(Found<Labelled>(engine), (Labels{"apple:one", "pear:two", "apple:three"}));
  EXPECT_EQ(Found<Apple>(engine), (Labels{"apple:one", "apple:three"})) << "a class first asked for later";

  // The copied Pear counts as created now, so it comes after three's Apple although its source is
  // older.
  GameObject& copy = engine.Instantiate(two, {1, 0, 0});
  copy.name = "copy";
  engine.Destroy(one);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(Found<Labelled>(engine), (Labels{"pear:two", "apple:three", "pear:copy"}));
  EXPECT_EQ(Found<Apple>(engine), (Labels{"apple:three"}));

  // Destroys just the component; the object two lives on with nothing labelled.
  engine.Destroy(*two.GetComponent<Pear>());
  // Order follows the component's creation, not its object's: three is older than copy, yet its
  // new Pear comes last.
  three.AddComponent<Pear>();
  backend.RunFrames(engine, 1);
  EXPECT_EQ(Found<Labelled>(engine), (Labels{"apple:three", "pear:copy", "pear:three"}));
  EXPECT_EQ(engine.FindFirstObjectOfType<Pear>()->Label(), "pear:copy");

  three.SetActive(false);
  EXPECT_EQ(Found<Labelled>(engine), (Labels{"pear:copy"})) << "an inactive object is not found";
  // The Apple on one was destroyed and the one on three is inactive, so there is nothing to
  // return.
  EXPECT_EQ(engine.FindFirstObjectOfType<Apple>(), nullptr);
  EXPECT_EQ(engine.FindFirstObjectOfType<Plain>(), nullptr) << "first asked for after its only one was destroyed";
}

TEST(FindHelpersTest, ATypeFirstAskedForAfterManyClassesCameAnswersInCreationOrder) {
  Engine engine;
  HeadlessBackend backend;
  // Makes apple, pear, apple, pear, apple. Gathering class by class would put b after e, where
  // creation order puts it between a and c.
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    GameObject& go = engine.CreateGameObject(name);
    go.AddComponent<Plain>();
    if (go.name == "b" || go.name == "d") {
      go.AddComponent<Pear>();
    } else {
      go.AddComponent<Apple>();
    }
  }
  engine.Destroy(*engine.Find("d"));
  backend.RunFrames(engine, 1);
  EXPECT_EQ(Found<Labelled>(engine), (Labels{"apple:a", "pear:b", "apple:c", "apple:e"}))
      << "apples and pears interleaved, as they were made";
  EXPECT_EQ(Found<Pear>(engine), (Labels{"pear:b"}));
}

namespace {
// Notes its label in a shared list on each frame tick.
class Ticker : public Behaviour<Ticker>, public Labelled {
 public:
  std::string label;
  std::vector<std::string>* ticks = nullptr;
  std::string Label() const override { return label; }
  void Update() override { ticks->push_back(label); }
};
}  // namespace

TEST(FindHelpersTest, AComponentPlacedBesideAnotherTicksAndIsFoundInItsPlace) {
  Engine engine;
  HeadlessBackend backend;
  std::vector<std::string> ticks;
  // ticks must be set before the next frame runs, as Update writes through it unchecked.
  auto add = [&](GameObject& go, const std::string& label) -> Ticker& {
    Ticker& t = go.AddComponent<Ticker>();
    t.label = label;
    t.ticks = &ticks;
    return t;
  };
  GameObject& first = engine.CreateGameObject("first");
  Ticker& anchor = add(first, "anchor");
  add(engine.CreateGameObject("second"), "second");
  // Starts the interface's list before the later placements, which must then be inserted into it.
  // Ticker's own list is not asked for until the end.
  EXPECT_EQ(Found<Labelled>(engine), (Labels{"anchor", "second"}));
  backend.RunFrames(engine, 1);

  // Made later, yet placed as if the first object had been made with them.
  for (auto [offset, label] : {std::pair{2, "after"}, std::pair{-1, "before"}, std::pair{1, "just after"}}) {
    // The offset decides the place, not the order of the calls: -1 before, 0 the anchor, 1 just
    // after, 2 after.
    Ticker& placed = first.AddComponentBeside<Ticker>(anchor, offset);
    placed.label = label;
    placed.ticks = &ticks;
  }
  // Drops the earlier frame's ticks, so the list holds exactly one frame.
  ticks.clear();
  backend.RunFrames(engine, 1);
  const Labels inOrder{"before", "anchor", "just after", "after", "second"};
  EXPECT_EQ(ticks, inOrder);
  EXPECT_EQ(Found<Labelled>(engine), inOrder);
  EXPECT_EQ(first.GetComponent<Ticker>()->label, "before") << "the object's own list is in the same order";
  EXPECT_EQ(Found<Ticker>(engine), inOrder) << "a type first asked for afterwards";
}
