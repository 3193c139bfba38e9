#include "core/SaveSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "core/CatType.h"
#include "core/PlayerDataMend.h"
#include "core/SaveWriter.h"
#include "core/Trait.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace {

using engine::nrbf::ArrayObject;
using engine::nrbf::BinaryType;
using engine::nrbf::MemberDefinition;
using engine::nrbf::PrimitiveType;

constexpr const char* kFileName = "/playerdata.cats";
constexpr std::string_view kClassName = "PlayerData";
// The identity of the module that defines PlayerData. Readers that map class records to
// types of their own resolve the class through this name.
constexpr std::string_view kLibraryName = "catfoster, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Object ids, assigned the way the platform's object serializer assigns them: in order of
// first appearance while it walks the graph. The root is met first (1) and its library next
// (2). Writing the root's members meets the thirteen arrays in member order (3..15); they are
// written after the root, in that order, and the strings inside the string arrays are met,
// and numbered, only as those arrays are written (16 onwards).
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;

using Int32Field = std::int32_t PlayerData::*;
using Int32ArrayField = std::vector<std::int32_t> PlayerData::*;
using BoolArrayField = std::vector<bool> PlayerData::*;
using StringArrayField = std::vector<std::string> PlayerData::*;
using DateField = engine::LocalDateTime PlayerData::*;
using FieldPointer = std::variant<Int32Field, Int32ArrayField, BoolArrayField, StringArrayField, DateField>;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

struct Field {
  std::string_view name;
  FieldPointer pointer;
  Int32Field count = nullptr;  // the counter an array must have at least as many entries as
};

// The members of the file's PlayerData class, in declaration order.
const std::array<Field, 18> kFields = {{
    {"numCats", &PlayerData::numCats},
    {"numNormalCatsFound", &PlayerData::numNormalCatsFound},
    {"numSpecialCatsFound", &PlayerData::numSpecialCatsFound},
    {"numCatsRehomed", &PlayerData::numCatsRehomed},
    {"catTypes", &PlayerData::catTypes, &PlayerData::numCats},
    {"firstTraits", &PlayerData::firstTraits, &PlayerData::numCats},
    {"secondTraits", &PlayerData::secondTraits, &PlayerData::numCats},
    {"relationshipValues", &PlayerData::relationshipValues, &PlayerData::numCats},
    {"fullnessValues", &PlayerData::fullnessValues, &PlayerData::numCats},
    {"entertainmentValues", &PlayerData::entertainmentValues, &PlayerData::numCats},
    {"names", &PlayerData::names, &PlayerData::numCats},
    {"activeStates", &PlayerData::activeStates, &PlayerData::numCats},
    {"rehomedCatNames", &PlayerData::rehomedCatNames, &PlayerData::numCatsRehomed},
    {"rehomedCatTypes", &PlayerData::rehomedCatTypes, &PlayerData::numCatsRehomed},
    {"ownerNames", &PlayerData::ownerNames, &PlayerData::numCatsRehomed},
    {"ownerIndexes", &PlayerData::ownerIndexes, &PlayerData::numCatsRehomed},
    {"availableUniqueCats", &PlayerData::availableUniqueCats},
    {"date", &PlayerData::date},
}};

const std::array<MemberDefinition, kFields.size()> kMembers = [] {
  std::array<MemberDefinition, kFields.size()> members{};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    members[i] = std::visit(Overloaded{
                                [&](Int32Field) { return MemberDefinition{kFields[i].name, BinaryType::Primitive, PrimitiveType::Int32}; },
                                [&](DateField) { return MemberDefinition{kFields[i].name, BinaryType::Primitive, PrimitiveType::DateTime}; },
                                [&](Int32ArrayField) { return MemberDefinition{kFields[i].name, BinaryType::PrimitiveArray, PrimitiveType::Int32}; },
                                [&](BoolArrayField) { return MemberDefinition{kFields[i].name, BinaryType::PrimitiveArray, PrimitiveType::Boolean}; },
                                [&](StringArrayField) { return MemberDefinition{kFields[i].name, BinaryType::StringArray}; },
                            },
                            kFields[i].pointer);
  }
  return members;
}();

