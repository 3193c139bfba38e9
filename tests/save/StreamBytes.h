#pragma once
// Hand-built MS-NRBF bytes for the reader tests: each call appends one field of a record,
// little-endian, exactly as the record layouts give them, so a test reads like the layout.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class StreamBytes {
 public:
  StreamBytes& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  StreamBytes& Raw(std::initializer_list<std::uint8_t> v) {
    bytes.insert(bytes.end(), v);
    return *this;
  }
  StreamBytes& I32(std::int32_t v) { return LittleEndian(static_cast<std::uint32_t>(v), 4); }
  StreamBytes& U64(std::uint64_t v) { return LittleEndian(v, 8); }
  // A length-prefixed string: the byte count in 7-bit groups, low group first.
  StreamBytes& Str(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t group = n & 0x7F;
      n >>= 7;
      U8(n ? (group | 0x80) : group);
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }

  // Whole records that most streams need.
  StreamBytes& Header(std::int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  StreamBytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
  StreamBytes& End() { return U8(11); }

  std::vector<std::uint8_t> bytes;

 private:
  StreamBytes& LittleEndian(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
};

inline std::vector<std::uint8_t> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(CATFOSTER_TEST_DATA_DIR) + "/save/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
