// Cost of one frame of the windowed painter (SDL's software renderer on a hidden window of
// the dummy video driver) that draws six name labels, each a name it has not drawn before,
// as the names grow from a few letters to a megabyte (a save someone made by hand).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/backend/sdl/SdlPainter.h"
#include "platform/render/DrawList.h"

namespace {

// A name of `bytes` bytes that no frame drew before: its serial number comes first.
std::string NameOfLength(const std::string& tail, std::size_t bytes, long long serial) {
  std::string name = "Miso " + std::to_string(serial) + " ";
  name.append(tail, 0, bytes > name.size() ? bytes - name.size() : 0);
  return name;
}

void BM_FrameOfNewNames(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("names", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return state.SkipWithError(SDL_GetError());
  {
    engine::SdlPainter painter(renderer);
    const auto bytes = static_cast<std::size_t>(state.range(0));
    std::string tail;
    while (tail.size() < bytes) tail += "Whiskers Fluffington ";
    long long serial = 0;
    engine::DrawList list;
    for (auto _ : state) {
      list.Clear();
      for (int i = 0; i < 6; ++i) {
        engine::DrawText t;
        t.text = NameOfLength(tail, bytes, serial++);
        t.box = {100, 900.0f - 120.0f * static_cast<float>(i), 400, 60};  // a storage card's name box
        t.fontSize = 40;
        t.color = {0.1f, 0.1f, 0.1f, 1};
        list.AddCanvasText(t);
      }
      painter.Paint(list);
      SDL_RenderPresent(renderer);
    }
    state.counters["name_bytes"] = static_cast<double>(bytes);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_FrameOfNewNames)->Arg(8)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
