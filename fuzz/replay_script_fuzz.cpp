// Arbitrary text into the replay script parser. A script it refuses must say why; one it
// accepts must be written out as a script that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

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
  const std::string written = parsed.script->Write();
  engine::ReplayParseResult again = engine::ReplayScript::Parse(written);
  if (!again.script || again.script->Write() != written) std::abort();
  return 0;
}
