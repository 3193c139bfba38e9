// Reading an MS-NRBF stream into a Graph, in two passes:
//  - RecordReader walks the records once, front to back. Objects nest (a member value can be
//    a whole class or array record), so it keeps an explicit stack of the objects whose
//    values are still being read rather than recursing: depth costs heap, never call stack.
//    References are kept as the ids the stream wrote.
//  - Resolver then checks that the root, every reference and every library id name something
//    the stream defined, wherever in the stream that was. (A reference to an object already
//    read is checked as it is read; only those that came before their object wait for this.)
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/Reader.h"

namespace engine::nrbf {

namespace {
constexpr std::int32_t kMaxRank = 32;  // the most dimensions an array can have
constexpr std::size_t kMinIdRecordSize = 6;  // the smallest record that defines an object
}  // namespace

class RecordReader {
 public:
  RecordReader(std::span<const std::uint8_t> bytes, std::span<const KnownClass> knownClasses)
      : in_(bytes), knownClasses_(knownClasses), reserveBudget_(bytes.size() / 5) {
    graph_.ids_.SetDenseLimit(bytes.size() / kMinIdRecordSize + 16);
    // Strings are most of a typical stream: room for their text.
    graph_.text_.reserve(bytes.size());
  }

  // The ids that references named before the stream defined them.
  const std::vector<std::int32_t>& ForwardReferences() const { return forwardReferences_; }

  Graph Read() {
    ReadHeader();
    for (;;) {
      if (!open_.empty()) {
        ReadNextValue();
        continue;
      }
      const std::size_t at = in_.Offset();
      const RecordType type = ReadRecordType();
      switch (type) {
        case RecordType::MessageEnd: return std::move(graph_);
        case RecordType::BinaryLibrary: ReadLibrary(); break;
        case RecordType::SerializationHeader: ByteReader::FailAt(at, "a second SerializationHeader record");
        default:
          if (!DefinesObject(type))
            ByteReader::FailAt(at, std::string("a ") + ToString(type) + " record outside any object");
          ReadObjectRecord(type, at);
      }
    }
  }

 private:
  // An object whose member values or array elements are still being read.
  struct Open {
    ObjectKind kind;  // Class or Array
    std::uint32_t index;
    std::int64_t next = 0;
    std::int64_t count = 0;
  };

  static bool DefinesObject(RecordType type) {
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return true;
      default: return false;
    }
  }

  RecordType ReadRecordType() {
    const std::size_t at = in_.Offset();
    const std::uint8_t code = in_.ReadByte();
    if (code == 21 || code == 22)
      ByteReader::FailAt(at, "method call and method return records are not supported");
    if (code > 17) ByteReader::FailAt(at, "unknown record type " + std::to_string(code));
    return static_cast<RecordType>(code);
  }

  PrimitiveType ReadPrimitiveType() {
    const std::size_t at = in_.Offset();
    const std::uint8_t code = in_.ReadByte();
    if (!IsValuePrimitiveType(code)) ByteReader::FailAt(at, "invalid primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
  }

  std::int32_t ReadCount(const char* what) {
    const std::size_t at = in_.Offset();
    const std::int32_t n = in_.ReadInt32();
    if (n < 0) ByteReader::FailAt(at, std::string("negative ") + what + " " + std::to_string(n));
    return n;
  }

  void ReadHeader() {
    const std::size_t at = in_.Offset();
    if (in_.Remaining() == 0) ByteReader::FailAt(at, "the data is empty");
    if (in_.ReadByte() != static_cast<std::uint8_t>(RecordType::SerializationHeader))
      ByteReader::FailAt(at, "the data does not start with a SerializationHeader record");
    graph_.rootId_ = in_.ReadInt32();
    graph_.headerId_ = in_.ReadInt32();
    const std::int32_t major = in_.ReadInt32();
    const std::int32_t minor = in_.ReadInt32();
    if (major != 1 || minor != 0)
      ByteReader::FailAt(at, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
  }

  void ReadLibrary() {
    const std::size_t at = in_.Offset();
    const std::int32_t id = in_.ReadInt32();
    std::string name = in_.ReadString();
    if (!graph_.libraries_.emplace(id, std::move(name)).second)
      ByteReader::FailAt(at, "library id " + std::to_string(id) + " is defined twice");
  }

  Primitive ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Char: return {type, in_.ReadChar()};
      case PrimitiveType::Decimal: {
        graph_.decimals_.push_back(in_.ReadString());
        return {type, graph_.decimals_.size() - 1};
      }
      default: break;
    }
    std::uint64_t bits = 0;
    switch (FixedWidth(type)) {
      case 1: bits = in_.ReadByte(); break;
      case 2: bits = in_.Read<std::uint16_t>(); break;
      case 4: bits = in_.Read<std::uint32_t>(); break;
      case 8: bits = in_.Read<std::uint64_t>(); break;
      default: in_.Fail(std::string("a value of type ") + ToString(type) + " cannot be read");
    }
    return {type, bits};
  }

