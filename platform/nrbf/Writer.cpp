#include "platform/nrbf/Writer.h"

#include <bit>
#include <cstring>

namespace engine::nrbf {

void Writer::Int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  const std::uint8_t le[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                              static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  bytes_.insert(bytes_.end(), le, le + 4);
}

void Writer::UInt64(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::size_t Writer::StringSize(std::size_t size) {
  std::size_t prefix = 1;
  for (std::size_t n = size >> 7; n != 0; n >>= 7) ++prefix;
  return prefix + size;
}

void Writer::String(std::string_view value) {
  // The length in seven-bit groups, low group first, the high bit marking "more follows".
  auto n = static_cast<std::uint32_t>(value.size());
  while (n >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(n));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void Writer::SerializationHeader(std::int32_t rootId, std::int32_t headerId) {
  Record(RecordType::SerializationHeader);
  Int32(rootId);
  Int32(headerId);
  Int32(1);  // major version
  Int32(0);  // minor version
}

void Writer::BinaryLibrary(std::int32_t libraryId, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(libraryId);
  String(name);
}

void Writer::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                      std::span<const MemberDefinition> members, std::int32_t libraryId) {
  Record(RecordType::ClassWithMembersAndTypes);
  Int32(objectId);
  String(className);
  Int32(static_cast<std::int32_t>(members.size()));
  for (const MemberDefinition& m : members) String(m.name);
  // All the member types first, then the extra detail of those that carry one.
  for (const MemberDefinition& m : members) Byte(static_cast<std::uint8_t>(m.binaryType));
  for (const MemberDefinition& m : members)
    if (m.binaryType == BinaryType::Primitive || m.binaryType == BinaryType::PrimitiveArray)
      Byte(static_cast<std::uint8_t>(m.primitiveType));
  Int32(libraryId);
}

void Writer::MemberReference(std::int32_t objectId) {
  Record(RecordType::MemberReference);
  Int32(objectId);
}

void Writer::ObjectNull() { Record(RecordType::ObjectNull); }

void Writer::BinaryObjectString(std::int32_t objectId, std::string_view value) {
  Record(RecordType::BinaryObjectString);
  Int32(objectId);
  String(value);
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int32_t> values) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(objectId);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  if constexpr (std::endian::native == std::endian::little) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + values.size() * 4);
    if (!values.empty()) std::memcpy(bytes_.data() + at, values.data(), values.size() * 4);
  } else {
    for (std::int32_t v : values) Int32(v);
  }
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, const std::vector<bool>& values) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(objectId);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
  for (bool v : values) Byte(v ? 1 : 0);
}

void Writer::ArraySingleString(std::int32_t objectId, std::int32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(objectId);
  Int32(length);
}

void Writer::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace engine::nrbf
