#pragma once
// Record and type codes of the MS-NRBF binary object-graph format, and the few facts about
// them that both the reader and the writer need.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
  SerializationHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a member or an array element is typed in class and array metadata.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The kind held in the top two bits of a serialized DateTime. Raw kind 3 marks a local time in
// the repeated hour when daylight saving ends; it is still a local time.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  std::int64_t ticks = 0;  // 100 ns units since 0001-01-01 00:00
  DateTimeKind kind = DateTimeKind::Unspecified;

  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

  static DateTime FromRaw(std::uint64_t raw) {
    const auto kindBits = static_cast<std::uint8_t>(raw >> 62);
    return {static_cast<std::int64_t>(raw & kTicksMask),
            kindBits == 0 ? DateTimeKind::Unspecified : kindBits == 1 ? DateTimeKind::Utc : DateTimeKind::Local};
  }
  std::uint64_t ToRaw() const {
    return (static_cast<std::uint64_t>(ticks) & kTicksMask) | (static_cast<std::uint64_t>(kind) << 62);
  }
  bool operator==(const DateTime&) const = default;
};

// One member of a class: its name and how its values are typed. `primitiveType` applies to
// Primitive and PrimitiveArray members.
struct MemberDefinition {
  std::string_view name;
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitiveType = PrimitiveType::Null;
};

// Whether a byte read from a stream names a primitive type a value can have. Null and String
// exist in the enumeration but never type a primitive member, array element or typed value.
inline bool IsValuePrimitiveType(std::uint8_t code) {
  return code >= 1 && code <= 16 && code != 4;
}

// Bytes one value occupies in the stream, or 0 for the variable-length ones (Char is UTF-8,
// Decimal is a length-prefixed string).
inline std::size_t FixedWidth(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
    case PrimitiveType::Null:
    case PrimitiveType::String: return 0;
  }
  return 0;
}

const char* ToString(RecordType type);
const char* ToString(PrimitiveType type);

// Thrown inside the reader when the input is not a well-formed stream; the public entry
// points catch it and hand back its message.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::nrbf