  // The type details that follow a BinaryType in member and array element metadata.
  MemberType ReadTypeDetails(BinaryType binaryType) {
    MemberType type;
    type.binaryType = binaryType;
    switch (binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: type.primitiveType = ReadPrimitiveType(); break;
      case BinaryType::SystemClass: type.className = in_.ReadString(); break;
      case BinaryType::Class:
        type.className = in_.ReadString();
        type.libraryId = in_.ReadInt32();
        break;
      default: break;
    }
    return type;
  }

  BinaryType ReadBinaryType() {
    const std::size_t at = in_.Offset();
    const std::uint8_t code = in_.ReadByte();
    if (code > 7) ByteReader::FailAt(at, "invalid member type " + std::to_string(code));
    return static_cast<BinaryType>(code);
  }

  void Register(std::int32_t id, ObjectKind kind, std::size_t index, std::size_t at) {
    if (index >= (std::size_t{1} << 30)) ByteReader::FailAt(at, "the data holds too many objects");
    if (!graph_.ids_.Insert(id, {kind, static_cast<std::uint32_t>(index)}))
      ByteReader::FailAt(at, "object id " + std::to_string(id) + " is defined twice");
  }

  // Reads a record that defines an object (its fixed part; its values follow through the
  // open-object stack) and answers the object's id.
  std::int32_t ReadObjectRecord(RecordType type, std::size_t at) {
    switch (type) {
      case RecordType::BinaryObjectString: return ReadStringObject(at);
      case RecordType::ClassWithId: return ReadClassWithId(at);
      case RecordType::BinaryArray: return ReadBinaryArray(at);
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ReadSingleArray(type, at);
      default: return ReadClass(type, at);
    }
  }

  std::int32_t ReadStringObject(std::size_t at) {
    const std::int32_t id = in_.ReadInt32();
    std::string& text = graph_.text_;
    const std::size_t offset = text.size();  // the string's index in the id table (30 bits, see Register)
    const std::span<const std::uint8_t> raw = in_.ReadStringBytes();
    std::uint32_t size = static_cast<std::uint32_t>(raw.size());
    if (IsAscii(raw)) {
      text.append(reinterpret_cast<const char*>(&size), sizeof size);
      text.append(reinterpret_cast<const char*>(raw.data()), raw.size());
    } else {
      text.append(sizeof size, '\0');
      AppendValidUtf8(raw, text);
      size = static_cast<std::uint32_t>(text.size() - offset - sizeof size);
      std::memcpy(text.data() + offset, &size, sizeof size);
    }
    Register(id, ObjectKind::String, offset, at);
    return id;
  }

  std::int32_t ReadClass(RecordType type, std::size_t at) {
    const bool system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
    const bool typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
    ClassMetadata meta;
    const std::int32_t id = in_.ReadInt32();
    meta.name = in_.ReadString();
    const std::int32_t count = ReadCount("member count");
    // Each member name takes at least its one-byte length, so `count` cannot exceed what is left.
    if (static_cast<std::size_t>(count) > in_.Remaining())
      ByteReader::FailAt(at, "a class claims " + std::to_string(count) + " members but only " +
                                 std::to_string(in_.Remaining()) + " bytes are left");
    meta.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) meta.memberNames.push_back(in_.ReadString());
    meta.memberTypesInStream = typed;
    if (typed) {
      std::vector<BinaryType> kinds;
      kinds.reserve(static_cast<std::size_t>(count));
      for (std::int32_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
      meta.memberTypes.reserve(static_cast<std::size_t>(count));
      for (BinaryType kind : kinds) meta.memberTypes.push_back(ReadTypeDetails(kind));
    } else {
      AssumeKnownTypes(meta);
    }
    meta.isSystemClass = system;
    if (!system) meta.libraryId = in_.ReadInt32();
    graph_.metadata_.push_back(std::move(meta));
    return OpenClass(id, static_cast<std::uint32_t>(graph_.metadata_.size() - 1), at);
  }