std::string_view CounterName(Int32Field counter) {
  for (const Field& f : kFields)
    if (const auto* p = std::get_if<Int32Field>(&f.pointer); p && *p == counter) return f.name;
  return "?";
}

// The int arrays whose values index something: the catalogue by cat kind, the trait list,
// the owner portraits (whose upper end the rehome history checks against its own list).
struct RangeRule {
  std::string_view name;
  Int32ArrayField field;
  std::int64_t min;
  std::int64_t max;
};
const std::array<RangeRule, 6> kRangeRules = {{
    {"catTypes", &PlayerData::catTypes, 0, kCatTypeCount - 1},
    {"firstTraits", &PlayerData::firstTraits, 0, kTraitCount - 1},
    {"secondTraits", &PlayerData::secondTraits, 0, kTraitCount - 1},
    {"rehomedCatTypes", &PlayerData::rehomedCatTypes, 0, kCatTypeCount - 1},
    {"ownerIndexes", &PlayerData::ownerIndexes, 0, INT32_MAX},
    {"availableUniqueCats", &PlayerData::availableUniqueCats, 0, kCatTypeCount - 1},
}};

std::size_t EncodedSizeHint(const PlayerData& d) {
  std::size_t size = 1024;  // header, library, class record
  for (const Field& f : kFields) {
    std::visit(Overloaded{
                   [&](Int32ArrayField p) { size += 10 + 4 * (d.*p).size(); },
                   [&](BoolArrayField p) { size += 10 + (d.*p).size(); },
                   [&](StringArrayField p) {
                     size += 9;
                     for (const std::string& s : d.*p) size += 5 + engine::nrbf::Writer::StringSize(s.size());
                   },
                   [](auto) {},
               },
               f.pointer);
  }
  return size;
}

// Turns a read graph into a PlayerData, or throws Unusable saying why it cannot.
class RecordDecoder {
 public:
  struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // The decoder takes the int arrays out of `graph` rather than copying them.
  explicit RecordDecoder(engine::nrbf::Graph& graph) : graph_(graph) {}

