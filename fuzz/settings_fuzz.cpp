// Arbitrary bytes as the settings file. Whatever it accepts holds only finite floats (the
// store never hands out anything else) and writes back to a file that reads the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "platform/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::SettingsFile;
  const auto entries = SettingsFile::Parse({data, size});
  if (!entries) return 0;
  for (const auto& [key, value] : *entries)
    if (const auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) std::abort();
  const std::string text = SettingsFile::Encode(*entries);
  const auto again = SettingsFile::Parse({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (!again || *again != *entries) std::abort();
  return 0;
}
