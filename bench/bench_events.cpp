// Raising an event and pressing a button, with handlers bound to components: the cost that
// every cat's stat change and every click pays.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/ui/Button.h"

namespace {

class Tally : public engine::Behaviour<Tally> {
 public:
  int heard = 0;
  void Hear(int v) { heard += v; }
  void Click() { ++heard; }
};

void BM_EventRaise(benchmark::State& state) {
  engine::Engine engine;
  engine::Event<int> event;
  const int handlers = static_cast<int>(state.range(0));
  for (int i = 0; i < handlers; ++i)
    event.Add(&engine.CreateGameObject("tally").AddComponent<Tally>(), &Tally::Hear);
  for (auto _ : state) event.Raise(1);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(4)->Arg(16);

void BM_ButtonPress(benchmark::State& state) {
  engine::Engine engine;
  auto& button = engine.CreateGameObject("button").AddComponent<engine::ui::Button>();
  button.onClick.Add(&engine.CreateGameObject("tally").AddComponent<Tally>(), &Tally::Click);
  for (auto _ : state) button.Press();
}
BENCHMARK(BM_ButtonPress);

}  // namespace