  PlayerData Decode() {
    const engine::nrbf::ClassObject* root = graph_.FindClass(graph_.RootId());
    if (!root) throw Unusable("the root object is not a class object");
    const std::string& className = graph_.MetadataOf(*root).name;
    if (className != kClassName) throw Unusable("the root object is of class " + className + ", not PlayerData");
    FindMembers(*root);

    PlayerData data;
    // Counters and the date first: the counters bound the arrays. Every array is checked
    // against its counter before any is copied, so no count makes us allocate more than the
    // file's own arrays back.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      if (const auto* p = std::get_if<Int32Field>(&kFields[i].pointer)) data.*(*p) = Int32Of(i);
      if (const auto* p = std::get_if<DateField>(&kFields[i].pointer)) data.*(*p) = DateOf(i);
    }
    std::array<std::int32_t, kFields.size()> lengths{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      const Field& f = kFields[i];
      if (std::holds_alternative<Int32Field>(f.pointer) || std::holds_alternative<DateField>(f.pointer)) continue;
      arrays_[i] = ArrayOf(i);
      const std::int32_t available = arrays_[i] ? arrays_[i]->length : 0;
      lengths[i] = available;
      if (f.count) {
        const std::int32_t needed = data.*f.count;
        if (needed < 0) throw Unusable(std::string(CounterName(f.count)) + " is " + std::to_string(needed) + ", below 0");
        if (available < needed)
          throw Unusable(std::string(f.name) + " has " + std::to_string(available) + " entries but " +
                         std::string(CounterName(f.count)) + " is " + std::to_string(needed));
        if (available > needed && surplus_.empty())
          surplus_ = std::string(f.name) + " has " + std::to_string(available) + " entries but " +
                     std::string(CounterName(f.count)) + " is " + std::to_string(needed);
        lengths[i] = needed;
      }
    }
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      std::visit(Overloaded{
                     [&](Int32ArrayField p) { CopyInt32s(i, arrays_[i], lengths[i], data.*p); },
                     [&](BoolArrayField p) { CopyBools(i, arrays_[i], lengths[i], data.*p); },
                     [&](StringArrayField p) { CopyStrings(i, arrays_[i], lengths[i], data.*p); },
                     [](auto) {},
                 },
                 kFields[i].pointer);
    }
    return data;
  }

  // After Decode: the first array longer than its count, or empty.
  const std::string& Surplus() const { return surplus_; }

 private:
  // Members are matched by name: other writers may order them differently.
  void FindMembers(const engine::nrbf::ClassObject& root) {
    const auto& names = graph_.MetadataOf(root).memberNames;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      for (std::size_t m = 0; m < names.size() && m < root.values.size(); ++m) {
        if (names[m] != kFields[i].name) continue;
        if (values_[i]) throw Unusable("field " + std::string(kFields[i].name) + " appears twice");
        values_[i] = &root.values[m];
      }
      if (!values_[i]) throw Unusable("field " + std::string(kFields[i].name) + " is missing");
    }
  }

  const engine::nrbf::Primitive& PrimitiveOf(std::size_t i, PrimitiveType type) const {
    const auto* p = std::get_if<engine::nrbf::Primitive>(values_[i]);
    if (!p || p->type != type)
      throw Unusable("field " + std::string(kFields[i].name) + " should be " + engine::nrbf::ToString(type));
    return *p;
  }

  std::int32_t Int32Of(std::size_t i) const { return *PrimitiveOf(i, PrimitiveType::Int32).GetInt32(); }

  engine::LocalDateTime DateOf(std::size_t i) const {
    // The ticks are the wall-clock time the record was made; the kind bits do not change them.
    const engine::nrbf::DateTime date = *PrimitiveOf(i, PrimitiveType::DateTime).GetDateTime();
    if (date.ticks > engine::nrbf::DateTime::kMaxTicks) throw Unusable("field date is past the year 9999");
    return {date.ticks};
  }

  // The array a member refers to, or none for a null member (read as an empty array).
  ArrayObject* ArrayOf(std::size_t i) {
    const std::string name(kFields[i].name);
    if (std::holds_alternative<engine::nrbf::Null>(*values_[i])) return nullptr;
    const auto* ref = std::get_if<engine::nrbf::Reference>(values_[i]);
    ArrayObject* array = ref ? graph_.FindArray(ref->id) : nullptr;
    if (!array) throw Unusable("field " + name + " is not an array");
    if (!array->IsSingleDimension()) throw Unusable("field " + name + " is not a one-dimensional array");
    return array;
  }

  void RequirePrimitives(std::size_t i, const ArrayObject& array, PrimitiveType type) const {
    if (!array.HoldsPrimitives(type))
      throw Unusable("field " + std::string(kFields[i].name) + " should be an array of " + engine::nrbf::ToString(type));
  }

  // Two fields may share one array: the first takes its elements only if no other field uses it.
  void CopyInt32s(std::size_t i, ArrayObject* array, std::int32_t count, std::vector<std::int32_t>& out) const {
    if (!array) return;
    RequirePrimitives(i, *array, PrimitiveType::Int32);
    if (UsesOf(array) == 1) {
      array->TakeInt32s(count, out);
    } else {
      array->CopyInt32s(count, out);
    }
  }

  int UsesOf(const ArrayObject* array) const { return static_cast<int>(std::count(arrays_.begin(), arrays_.end(), array)); }

  void CopyBools(std::size_t i, const ArrayObject* array, std::int32_t count, std::vector<bool>& out) const {
    if (!array) return;
    RequirePrimitives(i, *array, PrimitiveType::Boolean);
    array->CopyBools(count, out);
  }

  // A null entry (which other writers may store for a name) reads as an empty name.
  void CopyStrings(std::size_t i, const ArrayObject* array, std::int32_t count, std::vector<std::string>& out) const {
    if (!array) return;
    if (!array->HoldsStrings()) throw Unusable("field " + std::string(kFields[i].name) + " should be an array of strings");
    auto notAString = [&](std::int32_t index) {
      return Unusable(std::string(kFields[i].name) + "[" + std::to_string(index) + "] is not a string");
    };
    if (!array->boxed.empty() && array->boxed.front().index < count) throw notAString(array->boxed.front().index);
    out.clear();
    out.reserve(static_cast<std::size_t>(count));
    for (const ArrayObject::Ref& ref : array->references) {
      if (ref.index >= count) break;
      const std::optional<std::string_view> text = graph_.FindString(ref.id);
      if (!text) throw notAString(ref.index);
      out.resize(static_cast<std::size_t>(ref.index));  // the nulls before it
      out.emplace_back(*text);
    }
    out.resize(static_cast<std::size_t>(count));
  }

  engine::nrbf::Graph& graph_;
  std::array<const engine::nrbf::Value*, kFields.size()> values_{};
  std::array<ArrayObject*, kFields.size()> arrays_{};  // the array each field refers to, if any
  std::string surplus_;
};