  // Gives an untyped class the member types of the known class of that name, if any.
  void AssumeKnownTypes(ClassMetadata& meta) const {
    for (const KnownClass& known : knownClasses_) {
      if (known.name != meta.name) continue;
      meta.memberTypes.assign(meta.memberNames.size(), MemberType{});
      for (std::size_t i = 0; i < meta.memberNames.size(); ++i) {
        for (const MemberDefinition& member : known.members) {
          if (member.name != meta.memberNames[i]) continue;
          meta.memberTypes[i].binaryType = member.binaryType;
          meta.memberTypes[i].primitiveType = member.primitiveType;
        }
      }
      return;
    }
  }

  std::int32_t ReadClassWithId(std::size_t at) {
    const std::int32_t id = in_.ReadInt32();
    const std::int32_t metadataId = in_.ReadInt32();
    const ClassObject* earlier = graph_.FindClass(metadataId);
    if (!earlier)
      ByteReader::FailAt(at, "ClassWithId refers to class metadata " + std::to_string(metadataId) +
                                 " that no earlier record defined");
    return OpenClass(id, earlier->metadata, at);
  }

  std::int32_t OpenClass(std::int32_t id, std::uint32_t metadata, std::size_t at) {
    const std::size_t count = graph_.metadata_[metadata].memberNames.size();
    ClassObject object;
    object.id = id;
    object.metadata = metadata;
    object.values.reserve(TakeReservation(count));
    graph_.classes_.push_back(std::move(object));
    const std::size_t index = graph_.classes_.size() - 1;
    Register(id, ObjectKind::Class, index, at);
    if (count > 0) open_.push_back({ObjectKind::Class, static_cast<std::uint32_t>(index), 0, static_cast<std::int64_t>(count)});
    return id;
  }

  std::int32_t ReadSingleArray(RecordType type, std::size_t at) {
    ArrayObject array;
    array.id = in_.ReadInt32();
    array.record = type;
    array.length = ReadCount("array length");
    array.lengths = {array.length};
    if (type == RecordType::ArraySinglePrimitive) {
      array.elementType = {BinaryType::Primitive, ReadPrimitiveType(), {}, 0};
    } else {
      array.elementType.binaryType = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    }
    return AddArray(std::move(array), at);
  }

