#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The standard base64 alphabet with "=" padding, as a file embedded in one line of text.
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // None unless `text` is well-formed: a multiple of four characters from the alphabet,
  // with padding only at the end.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
