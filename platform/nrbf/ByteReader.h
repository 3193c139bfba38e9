#pragma once
// A cursor over a byte buffer that never reads past its end. Every read checks the bytes
// left first and throws FormatError (with the offset) when they do not suffice, so a length
// taken from the input can never lead to a read, or an allocation, the input cannot back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "platform/nrbf/Format.h"

namespace engine::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  std::uint8_t PeekByte() const {
    Require(1);
    return bytes_[pos_];
  }
  std::uint8_t ReadByte() {
    Require(1);
    return bytes_[pos_++];
  }

  template <class T>
  T Read() {
    static_assert(std::is_integral_v<T>);
    Require(sizeof(T));
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      value |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(bytes_[pos_ + i]) << (8 * i));
    pos_ += sizeof(T);
    return static_cast<T>(value);
  }
  std::int32_t ReadInt32() { return Read<std::int32_t>(); }

  std::span<const std::uint8_t> ReadBytes(std::size_t count) {
    Require(count);
    auto out = bytes_.subspan(pos_, count);
    pos_ += count;
    return out;
  }

  // A length written seven bits per byte, low bits first, in at most five bytes; at most
  // 2^31 - 1 like every length in the format.
  std::int32_t ReadLengthPrefix() {
    if (Remaining() > 0 && bytes_[pos_] < 0x80) return bytes_[pos_++];  // the usual one-byte form
    return ReadLongLengthPrefix();
  }
  // A length-prefixed UTF-8 string. Invalid sequences become U+FFFD, as conforming readers
  // decode them.
  std::string ReadString();
  // The bytes of a length-prefixed string, as they are in the stream.
  std::span<const std::uint8_t> ReadStringBytes();
  // One UTF-8 encoded character, as its code point.
  char32_t ReadChar();

  [[noreturn]] void Fail(const std::string& message) const { FailAt(pos_, message); }
  [[noreturn]] static void FailAt(std::size_t offset, const std::string& message);

 private:
  std::int32_t ReadLongLengthPrefix();
  void Require(std::size_t count) const {
    if (count > Remaining()) [[unlikely]]
      FailShort(count);
  }
  [[noreturn]] void FailShort(std::size_t count) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Appends `bytes` to `out` as UTF-8, replacing each invalid sequence by U+FFFD.
void AppendValidUtf8(std::span<const std::uint8_t> bytes, std::string& out);
// Whether every byte is below 0x80 (and so the bytes are valid UTF-8 as they are).
bool IsAscii(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
