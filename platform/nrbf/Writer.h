#pragma once
// Writes MS-NRBF records one after another into a byte buffer. It knows the layout of each
// record, not the shape of any graph: the caller writes records in a valid order and picks
// the object ids.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/Format.h"

namespace engine::nrbf {

class Writer {
 public:
  // `expectedSize`: room to make up front; a good guess saves growing the buffer.
  explicit Writer(std::size_t expectedSize = 0) { bytes_.resize(expectedSize); }

  void SerializationHeader(std::int32_t rootId, std::int32_t headerId);
  void BinaryLibrary(std::int32_t libraryId, std::string_view name);
  // A class record with member names and types. Its member values follow: bare primitives
  // for Primitive members, records (references, strings, nulls) for the others.
  void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                std::span<const MemberDefinition> members, std::int32_t libraryId);

  // Bare primitive values, as class members typed Primitive carry them.
  void Int32Value(std::int32_t value) { Int32(value); }
  void DateTimeValue(DateTime value) { UInt64(value.ToRaw()); }

  void MemberReference(std::int32_t objectId);
  void ObjectNull();
  void BinaryObjectString(std::int32_t objectId, std::string_view value) {
    std::uint8_t* at = Room(5 + StringSize(value.size()));
    *at++ = static_cast<std::uint8_t>(RecordType::BinaryObjectString);
    at = PutInt32(at, objectId);
    PutString(at, value);
  }

  void ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int32_t> values);
  void ArraySinglePrimitive(std::int32_t objectId, const std::vector<bool>& values);
  // The head of a string array; `length` element records (strings, references, nulls) follow.
  void ArraySingleString(std::int32_t objectId, std::int32_t length);

  void MessageEnd();

  std::vector<std::uint8_t> Finish() && {
    bytes_.resize(size_);
    return std::move(bytes_);
  }

  // Bytes that a length-prefixed string of `size` bytes takes in the stream.
  static std::size_t StringSize(std::size_t size) {
    std::size_t prefix = 1;
    for (std::size_t n = size >> 7; n != 0; n >>= 7) ++prefix;
    return prefix + size;
  }

 private:
  // The next `count` bytes of the buffer, to be filled by the caller.
  std::uint8_t* Room(std::size_t count) {
    if (size_ + count > bytes_.size()) [[unlikely]]
      bytes_.resize(std::max(bytes_.size() * 2, size_ + count));
    std::uint8_t* at = bytes_.data() + size_;
    size_ += count;
    return at;
  }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Byte(std::uint8_t value) { *Room(1) = value; }
  void Int32(std::int32_t value) { PutInt32(Room(4), value); }
  void UInt64(std::uint64_t value) {
    std::uint8_t* at = Room(8);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  void String(std::string_view value) { PutString(Room(StringSize(value.size())), value); }

  // Fill room already made; each answers where the next byte goes.
  static std::uint8_t* PutInt32(std::uint8_t* at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) *at++ = static_cast<std::uint8_t>(bits >> (8 * i));
    return at;
  }
  // A length-prefixed string: the length in seven-bit groups, low group first, the high bit
  // marking "more follows", then the bytes.
  static std::uint8_t* PutString(std::uint8_t* at, std::string_view value) {
    auto n = static_cast<std::uint32_t>(value.size());
    for (; n >= 0x80; n >>= 7) *at++ = static_cast<std::uint8_t>(n | 0x80);
    *at++ = static_cast<std::uint8_t>(n);
    if (!value.empty()) std::memcpy(at, value.data(), value.size());
    return at + value.size();
  }

  std::vector<std::uint8_t> bytes_;  // written up to size_
  std::size_t size_ = 0;
};

}  // namespace engine::nrbf