// Moves an unusable save out of the way of the next one. Answers false when it stays where
// it is (and must then not be written over).
bool SetAside(const std::string& path, const std::string& reason) {
  if (auto kept = engine::Files::KeepAside(path)) {
    engine::Log::Warning("The save file " + path + " cannot be used (" + reason + "); it was kept as " + *kept);
    return true;
  }
  engine::Log::Warning("The save file " + path + " cannot be used (" + reason +
                       ") and could not be moved aside; the game plays on without saving over it");
  return false;
}

// Keeps a copy of a save whose arrays go on past their counts, since the next save writes
// only what the counts say. Answers false when no copy could be made.
bool KeepLongerSave(const std::string& path, const std::string& surplus) {
  if (auto kept = engine::Files::KeepCopy(path, "longer")) {
    engine::Log::Warning("The save file " + path + " holds more than its counts say (" + surplus +
                         "); loaded as the counts say, and the whole file was kept as " + *kept);
    return true;
  }
  engine::Log::Warning("The save file " + path + " holds more than its counts say (" + surplus +
                       ") and no copy of it could be kept; the game plays on without saving over it");
  return false;
}

// The thread that writes the saves made while writes run in the background; made with the
// first of them. A function's static, so it ends (finishing what waits) before the tables
// above that its writes read.
bool backgroundWriterMade = false;
SaveWriter& BackgroundWriter() {
  static SaveWriter writer;
  backgroundWriterMade = true;
  return writer;
}

// Encodes the record and writes it in place of the save; answers the log line of a failure.
std::optional<std::string> WriteFile(const std::string& path, const PlayerData& data) {
  std::string error;
  if (engine::Files::WriteAtomically(path, SaveSystem::EncodePlayerData(data), &error)) return std::nullopt;
  return "Could not save the game to " + path + ": " + error + "; any earlier save is left as it was";
}

}  // namespace

std::string SaveSystem::GetPath() { return engine::Files::PersistentDataPath() + kFileName; }

// These read or remove the file: a save on its way lands first.
bool SaveSystem::DoesSaveDataExist() {
  WaitForSaves();
  return engine::Files::Exists(GetPath());
}

void SaveSystem::DeletePlayerData() {
  WaitForSaves();
  const std::string path = GetPath();
  if (engine::Files::Exists(path)) engine::Files::Remove(path);
}