  std::int32_t ReadBinaryArray(std::size_t at) {
    ArrayObject array;
    array.record = RecordType::BinaryArray;
    array.id = in_.ReadInt32();
    const std::uint8_t shape = in_.ReadByte();
    if (shape > 5) ByteReader::FailAt(at, "invalid array shape " + std::to_string(shape));
    array.shape = static_cast<BinaryArrayType>(shape);
    const std::int32_t rank = ReadCount("array rank");
    const bool rectangular = array.shape == BinaryArrayType::Rectangular || array.shape == BinaryArrayType::RectangularOffset;
    if (rank < 1 || rank > kMaxRank || (!rectangular && rank != 1))
      ByteReader::FailAt(at, "invalid array rank " + std::to_string(rank));
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      const std::int32_t n = ReadCount("array length");
      array.lengths.push_back(n);
      total *= n;  // both factors are below 2^31, and `total` stays below 2^31 (checked next)
      if (total > std::numeric_limits<std::int32_t>::max())
        ByteReader::FailAt(at, "an array has more than 2^31 - 1 elements");
    }
    const bool offset = array.shape == BinaryArrayType::SingleOffset || array.shape == BinaryArrayType::JaggedOffset ||
                        array.shape == BinaryArrayType::RectangularOffset;
    for (std::int32_t i = 0; offset && i < rank; ++i) array.lowerBounds.push_back(in_.ReadInt32());
    if (!offset) array.lowerBounds.assign(static_cast<std::size_t>(rank), 0);
    array.length = static_cast<std::int32_t>(total);
    array.elementType = ReadTypeDetails(ReadBinaryType());
    return AddArray(std::move(array), at);
  }

  std::int32_t AddArray(ArrayObject array, std::size_t at) {
    const std::int32_t id = array.id;
    const bool primitive = array.elementType.binaryType == BinaryType::Primitive;
    if (primitive) {
      ReadPrimitiveElements(array, at);
    } else {
      array.references.reserve(TakeReservation(static_cast<std::size_t>(array.length)));
    }
    const std::int64_t count = array.length;
    graph_.arrays_.push_back(std::move(array));
    const std::size_t index = graph_.arrays_.size() - 1;
    Register(id, ObjectKind::Array, index, at);
    if (!primitive && count > 0) open_.push_back({ObjectKind::Array, static_cast<std::uint32_t>(index), 0, count});
    return id;
  }

  // Primitive elements are written bare, one after the other, so they are read in one pass.
  void ReadPrimitiveElements(ArrayObject& array, std::size_t at) {
    const PrimitiveType type = array.elementType.primitiveType;
    const auto count = static_cast<std::size_t>(array.length);
    const std::size_t width = FixedWidth(type);
    // A fixed-width element needs `width` bytes, a Char or Decimal at least one.
    const std::size_t needed = width == 0 ? count : count * width;
    if (needed > in_.Remaining())
      ByteReader::FailAt(at, "an array of " + std::to_string(count) + " " + ToString(type) + " values needs " +
                                 std::to_string(needed) + " bytes but only " + std::to_string(in_.Remaining()) +
                                 " are left");
    switch (StorageWidth(type)) {
      case 1: return ReadBulk(array.values8, count);
      case 2: return ReadBulk(array.values16, count);
      case 8: return ReadBulk(array.values64, count);
      default: break;
    }
    if (width == 4) return ReadBulk(array.values32, count);
    array.values32.reserve(count);
    for (std::size_t i = 0; i < count; ++i) array.values32.push_back(static_cast<std::int32_t>(ReadPrimitive(type).bits));
  }

  template <class T>
  void ReadBulk(std::vector<T>& out, std::size_t count) {
    auto raw = in_.ReadBytes(count * sizeof(T));
    out.resize(count);
    if constexpr (std::endian::native == std::endian::little) {
      if (count > 0) std::memcpy(out.data(), raw.data(), raw.size());
    } else {
      ByteReader elements(raw);
      for (T& v : out) v = elements.Read<T>();
    }
  }

  // Reads the next member value or array element of the innermost open object.
  void ReadNextValue() {
    const std::size_t depth = open_.size() - 1;
    Open& top = open_[depth];
    if (top.next == top.count) {
      open_.pop_back();
      return;
    }
    if (top.kind == ObjectKind::Array) {
      ReadArrayRun(top);
      if (top.next == top.count) return;
    } else {
      const ClassMetadata& meta = graph_.metadata_[graph_.classes_[top.index].metadata];
      if (!meta.memberTypes.empty() &&
          meta.memberTypes[static_cast<std::size_t>(top.next)].binaryType == BinaryType::Primitive) {
        // A primitive member typed by its class is written bare, without a record.
        Store(depth, ReadPrimitive(meta.memberTypes[static_cast<std::size_t>(top.next)].primitiveType));
        return;
      }
    }
    const std::size_t at = in_.Offset();
    const RecordType type = ReadRecordType();
    switch (type) {
      case RecordType::BinaryObjectString: Store(depth, Reference{ReadStringObject(at)}); return;  // the most common
      case RecordType::BinaryLibrary: ReadLibrary(); return;
      case RecordType::ObjectNull: StoreNulls(depth, 1, at); return;
      case RecordType::ObjectNullMultiple256: StoreNulls(depth, in_.ReadByte(), at); return;
      case RecordType::ObjectNullMultiple: StoreNulls(depth, ReadCount("null count"), at); return;
      case RecordType::MemberReference: Store(depth, Reference{ReadReference()}); return;
      case RecordType::MemberPrimitiveTyped: {
        const PrimitiveType primitive = ReadPrimitiveType();
        Store(depth, ReadPrimitive(primitive));
        return;
      }
      default: break;
    }
    if (!DefinesObject(type))
      ByteReader::FailAt(at, std::string("a ") + ToString(type) + " record where a value was expected");
    // The nested object may open itself on the stack; its reference goes to the object at `depth`.
    const std::int32_t id = ReadObjectRecord(type, at);
    Store(depth, Reference{id});
  }

  // The elements of a string or object array are mostly strings and references to objects
  // written elsewhere: reads a run of those in one go, up to the first element of another kind.
  void ReadArrayRun(Open& top) {
    ArrayObject& array = graph_.arrays_[top.index];
    while (top.next < top.count && in_.Remaining() > 0) {
      const std::size_t at = in_.Offset();
      const std::uint8_t next = in_.PeekByte();
      std::int32_t id;
      if (next == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
        in_.ReadByte();
        id = ReadStringObject(at);
      } else if (next == static_cast<std::uint8_t>(RecordType::MemberReference)) {
        in_.ReadByte();
        id = ReadReference();
      } else {
        return;
      }
      array.references.push_back({static_cast<std::int32_t>(top.next), id});
      ++top.next;
    }
  }

  // A reference to an object the stream has not defined yet is noted, to be checked at the end.
  std::int32_t ReadReference() {
    const std::int32_t id = in_.ReadInt32();
    if (!graph_.ids_.Find(id)) forwardReferences_.push_back(id);
    return id;
  }

  void Store(std::size_t depth, const Value& value) {
    Open& slot = open_[depth];
    if (slot.kind == ObjectKind::Class) {
      graph_.classes_[slot.index].values.push_back(value);
    } else {
      ArrayObject& array = graph_.arrays_[slot.index];
      const auto index = static_cast<std::int32_t>(slot.next);
      if (const auto* ref = std::get_if<Reference>(&value)) array.references.push_back({index, ref->id});
      if (const auto* primitive = std::get_if<Primitive>(&value)) array.boxed.push_back({index, *primitive});
    }
    ++slot.next;
  }

  void StoreNulls(std::size_t depth, std::int64_t count, std::size_t at) {
    Open& slot = open_[depth];
    if (slot.kind == ObjectKind::Class) {
      if (count != 1) ByteReader::FailAt(at, "a run of nulls inside a class record");
      Store(depth, Null{});
      return;
    }
    if (count < 1 || count > slot.count - slot.next)
      ByteReader::FailAt(at, "a run of " + std::to_string(count) + " nulls does not fit the " +
                                 std::to_string(slot.count - slot.next) + " elements left in the array");
    slot.next += count;
  }

  // Room reserved ahead for values and elements comes from one budget sized by the input:
  // a length in the stream (or metadata reused by many ClassWithId records) can then never
  // make the reader reserve more than the input could fill. Past the budget, vectors grow as
  // values actually arrive.
  std::size_t TakeReservation(std::size_t wanted) {
    const std::size_t granted = std::min(wanted, reserveBudget_);
    reserveBudget_ -= granted;
    return granted;
  }

  ByteReader in_;
  std::span<const KnownClass> knownClasses_;
  std::vector<std::int32_t> forwardReferences_;
  Graph graph_;
  std::vector<Open> open_;
  std::size_t reserveBudget_;
};

