// Arbitrary text into the replay script parser. A script it refuses must say why; one it
// accepts must be written out as a script that reads back to the same text, and walking it
// frame by frame (mouse paths made as their frames come) must give every event in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/replay/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ReplayParseResult parsed = engine::ReplayScript::Parse(text);
  if (!parsed.script) {
    if (parsed.errors.empty()) std::abort();
    for (const auto& e : parsed.errors)
      if (e.line < 1 || e.message.empty()) std::abort();
    return 0;
  }
  const engine::ReplayScript& script = *parsed.script;
  const std::vector<engine::ReplayEvent> all = script.AllEvents();
  engine::ReplayEventCursor cursor(script);
  std::size_t at = 0;
  auto same = [&](const engine::ReplayEvent& e) {
    if (at >= all.size()) std::abort();
    const engine::ReplayEvent& want = all[at++];
    if (e.frame != want.frame || e.kind != want.kind || e.line != want.line || !(e.point == want.point)) std::abort();
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i > 0 && all[i].frame == all[i - 1].frame) continue;
    for (const engine::ReplayEvent& e : cursor.InputOf(all[i].frame)) same(e);
    while (const engine::ReplayEvent* e = cursor.NextCheck(all[i].frame)) same(*e);
  }
  if (at != all.size()) std::abort();
  const std::string written = parsed.script->Write();
  engine::ReplayParseResult again = engine::ReplayScript::Parse(written);
  if (!again.script || again.script->Write() != written) std::abort();
  return 0;
}
