/*
 * Implements lookups over a finished object graph and typed access to its values. An id goes
 * through the id table to a slot, whose kind says which store its index belongs to; from there
 * callers reach class members by name or array elements by position. Primitive elements sit in a
 * list chosen by storage width, other elements in sparse lists sorted by index. Most lookups
 * answer a miss with an empty result, while array element access relies on the caller for valid
 * positions.
 */
#include "platform/nrbf/Graph.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine::nrbf {

// A value outside the enumeration matches no case and gets the text after the switch, so a code
// cast from a raw byte can still be printed.
const char* ToString(RecordType type) {
  switch (type) {
    case RecordType::SerializationHeader: return "SerializationHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  return "unknown record";
}

const char* ToString(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  return "unknown type";
}

// Accepts exactly Int32, with no conversion from other integer types; GetInteger is the wider one.
// Narrowing drops the zero extension, so bits 0xFFFFFFFF give -1.
std::optional<std::int32_t> Primitive::GetInt32() const {
  if (type != PrimitiveType::Int32) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<bool> Primitive::GetBool() const {
  if (type != PrimitiveType::Boolean) return std::nullopt;
  return bits != 0;
}

std::optional<DateTime> Primitive::GetDateTime() const {
  if (type != PrimitiveType::DateTime) return std::nullopt;
  return DateTime::FromRaw(bits);
}

std::optional<std::int64_t> Primitive::GetInteger() const {
  switch (type) {
    // The bits are zero-extended, so narrowing to the signed type first restores the sign: an
    // SByte with bits 0xFF gives -1, while a Byte with the same bits gives 255 below.
    case PrimitiveType::SByte: return static_cast<std::int8_t>(bits);
    case PrimitiveType::Int16: return static_cast<std::int16_t>(bits);
    case PrimitiveType::Int32: return static_cast<std::int32_t>(bits);
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan: return static_cast<std::int64_t>(bits);
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::Char:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64: return static_cast<std::int64_t>(bits);
    // DateTime and Decimal end here as well as the floating types: a DateTime's bits mix kind and
    // ticks, and a Decimal's are only an index.
    default: return std::nullopt;
  }
}

std::optional<double> Primitive::GetFloating() const {
  if (type == PrimitiveType::Double) return std::bit_cast<double>(bits);
  // A Single occupies the low 32 bits; reinterpreting all 64 as a double would give another
  // number. Widening the float to double is exact.
  if (type == PrimitiveType::Single) return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
  return std::nullopt;
}

// Decides which of the values lists holds an element. Char and Decimal need their own answer
// because FixedWidth gives 0 for both.
std::size_t StorageWidth(PrimitiveType type) {
  // Char is kept as its code point and Decimal as an index into the graph's decimal texts.
  if (type == PrimitiveType::Char || type == PrimitiveType::Decimal) return 4;
  return FixedWidth(type);
}

// Looks at the dimensions and not at the shape, so an offset array whose one lower bound is 0
// qualifies too.
bool ArrayObject::IsSingleDimension() const {
  if (lengths.size() != 1) return false;
  for (std::int32_t bound : lowerBounds)
    if (bound != 0) return false;
  return true;
}

bool ArrayObject::HoldsPrimitives(PrimitiveType type) const {
  // Both parts matter: a PrimitiveArray element type also carries a primitive type, but its
  // elements are references to arrays.
  return elementType.binaryType == BinaryType::Primitive && elementType.primitiveType == type;
}

// Goes by the declared element type, so an object array that happens to contain only strings gives
// false.
bool ArrayObject::HoldsStrings() const { return elementType.binaryType == BinaryType::String; }

// Does no range check, and the array must be a primitive one whose elements are still in place
// (see TakeInt32s).
Primitive ArrayObject::PrimitiveAt(std::int32_t i) const {
  const PrimitiveType type = elementType.primitiveType;
  const auto at = static_cast<std::size_t>(i);
  switch (StorageWidth(type)) {
    case 1: return {type, values8[at]};
    case 2: return {type, values16[at]};
    // Goes through unsigned to keep the bits zero-extended: a stored -1 becomes 0xFFFFFFFF, where
    // a direct conversion would set the upper half as well.
    case 4: return {type, static_cast<std::uint32_t>(values32[at])};
    default: return {type, values64[at]};
  }
}

std::size_t ArrayObject::PrimitiveCount() const {
  // One list at most is filled, so the sum is its size. After TakeInt32s has moved the elements
  // out it is 0, although length is unchanged.
  return values8.size() + values16.size() + values32.size() + values64.size();
}

Value ArrayObject::ElementAt(std::int32_t i) const {
  if (elementType.binaryType == BinaryType::Primitive) return PrimitiveAt(i);
  // Binary search, which relies on both lists being in ascending index order. With references at 0
  // and 5, index 3 lands on the entry for 5, fails the equality test and moves on to the boxed
  // values.
  auto ref = std::lower_bound(references.begin(), references.end(), i,
                              [](const Ref& r, std::int32_t index) { return r.index < index; });
  if (ref != references.end() && ref->index == i) return Reference{ref->id};
  auto box = std::lower_bound(boxed.begin(), boxed.end(), i,
                              [](const Boxed& b, std::int32_t index) { return b.index < index; });
  if (box != boxed.end() && box->index == i) return box->value;
  return Null{};
}

void ArrayObject::CopyInt32s(std::int32_t count, std::vector<std::int32_t>& out) const {
  // The count is not checked here: one above the list's size would read past its end.
  out.assign(values32.begin(), values32.begin() + count);
}

// Avoids a copy when the whole list is wanted, at the price of emptying the array; PrimitiveAt
// must not be used on it afterwards. A smaller count copies and leaves the array as it was.
void ArrayObject::TakeInt32s(std::int32_t count, std::vector<std::int32_t>& out) {
  if (static_cast<std::size_t>(count) == values32.size()) {
    out = std::move(values32);
    values32.clear();
  } else {
    CopyInt32s(count, out);
  }
}

void ArrayObject::CopyBools(std::int32_t count, std::vector<bool>& out) const {
  out.assign(values8.begin(), values8.begin() + count);  // any byte other than 0 is true
}

// Covers classes, arrays and strings. Libraries have a map of their own, so a library id is not
// found through this table.
std::optional<ObjectKind> Graph::KindOf(std::int32_t id) const {
  auto slot = ids_.Find(id);
  if (!slot) return std::nullopt;
  return slot->kind;
}

const ClassObject* Graph::FindClass(std::int32_t id) const {
  auto slot = ids_.Find(id);
  // The kind must be tested before the index is used, since the same number means a place in
  // classes_, in arrays_ or a byte offset into text_. The pointer holds only while classes_ does
  // not grow.
  return slot && slot->kind == ObjectKind::Class ? &classes_[slot->index] : nullptr;
}

const ArrayObject* Graph::FindArray(std::int32_t id) const {
  auto slot = ids_.Find(id);
  return slot && slot->kind == ObjectKind::Array ? &arrays_[slot->index] : nullptr;
}

// The mutable form is what lets a caller use TakeInt32s on an array in the graph.
ArrayObject* Graph::FindArray(std::int32_t id) {
  auto slot = ids_.Find(id);
  return slot && slot->kind == ObjectKind::Array ? &arrays_[slot->index] : nullptr;
}

const std::string* Graph::FindLibrary(std::int32_t id) const {
  auto it = libraries_.find(id);
  return it == libraries_.end() ? nullptr : &it->second;
}

const Value* Graph::Member(const ClassObject& object, std::string_view name) const {
  const ClassMetadata& meta = MetadataOf(object);
  // Names and values run in parallel, and testing both sizes keeps the scan inside an object that
  // has fewer values than its class has names. A member holding null yields a pointer to a Null
  // value, distinct from the nullptr for a missing name.
  for (std::size_t i = 0; i < meta.memberNames.size() && i < object.values.size(); ++i)
    if (meta.memberNames[i] == name) return &object.values[i];
  return nullptr;
}

const std::string& Graph::DecimalText(const Primitive& decimal) const {
  // Static so that a reference to it stays valid after the return; a value that is not a Decimal,
  // or whose index is out of range, gets this empty text.
  static const std::string kNone;
  if (decimal.type != PrimitiveType::Decimal || decimal.bits >= decimals_.size()) return kNone;
  return decimals_[decimal.bits];
}

}  // namespace engine::nrbf
