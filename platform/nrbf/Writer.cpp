/*
 * Appends one record per call to a growing byte buffer: a type byte, then the fields in stream
 * order, integers low byte first. The header's private helpers do the writing and share one write
 * position, so call order is stream order. Ids, counts and nesting are not checked here. A stream
 * opens with SerializationHeader, closes with MessageEnd, and Finish then hands over the bytes.
 */
#include "platform/nrbf/Writer.h"

#include <bit>
#include <cstring>

namespace engine::nrbf {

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
  // Members typed Primitive, String, Primitive give three type bytes above but two detail bytes
  // here; the reader pairs them by walking the types again.
  for (const MemberDefinition& m : members)
    if (m.binaryType == BinaryType::Primitive || m.binaryType == BinaryType::PrimitiveArray)
      Byte(static_cast<std::uint8_t>(m.primitiveType));
  Int32(libraryId);
}

// The object may be defined later in the stream, since the reader checks such ids at the end.
void Writer::MemberReference(std::int32_t objectId) {
  Record(RecordType::MemberReference);
  Int32(objectId);
}

void Writer::ObjectNull() { Record(RecordType::ObjectNull); }

void Writer::ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int32_t> values) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(objectId);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  if constexpr (std::endian::native == std::endian::little) {
    std::uint8_t* at = Room(values.size() * 4);
    // An empty span may have a null pointer, which memcpy must not get even for zero bytes.
    if (!values.empty()) std::memcpy(at, values.data(), values.size() * 4);
  } else {
    for (std::int32_t v : values) Int32(v);
  }
}

void Writer::ArraySinglePrimitive(std::int32_t objectId, const std::vector<bool>& values) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(objectId);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
  std::uint8_t* at = Room(values.size());
  // vector<bool> has no contiguous bools to copy, so each value is stored as its own byte.
  for (bool v : values) *at++ = v ? 1 : 0;
}

// With fewer than `length` elements, the reader would take the next records, even MessageEnd, as
// elements.
void Writer::ArraySingleString(std::int32_t objectId, std::int32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(objectId);
  Int32(length);
}

void Writer::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace engine::nrbf