bool SaveSystem::SavePlayerData(int numCats, const std::vector<std::string>& names, const std::vector<int>& catTypes,
                                const std::vector<int>& firstTraits, const std::vector<int>& secondTraits,
                                const std::vector<int>& relationshipValues, const std::vector<int>& fullnessValues,
                                const std::vector<int>& entertainmentValues, const std::vector<bool>& activeStates,
                                int numNormalCatsFound, int numSpecialCatsFound, int numCatsRehomed,
                                const std::vector<std::string>& rehomedCatNames, const std::vector<int>& rehomedCatTypes,
                                const std::vector<std::string>& ownerNames, const std::vector<int>& ownerIndexes,
                                const std::vector<int>& availableUniqueCats, engine::LocalDateTime date) {
  const PlayerData data(numCats, names, catTypes, firstTraits, secondTraits, relationshipValues, fullnessValues,
                        entertainmentValues, activeStates, numNormalCatsFound, numSpecialCatsFound, numCatsRehomed,
                        rehomedCatNames, rehomedCatTypes, ownerNames, ownerIndexes, availableUniqueCats, date);
  // Written at once, after the saves on their way: the last word is this one.
  WaitForSaves();
  const std::string path = GetPath();
  if (!MayWrite(data, path)) return false;
  if (auto failure = WriteFile(path, data)) {
    engine::Log::Error(*failure);
    return false;
  }
  return true;
}

bool SaveSystem::SaveRecord(PlayerData data) {
  const std::string path = GetPath();
  if (!MayWrite(data, path)) return false;
  if (!writesInBackground_) {
    if (auto failure = WriteFile(path, data)) {
      engine::Log::Error(*failure);
      return false;
    }
    return true;
  }
  ReportFinishedSaves();
  BackgroundWriter().Hand([path, record = std::move(data)] { return WriteFile(path, record); });
  return true;
}

bool SaveSystem::SaveRecord(ChunkedRecord record) {
  if (!writesInBackground_) return SaveRecord(record.Joined());
  const std::string path = GetPath();
  // Said once, when the file was loaded.
  if (path == keepUntouchedPath_) return false;
  ReportFinishedSaves();
  BackgroundWriter().Hand([path, chunked = std::move(record)]() -> std::optional<std::string> {
    const PlayerData data = chunked.Joined();
    if (auto refusal = Refusal(data, path)) return refusal;
    return WriteFile(path, data);
  });
  return true;
}

std::optional<std::string> SaveSystem::Refusal(const PlayerData& data, const std::string& path) {
  // A record the loader would refuse must not replace a save it can use.
  if (auto fault = FindFault(data))
    return "Did not save the game to " + path + ": " + *fault + "; any earlier save is left as it was";
  return std::nullopt;
}

bool SaveSystem::MayWrite(const PlayerData& data, const std::string& path) {
  // Said once, when the file was loaded.
  if (path == keepUntouchedPath_) return false;
  if (auto refusal = Refusal(data, path)) {
    engine::Log::Error(*refusal);
    return false;
  }
  return true;
}

void SaveSystem::SetWritesInBackground(bool background) {
  if (!background) WaitForSaves();
  writesInBackground_ = background;
}

void SaveSystem::WaitForSaves() {
  if (!backgroundWriterMade) return;
  BackgroundWriter().Wait();
  ReportFinishedSaves();
}

void SaveSystem::ReportFinishedSaves() {
  if (!backgroundWriterMade) return;
  for (const std::string& failure : BackgroundWriter().TakeFailures()) engine::Log::Error(failure);
}

std::optional<PlayerData> SaveSystem::LoadPlayerData() {
  WaitForSaves();
  const std::string path = GetPath();
  keepUntouchedPath_.clear();
  if (!engine::Files::Exists(path)) return std::nullopt;
  std::string readError;
  auto bytes = engine::Files::ReadAll(path, kMaxFileBytes, &readError);
  if (!bytes) {
    if (!SetAside(path, "it " + readError)) keepUntouchedPath_ = path;
    return std::nullopt;
  }
  DecodedPlayerData decoded = DecodePlayerData(*bytes);
  if (!decoded.data) {
    if (!SetAside(path, decoded.error)) keepUntouchedPath_ = path;
    return std::nullopt;
  }
  if (!decoded.surplus.empty() && !KeepLongerSave(path, decoded.surplus)) keepUntouchedPath_ = path;
  PlayerDataMend::Apply(*decoded.data);
  return std::move(decoded.data);
}

