/*
 * Decodes length prefixes, strings and single characters, and holds the UTF-8 checks they share.
 * ReadString gets its bytes from ReadStringBytes, which checks the length against what is left,
 * and passes them to AppendValidUtf8, which copies ASCII whole and sends the rest through
 * ValidSequenceLength. ReadChar uses the same check but throws where a string would get a
 * replacement mark.
 */
#include "platform/nrbf/ByteReader.h"

namespace engine::nrbf {

void ByteReader::FailAt(std::size_t offset, const std::string& message) {
  throw FormatError("at byte " + std::to_string(offset) + ": " + message);
}

void ByteReader::FailShort(std::size_t count) const {
  Fail("the data ends in the middle of a record (" + std::to_string(count) + " bytes needed, " +
       std::to_string(Remaining()) + " left)");
}

// Each byte adds seven bits above the earlier ones, and a clear top bit ends the number. AC 02
// gives 0x2C + (2 << 7) = 300.
std::int32_t ByteReader::ReadLongLengthPrefix() {
  const std::size_t start = pos_;
  std::uint32_t value = 0;
  for (int i = 0; i < 5; ++i) {
    const std::uint8_t byte = ReadByte();
    // The fifth byte carries bits 28..31; only bits 28..30 fit a non-negative 32-bit length.
    if (i == 4 && byte > 0x07) FailAt(start, "a length prefix is larger than 2^31 - 1");
    value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) return static_cast<std::int32_t>(value);
  }
  FailAt(start, "a length prefix runs past five bytes");
}

std::span<const std::uint8_t> ByteReader::ReadStringBytes() {
  // Kept so that a bad length is reported at its prefix, not at the byte after it.
  const std::size_t start = pos_;
  const std::int32_t length = ReadLengthPrefix();
  if (static_cast<std::size_t>(length) > Remaining())
    FailAt(start, "a string of " + std::to_string(length) + " bytes is longer than the " +
                      std::to_string(Remaining()) + " bytes left");
  return ReadBytes(static_cast<std::size_t>(length));
}

std::string ByteReader::ReadString() {
  std::string out;
  AppendValidUtf8(ReadStringBytes(), out);
  return out;
}

namespace {
// Length of the UTF-8 sequence starting at `bytes[i]` when it is valid (shortest form, no
// surrogates, at most U+10FFFF), else 0.
std::size_t ValidSequenceLength(std::span<const std::uint8_t> bytes, std::size_t i) {
  const std::uint8_t lead = bytes[i];
  const std::size_t left = bytes.size() - i;
  // Tests the bound before reading, so a sequence cut off by the end counts as invalid. The
  // optional range narrows the second byte for the leads that need it.
  auto cont = [&](std::size_t k, std::uint8_t lo = 0x80, std::uint8_t hi = 0xBF) {
    return k < left && bytes[i + k] >= lo && bytes[i + k] <= hi;
  };
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
  // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would be a
  // surrogate. F0 and F4 below are narrowed likewise, against overlong forms and values past
  // U+10FFFF.
  if (lead == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if (lead == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
  if (lead >= 0xE1 && lead <= 0xEF) return cont(1) && cont(2) ? 3 : 0;
  if (lead == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (lead == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}
}  // namespace

// Eight bytes at a time; the last word may overlap the one before.
bool IsAscii(std::span<const std::uint8_t> bytes) {
  const std::size_t n = bytes.size();
  if (n < 8) {
    std::uint8_t any = 0;
    for (std::uint8_t b : bytes) any |= b;
    return any < 0x80;
  }
  std::uint64_t any = 0, word;
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    std::memcpy(&word, bytes.data() + i, 8);
    any |= word;
  }
  // Covers the tail the loop leaves. With n = 13 the loop reads bytes 0 to 7 and this word bytes 5
  // to 12; it needs n >= 8, which the branch above ensures.
  std::memcpy(&word, bytes.data() + n - 8, 8);
  return ((any | word) & 0x8080808080808080) == 0;
}

void AppendValidUtf8(std::span<const std::uint8_t> bytes, std::string& out) {
  // Most names are ASCII, and valid as they are.
  if (IsAscii(bytes)) {
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return;
  }
  std::size_t ascii = 0;
  while (ascii < bytes.size() && bytes[ascii] < 0x80) ++ascii;
  out.append(reinterpret_cast<const char*>(bytes.data()), ascii);
  for (std::size_t i = ascii; i < bytes.size();) {
    const std::size_t n = ValidSequenceLength(bytes, i);
    if (n == 0) {
      out.append("\xEF\xBF\xBD");
      // The lead is skipped unconditionally, so the loop advances even on a stray byte. E2 82 41
      // gives one mark for E2 82, then the letter 41.
      ++i;
      // Skip the continuation bytes of the broken sequence, so one fault gives one mark.
      while (i < bytes.size() && (bytes[i] & 0xC0) == 0x80) ++i;
    } else {
      out.append(reinterpret_cast<const char*>(bytes.data() + i), n);
      i += n;
    }
  }
}

char32_t ByteReader::ReadChar() {
  const std::size_t start = pos_;
  const std::uint8_t lead = ReadByte();
  if (lead < 0x80) return lead;
  // A stray continuation byte (80 to BF) also gets 1 here and is turned down by the validity check
  // below.
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (Remaining() < extra) Fail("the data ends inside a Char value");
  // Steps back onto the lead byte so the check sees the whole sequence; the test above keeps the
  // subspan inside the buffer.
  --pos_;
  const std::size_t n = ValidSequenceLength(bytes_.subspan(pos_, extra + 1), 0);
  if (n != extra + 1) FailAt(start, "a Char value is not valid UTF-8");
  // The mask keeps the lead's payload bits: 0x0F for two extra bytes. E2 82 AC goes 0x2, 0x82,
  // 0x20AC.
  char32_t cp = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (bytes_[pos_ + k] & 0x3F);
  pos_ += n;
  return cp;
}

}  // namespace engine::nrbf
