#pragma once
// The object graph read from an MS-NRBF stream: classes with named members, arrays, strings
// and libraries, looked up by the object ids the stream gave them. A Graph that the reader
// hands out is complete: every reference in it names an object that exists.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/nrbf/Format.h"

namespace engine::nrbf {

// One primitive value. `bits` holds the value as stored, zero-extended to 64 bits: integers
// and bools as their little-endian bytes, Single and Double as their IEEE bits, Char as its
// code point, DateTime and TimeSpan as their raw 64 bits. A Decimal's text lives in the graph
// (see Graph::DecimalText); `bits` is its index there.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;

  std::optional<std::int32_t> GetInt32() const;
  std::optional<bool> GetBool() const;
  std::optional<DateTime> GetDateTime() const;
  // Any signed integer type, sign-extended; any unsigned one or Char, zero-extended.
  std::optional<std::int64_t> GetInteger() const;
  std::optional<double> GetFloating() const;  // Single or Double
};

struct Null {};
struct Reference {
  std::int32_t id = 0;
};
using Value = std::variant<Null, Primitive, Reference>;

// How class metadata types one member, or array metadata its elements.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitiveType = PrimitiveType::Null;  // for Primitive and PrimitiveArray
  std::string className;                              // for SystemClass and Class
  std::int32_t libraryId = 0;                         // for Class
};

struct ClassMetadata {
  std::string name;
  std::vector<std::string> memberNames;
  // One per member when the record carried member types, or when the reader knew the class
  // (see KnownClass); empty otherwise, and then every value is a record.
  std::vector<MemberType> memberTypes;
  bool memberTypesInStream = false;
  bool isSystemClass = false;
  std::int32_t libraryId = 0;  // for non-system classes
};

struct ClassObject {
  std::int32_t id = 0;
  std::uint32_t metadata = 0;  // index into the graph's metadata list
  std::vector<Value> values;   // one per member, in member order
};

struct ArrayObject {
  // The elements of arrays that are not primitive arrays are kept by kind, with their position
  // in the flattened array. Nulls take no room, so a short stream cannot make the reader hold a
  // huge array, and a string array costs eight bytes an element.
  struct Ref {
    std::int32_t index = 0;
    std::int32_t id = 0;  // the object the element refers to
  };
  struct Boxed {
    std::int32_t index = 0;
    Primitive value;  // a primitive value in an object array
  };

  std::int32_t id = 0;
  RecordType record = RecordType::ArraySingleObject;  // which record carried the array
  BinaryArrayType shape = BinaryArrayType::Single;
  std::vector<std::int32_t> lengths;      // one per dimension
  std::vector<std::int32_t> lowerBounds;  // one per dimension, zero unless an offset shape
  MemberType elementType;
  std::int32_t length = 0;  // total number of elements

  // Primitive elements, in the one list that matches `StorageWidth(elementType.primitiveType)`:
  // the values' bits, Int32 as themselves (so a reader of ints can take the list whole).
  std::vector<std::uint8_t> values8;
  std::vector<std::uint16_t> values16;
  std::vector<std::int32_t> values32;
  std::vector<std::uint64_t> values64;
  // All other elements, in ascending index order; an index in neither list is a null.
  std::vector<Ref> references;
  std::vector<Boxed> boxed;

  bool IsSingleDimension() const;
  bool HoldsPrimitives(PrimitiveType type) const;
  bool HoldsStrings() const;  // a string array (its elements are strings or nulls)
  // Element `i` of a primitive array (i in [0, length)).
  Primitive PrimitiveAt(std::int32_t i) const;
  // Element `i` of any array (i in [0, length)): a primitive, a reference, or null.
  Value ElementAt(std::int32_t i) const;
  // How many primitive elements the array holds (its length, for a primitive array).
  std::size_t PrimitiveCount() const;
  // The first `count` elements of an Int32 or Boolean array; count <= length.
  void CopyInt32s(std::int32_t count, std::vector<std::int32_t>& out) const;
  void CopyBools(std::int32_t count, std::vector<bool>& out) const;
  // The same as CopyInt32s, taking the elements out of the array when they are all wanted.
  void TakeInt32s(std::int32_t count, std::vector<std::int32_t>& out);
};