// Checks what could only be checked once the whole stream was read: the root object, the
// references that named an object before it was defined, and the library of every class.
class Resolver {
 public:
  Resolver(const Graph& graph, const std::vector<std::int32_t>& forwardReferences)
      : graph_(graph), forwardReferences_(forwardReferences) {}

  void Check() const {
    if (!graph_.KindOf(graph_.RootId()))
      throw FormatError("the root object " + std::to_string(graph_.RootId()) + " is not in the data");
    for (std::int32_t id : forwardReferences_)
      if (!graph_.KindOf(id))
        throw FormatError("a reference names object " + std::to_string(id) + ", which the data never defines");
    for (const ClassMetadata& meta : graph_.metadata_) {
      if (!meta.isSystemClass) CheckLibrary(meta.libraryId, meta.name);
      for (const MemberType& type : meta.memberTypes)
        if (type.binaryType == BinaryType::Class) CheckLibrary(type.libraryId, type.className);
    }
    for (const ArrayObject& array : graph_.arrays_)
      if (array.elementType.binaryType == BinaryType::Class) CheckLibrary(array.elementType.libraryId, array.elementType.className);
  }

 private:
  void CheckLibrary(std::int32_t id, const std::string& className) const {
    if (!graph_.FindLibrary(id))
      throw FormatError("class " + className + " names library " + std::to_string(id) +
                        ", which the data never defines");
  }

  const Graph& graph_;
  const std::vector<std::int32_t>& forwardReferences_;
};

ReadResult Read(std::span<const std::uint8_t> bytes, std::span<const KnownClass> knownClasses) {
  ReadResult result;
  try {
    RecordReader reader(bytes, knownClasses);
    Graph graph = reader.Read();
    Resolver(graph, reader.ForwardReferences()).Check();
    result.graph = std::move(graph);
  } catch (const FormatError& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    result.error = "the data needs more memory than is available";
  }
  return result;
}

}  // namespace engine::nrbf