std::optional<std::string> SaveSystem::FindFault(const PlayerData& data) {
  for (const Field& f : kFields) {
    if (const auto* p = std::get_if<Int32Field>(&f.pointer); p && data.*(*p) < 0)
      return std::string(f.name) + " is " + std::to_string(data.*(*p)) + ", below 0";
  }
  for (const Field& f : kFields) {
    if (!f.count) continue;
    const std::size_t size = std::visit(Overloaded{
                                            [&](Int32ArrayField p) { return (data.*p).size(); },
                                            [&](BoolArrayField p) { return (data.*p).size(); },
                                            [&](StringArrayField p) { return (data.*p).size(); },
                                            [](auto) { return std::size_t{0}; },
                                        },
                                        f.pointer);
    if (size < static_cast<std::size_t>(data.*f.count))
      return std::string(f.name) + " has " + std::to_string(size) + " entries but " + std::string(CounterName(f.count)) +
             " is " + std::to_string(data.*f.count);
  }
  for (const RangeRule& rule : kRangeRules) {
    const std::vector<std::int32_t>& values = data.*rule.field;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] >= rule.min && values[i] <= rule.max) continue;
      std::string range = std::to_string(rule.min) + (rule.max == INT32_MAX ? " or more" : ".." + std::to_string(rule.max));
      return std::string(rule.name) + "[" + std::to_string(i) + "] is " + std::to_string(values[i]) + ", outside " +
             range;
    }
  }
  if (data.date.ticks < 0 || data.date.ticks > engine::nrbf::DateTime::kMaxTicks)
    return "date is outside the years 1 to 9999";
  return std::nullopt;
}

std::vector<std::uint8_t> SaveSystem::EncodePlayerData(const PlayerData& d) {
  engine::nrbf::Writer w(EncodedSizeHint(d));
  w.SerializationHeader(kRootId, kHeaderId);
  w.BinaryLibrary(kLibraryId, kLibraryName);
  w.ClassWithMembersAndTypes(kRootId, kClassName, kMembers, kLibraryId);

  // Member values: counters and date inline, each array as a reference to its record below.
  std::int32_t nextId = kFirstArrayId;
  for (const Field& f : kFields) {
    std::visit(Overloaded{
                   [&](Int32Field p) { w.Int32Value(d.*p); },
                   [&](DateField p) { w.DateTimeValue({(d.*p).ticks, engine::nrbf::DateTimeKind::Local}); },
                   [&](auto) { w.MemberReference(nextId++); },
               },
               f.pointer);
  }

  // The arrays, in the order the members referred to them.
  std::int32_t arrayId = kFirstArrayId;
  for (const Field& f : kFields) {
    std::visit(Overloaded{
                   [&](Int32ArrayField p) { w.ArraySinglePrimitive(arrayId++, d.*p); },
                   [&](BoolArrayField p) { w.ArraySinglePrimitive(arrayId++, d.*p); },
                   [&](StringArrayField p) {
                     const std::vector<std::string>& strings = d.*p;
                     w.ArraySingleString(arrayId++, static_cast<std::int32_t>(strings.size()));
                     for (const std::string& s : strings) w.BinaryObjectString(nextId++, s);
                   },
                   [](auto) {},
               },
               f.pointer);
  }
  w.MessageEnd();
  return std::move(w).Finish();
}

DecodedPlayerData SaveSystem::DecodePlayerData(std::span<const std::uint8_t> bytes) {
  // Other writers may leave out member types; the counters and the date are then written bare.
  const engine::nrbf::KnownClass known[] = {{kClassName, kMembers}};
  engine::nrbf::ReadResult read = engine::nrbf::Read(bytes, known);
  if (!read.graph) return {std::nullopt, read.error, {}};
  try {
    RecordDecoder decoder(*read.graph);
    PlayerData data = decoder.Decode();
    if (auto fault = FindFault(data)) return {std::nullopt, *fault, {}};
    return {std::move(data), {}, decoder.Surplus()};
  } catch (const RecordDecoder::Unusable& e) {
    return {std::nullopt, e.what(), {}};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "the record needs more memory than is available", {}};
  }
}