// Bytes one element of a primitive array takes in an ArrayObject (1, 2, 4 or 8).
std::size_t StorageWidth(PrimitiveType type);

enum class ObjectKind : std::uint8_t { Class, Array, String };

class Graph {
 public:
  std::int32_t RootId() const { return rootId_; }
  std::int32_t HeaderId() const { return headerId_; }

  std::optional<ObjectKind> KindOf(std::int32_t id) const;
  const ClassObject* FindClass(std::int32_t id) const;
  const ArrayObject* FindArray(std::int32_t id) const;
  ArrayObject* FindArray(std::int32_t id);
  // The text of a string object: UTF-8, with invalid sequences in the stream replaced by
  // U+FFFD. Valid for as long as the graph.
  std::optional<std::string_view> FindString(std::int32_t id) const {
    auto slot = ids_.Find(id);
    if (!slot || slot->kind != ObjectKind::String) return std::nullopt;
    std::uint32_t size = 0;
    std::memcpy(&size, text_.data() + slot->index, sizeof size);
    return std::string_view(text_.data() + slot->index + sizeof size, size);
  }
  const std::string* FindLibrary(std::int32_t id) const;

  const ClassMetadata& MetadataOf(const ClassObject& object) const { return metadata_[object.metadata]; }
  // The value of the first member called `name`, or none when the class has no such member.
  const Value* Member(const ClassObject& object, std::string_view name) const;
  const std::string& DecimalText(const Primitive& decimal) const;

  std::span<const ClassObject> Classes() const { return classes_; }
  std::span<const ArrayObject> Arrays() const { return arrays_; }

 private:
  friend class RecordReader;
  friend class Resolver;

  // Object id -> where the object is kept. Ids of a stream are normally small and dense, so
  // they index a vector; any other id goes to a hash map.
  class IdTable {
   public:
    struct Slot {
      ObjectKind kind;
      std::uint32_t index;
    };
    void SetDenseLimit(std::size_t limit) { denseLimit_ = limit; }
    // False when the id is taken.
    bool Insert(std::int32_t id, Slot slot) {
      if (!IsDense(id)) return sparse_.emplace(id, slot).second;
      const auto at = static_cast<std::size_t>(id);
      if (at >= dense_.size()) dense_.resize(std::min(std::max(at + 1, dense_.size() * 2), denseLimit_), 0);
      if (dense_[at] != 0) return false;
      dense_[at] = ((slot.index << 2) | static_cast<std::uint32_t>(slot.kind)) + 1;
      return true;
    }
    std::optional<Slot> Find(std::int32_t id) const {
      if (!IsDense(id)) {
        auto it = sparse_.find(id);
        if (it == sparse_.end()) return std::nullopt;
        return it->second;
      }
      const auto at = static_cast<std::size_t>(id);
      if (at >= dense_.size() || dense_[at] == 0) return std::nullopt;
      const std::uint32_t code = dense_[at] - 1;
      return Slot{static_cast<ObjectKind>(code & 3), code >> 2};
    }

   private:
    bool IsDense(std::int32_t id) const { return id > 0 && static_cast<std::size_t>(id) < denseLimit_; }
    std::size_t denseLimit_ = 0;
    std::vector<std::uint32_t> dense_;  // (index << 2 | kind) + 1, or 0 for none
    std::unordered_map<std::int32_t, Slot> sparse_;
  };

  std::int32_t rootId_ = 0;
  std::int32_t headerId_ = 0;
  IdTable ids_;
  std::vector<ClassMetadata> metadata_;
  std::vector<ClassObject> classes_;
  std::vector<ArrayObject> arrays_;
  // The text of every string object, one after the other, each after its length in four
  // bytes; a string's slot in the id table holds the offset of its length.
  std::string text_;
  std::vector<std::string> decimals_;
  std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace engine::nrbf
