#pragma once
// Writes MS-NRBF records one after another into a byte buffer. It knows the layout of each
// record, not the shape of any graph: the caller writes records in a valid order and picks
// the object ids.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/Format.h"

namespace engine::nrbf {

class Writer {
 public:
  explicit Writer(std::size_t expectedSize = 0) { bytes_.reserve(expectedSize); }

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
  void BinaryObjectString(std::int32_t objectId, std::string_view value);

  void ArraySinglePrimitive(std::int32_t objectId, std::span<const std::int32_t> values);
  void ArraySinglePrimitive(std::int32_t objectId, const std::vector<bool>& values);
  // The head of a string array; `length` element records (strings, references, nulls) follow.
  void ArraySingleString(std::int32_t objectId, std::int32_t length);

  void MessageEnd();

  std::vector<std::uint8_t> Finish() && { return std::move(bytes_); }

  // Bytes that a length-prefixed string of `size` bytes takes in the stream.
  static std::size_t StringSize(std::size_t size);

 private:
  void Record(RecordType type) { bytes_.push_back(static_cast<std::uint8_t>(type)); }
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Int32(std::int32_t value);
  void UInt64(std::uint64_t value);
  void String(std::string_view value);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::nrbf
