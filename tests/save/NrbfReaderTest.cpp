// The MS-NRBF reader on hand-built streams (written field by field from the record layouts)
// and on streams from mono's object serializer.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/Reader.h"
#include "tests/save/StreamBytes.h"

using namespace engine::nrbf;

// Reads `bytes` into `const Graph& name`, failing the test with the reader's error if it cannot.
#define ASSERT_READS(name, bytes)                          \
  ReadResult name##_result = Read(bytes);                  \
  ASSERT_TRUE(name##_result.graph) << name##_result.error; \
  const Graph& name = *name##_result.graph

namespace {

// A missing member (null pointer), a value that is not a reference, and an id that is no string
// all give nullopt, so callers can compare the result directly.
std::optional<std::string_view> StringAt(const Graph& g, const Value* v) {
  const auto* ref = v ? std::get_if<Reference>(v) : nullptr;
  return ref ? g.FindString(ref->id) : std::nullopt;
}

// The id a value refers to, or 0.
std::int32_t IdOf(const Value* v) {
  const auto* ref = v ? std::get_if<Reference>(v) : nullptr;
  return ref ? ref->id : 0;
}

// Gives null for a missing member or a value that is not a reference; the tests assert on it
// before use.
const ArrayObject* ArrayAt(const Graph& g, const Value* v) {
  const auto* ref = v ? std::get_if<Reference>(v) : nullptr;
  return ref ? g.FindArray(ref->id) : nullptr;
}

// ---- one small graph written many ways -------------------------------------------------------
//
// Class "Box": count (Int32) = 3, items (int[]) = {1, 2, 3}, label (string) = "hi", and again
// (string) = the same string object as label.

struct BoxIds {
  // The default ids follow the usual order; a case overrides them to show that the reader does not
  // depend on it.
  std::int32_t box = 1, library = 2, items = 3, label = 4;
};

// Writes the class record (type 5) up to its library id and no further. The caller must append the
// four member values next, in the order count, items, label, again.
StreamBytes& BoxClassRecord(StreamBytes& s, const BoxIds& ids) {
  s.U8(5).I32(ids.box).Str("Box").I32(4).Str("count").Str("items").Str("label").Str("again");
  s.Raw({0, 7, 1, 1}).Raw({8, 8});  // member types, then Int32 for count and for the items' elements
  return s.I32(ids.library);
}
// An array record (type 15): id, length 3, element type 8 for Int32, then the bare elements. It
// can stand alone or serve as a member value.
StreamBytes& BoxItems(StreamBytes& s, const BoxIds& ids) { return s.U8(15).I32(ids.items).I32(3).U8(8).I32(1).I32(2).I32(3); }

struct BoxCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

// Each case encodes the same Box with its records in another order or with other ids, so one test
// body can check them all. The truncation test cuts these streams too.
std::vector<BoxCase> BoxCases() {
  std::vector<BoxCase> cases;
  {
    BoxIds ids;
    StreamBytes s;
    s.Header(ids.box).Library(ids.library, "Lib");
    // The values in member order: 3 bare, a reference (9) to an array that comes only later, the
    // string inline (6), and a reference back to that string.
    BoxClassRecord(s, ids).I32(3).U8(9).I32(ids.items).U8(6).I32(ids.label).Str("hi").U8(9).I32(ids.label);
    BoxItems(s, ids).End();
    cases.push_back({"ArrayAfterClass", s.bytes});
  }
  {
    BoxIds ids;
    StreamBytes s;
    s.Header(ids.box).Library(ids.library, "Lib");
    // Here the array comes first, so the reference in the class points back instead of ahead.
    BoxItems(s, ids);
    BoxClassRecord(s, ids).I32(3).U8(9).I32(ids.items).U8(6).I32(ids.label).Str("hi").U8(9).I32(ids.label);
    s.End();
    cases.push_back({"ArrayBeforeClass", s.bytes});
  }
  {
    // Box 1000, library 999, items 7 and label -5: ids need be neither small, rising nor positive.
    BoxIds ids{1000, 999, 7, -5};
    StreamBytes s;
    s.Header(ids.box).Library(ids.library, "Lib");
    BoxClassRecord(s, ids).I32(3).U8(9).I32(ids.items).U8(6).I32(ids.label).Str("hi").U8(9).I32(ids.label);
    BoxItems(s, ids).End();
    cases.push_back({"IdsInAnyOrder", s.bytes});
  }
  {
    BoxIds ids;
    StreamBytes s;
    // No library follows the header. The class names library 2 before it exists, so that id cannot
    // be checked until later records are read.
    s.Header(ids.box);
    BoxClassRecord(s, ids).I32(3).U8(9).I32(ids.items).U8(6).I32(ids.label).Str("hi").U8(9).I32(ids.label);
    BoxItems(s, ids).Library(ids.library, "Lib").End();
    cases.push_back({"LibraryAfterItsClass", s.bytes});
  }
  {
    // Box belongs to library 7 while library 2 is a different one, so picking the first library
    // seen would give "Other".
    BoxIds ids{1, 7, 3, 4};
    StreamBytes s;
    s.Header(ids.box).Library(2, "Other");
    // A library record between two member values.
    BoxClassRecord(s, ids).I32(3).Library(ids.library, "Lib").U8(9).I32(ids.items).U8(6).I32(ids.label).Str("hi");
    s.U8(9).I32(ids.label);
    BoxItems(s, ids).End();
    cases.push_back({"LibraryBetweenValues", s.bytes});
  }
  {
    BoxIds ids;
    StreamBytes s;
    // The string is a record of its own ahead of the class, so label and again are both references
    // to it.
    s.Header(ids.box).Library(ids.library, "Lib").U8(6).I32(ids.label).Str("hi");
    BoxClassRecord(s, ids).I32(3).U8(9).I32(ids.items).U8(9).I32(ids.label).U8(9).I32(ids.label);
    BoxItems(s, ids).End();
    cases.push_back({"StringBeforeClass", s.bytes});
  }
  {
    BoxIds ids;
    StreamBytes s;
    s.Header(ids.box).Library(ids.library, "Lib");
    // The items array inline, as the member value itself.
    BoxClassRecord(s, ids).I32(3);
    // The array fills the items slot itself, and the reader must go on with label once the third
    // element is read.
    BoxItems(s, ids).U8(6).I32(ids.label).Str("hi").U8(9).I32(ids.label).End();
    cases.push_back({"ArrayInline", s.bytes});
  }
  return cases;
}

class BoxStreams : public ::testing::TestWithParam<BoxCase> {};

// Starts from the root id, so the checks hold whatever ids a case uses.
TEST_P(BoxStreams, ReadAsTheSameGraph) {
  ASSERT_READS(g, GetParam().bytes);
  const ClassObject* box = g.FindClass(g.RootId());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(g.MetadataOf(*box).name, "Box");
  ASSERT_NE(g.FindLibrary(g.MetadataOf(*box).libraryId), nullptr);
  EXPECT_EQ(*g.FindLibrary(g.MetadataOf(*box).libraryId), "Lib");

  const auto* count = std::get_if<Primitive>(g.Member(*box, "count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->GetInt32(), 3);

  const ArrayObject* items = ArrayAt(g, g.Member(*box, "items"));
  ASSERT_NE(items, nullptr);
  ASSERT_TRUE(items->HoldsPrimitives(PrimitiveType::Int32));
  std::vector<std::int32_t> values;
  items->CopyInt32s(items->length, values);
  EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2, 3}));

  EXPECT_EQ(StringAt(g, g.Member(*box, "label")), "hi");
  // Compares ids, not text: two separate strings that both read "hi" would fail here.
  EXPECT_EQ(IdOf(g.Member(*box, "label")), IdOf(g.Member(*box, "again")));  // one string object, referenced twice
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Orders, BoxStreams, ::testing::ValuesIn(BoxCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- null records ------------------------------------------------------------------------------

TEST(NrbfReader, NullRecordsLeaveGapsInArrays) {
  // string[300]: "a", 2 nulls (ObjectNullMultiple256), "b", 295 nulls (ObjectNullMultiple), "c"
  StreamBytes s;
  // Record type 17 is a string array; 300 is its length.
  s.Header(1).U8(17).I32(1).I32(300);
  // The slots add up as 1 + 2 + 1 + 295 + 1 = 300, which puts "a" at index 0, "b" at 3 and "c" at
  // 299.
  s.U8(6).I32(2).Str("a").U8(13).U8(2).U8(6).I32(3).Str("b").U8(14).I32(295).U8(6).I32(4).Str("c").End();
  ASSERT_READS(g, s.bytes);
  const ArrayObject* array = g.FindArray(1);
  ASSERT_NE(array, nullptr);
  EXPECT_TRUE(array->HoldsStrings());
  EXPECT_EQ(array->length, 300);
  // Only elements that are not null are stored, each with its index.
  ASSERT_EQ(array->references.size(), 3u);
  EXPECT_EQ(array->references[0].index, 0);
  EXPECT_EQ(array->references[1].index, 3);
  EXPECT_EQ(array->references[2].index, 299);
  // ElementAt returns a value and StringAt takes a pointer, so the element needs a local to live
  // in.
  const Value last = array->ElementAt(299);
  EXPECT_EQ(StringAt(g, &last), "c");
  EXPECT_TRUE(std::holds_alternative<Null>(array->ElementAt(298)));
}

TEST(NrbfReader, HugeNullRunTakesNoRoom) {
  // object[2^31 - 1] of nulls in 16 bytes: the reader must not try to hold every element.
  StreamBytes s;
  // An object array (16) of INT32_MAX elements, filled by one null run (14) of the same count.
  s.Header(1).U8(16).I32(1).I32(INT32_MAX).U8(14).I32(INT32_MAX).End();
  ASSERT_READS(g, s.bytes);
  EXPECT_EQ(g.FindArray(1)->length, INT32_MAX);
  EXPECT_TRUE(g.FindArray(1)->references.empty());
}

TEST(NrbfReader, NullMemberOfAClass) {
  StreamBytes s;
  // One member of type 1 (String) in a class of library 2; its value is the null record 10.
  s.Header(1).Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("s").U8(1).I32(2).U8(10).End();
  ASSERT_READS(g, s.bytes);
  // A null member is present and holds Null.
  EXPECT_TRUE(std::holds_alternative<Null>(*g.Member(*g.FindClass(1), "s")));
}

// ---- class records without types, and reused metadata ------------------------------------------

TEST(NrbfReader, ClassWithIdReusesEarlierMetadata) {
  // object[2] { Pair{a=1, b="x"}, Pair{a=2, b="y"} }, the second through ClassWithId.
  StreamBytes s;
  // The object array (16) refers to objects 2 and 3 before either has been written.
  s.Header(1).U8(16).I32(1).I32(2).U8(9).I32(2).U8(9).I32(3);
  // Member types 0 (Primitive) and 1 (String), then 8 for the Int32 of a; b needs no further type.
  s.Library(4, "L").U8(5).I32(2).Str("Pair").I32(2).Str("a").Str("b").Raw({0, 1, 8}).I32(4);
  s.I32(1).U8(6).I32(5).Str("x");
  // ClassWithId (1) gives the new object's id 3, then 2, the object whose metadata it shares, and
  // goes straight on to the values.
  s.U8(1).I32(3).I32(2).I32(2).U8(6).I32(6).Str("y").End();
  ASSERT_READS(g, s.bytes);
  const ClassObject* first = g.FindClass(2);
  const ClassObject* second = g.FindClass(3);
  ASSERT_TRUE(first && second);
  // The addresses match, so the metadata is shared and not copied for each object.
  EXPECT_EQ(&g.MetadataOf(*first), &g.MetadataOf(*second));
  EXPECT_EQ(std::get<Primitive>(*g.Member(*second, "a")).GetInt32(), 2);
  EXPECT_EQ(StringAt(g, g.Member(*second, "b")), "y");
}

TEST(NrbfReader, UntypedClassValuesAreRecords) {
  // ClassWithMembers and SystemClassWithMembers: values as MemberPrimitiveTyped records.
  StreamBytes s;
  // Record type 3 names its members but gives no types, so each value must say what it is.
  s.Header(1).Library(2, "L").U8(3).I32(1).Str("Outer").I32(2).Str("n").Str("inner").I32(2);
  // A typed primitive (8) of type 9, Int64, fills n; inner is a reference to object 3, which
  // follows.
  s.U8(8).U8(9).U64(0x1122334455667788).U8(9).I32(3);
  // Record type 2 is a system class and carries no library id. Its value is a typed primitive of
  // type 1, Boolean.
  s.U8(2).I32(3).Str("System.Thing").I32(1).Str("flag").U8(8).U8(1).U8(1).End();
  ASSERT_READS(g, s.bytes);
  const ClassObject* outer = g.FindClass(1);
  EXPECT_FALSE(g.MetadataOf(*outer).memberTypesInStream);
  EXPECT_EQ(std::get<Primitive>(*g.Member(*outer, "n")).GetInteger(), 0x1122334455667788);
  const ClassObject* inner = g.FindClass(3);
  ASSERT_NE(inner, nullptr);
  EXPECT_TRUE(g.MetadataOf(*inner).isSystemClass);
  EXPECT_EQ(std::get<Primitive>(*g.Member(*inner, "flag")).GetBool(), true);
}

TEST(NrbfReader, UntypedKnownClassHasBarePrimitives) {
  // Writers leave primitives bare in untyped records when the reader knows the class.
  const MemberDefinition members[] = {{"n", BinaryType::Primitive, PrimitiveType::Int16},
                                      {"when", BinaryType::Primitive, PrimitiveType::DateTime}};
  // The caller supplies types for the class named "Stamp", to be used when a record leaves them
  // out.
  const KnownClass known[] = {{"Stamp", members}};
  StreamBytes s;
  // The stream lists when, text, n, while the known definitions list n, when and lack text.
  // Members must therefore be matched by name, and an undefined one read as a record.
  s.Header(1).Library(2, "L").U8(3).I32(1).Str("Stamp").I32(3).Str("when").Str("text").Str("n").I32(2);
  // The date's top two bits are 01, for Utc, above ticks of 0x123. text is a string record, and FE
  // FF is the Int16 -2, low byte first.
  s.U64(0x4000000000000123).U8(6).I32(3).Str("t").Raw({0xFE, 0xFF}).End();
  ReadResult r = Read(s.bytes, known);
  ASSERT_TRUE(r.graph) << r.error;
  const ClassObject* stamp = r.graph->FindClass(1);
  EXPECT_EQ(std::get<Primitive>(*r.graph->Member(*stamp, "n")).GetInteger(), -2);
  EXPECT_EQ(std::get<Primitive>(*r.graph->Member(*stamp, "when")).GetDateTime(),
            (DateTime{0x123, DateTimeKind::Utc}));
  // Without the class's types the same bytes do not parse.
  EXPECT_FALSE(Read(s.bytes).graph);
}

// A reader that called itself for every nested value could run out of stack here; the nodes are
// also checked with a loop.
TEST(NrbfReader, DeepNestingUsesNoCallStack) {
  // Node{next = Node{next = ...}} nested inline 200,000 deep.
  constexpr int kDepth = 200'000;
  StreamBytes s;
  // The one member has type 2 (Object), so the next node can stand right where the value belongs.
  s.Header(1).Library(2, "L").U8(5).I32(1).Str("Node").I32(1).Str("next").U8(2).I32(2);
  // Each turn opens a node as the value of the one before, reusing object 1's metadata. Ids start
  // at 3 because 1 and 2 are taken.
  for (int i = 0; i < kDepth; ++i) s.U8(1).I32(3 + i).I32(1);
  // A single null ends the innermost node, and with it every node around it.
  s.U8(10).End();
  ASSERT_READS(g, s.bytes);
  int depth = 0;
  for (const ClassObject* node = g.FindClass(1); node;) {
    const auto* ref = std::get_if<Reference>(g.Member(*node, "next"));
    node = ref ? g.FindClass(ref->id) : nullptr;
    // Counts the nodes reached after the outermost one, so kDepth + 1 nodes give a depth of
    // kDepth.
    depth += node != nullptr;
  }
  EXPECT_EQ(depth, kDepth);
}

// ---- strings, chars and dates ---------------------------------------------------------------------

TEST(NrbfReader, LengthPrefixes) {
  // Each prefix byte holds 7 bits, lowest first, and its high bit says that another follows. 80 01
  // is 0 + (1 << 7) = 128, and FF 7F is 127 + (127 << 7) = 16383.
  struct Case {
    std::vector<std::uint8_t> prefix;
    std::size_t length;
  } cases[] = {
      {{0x00}, 0},
      {{0x7F}, 127},
      {{0x80, 0x01}, 128},
      {{0xFF, 0x7F}, 16383},
      {{0x80, 0x80, 0x01}, 16384},
      {{0x85, 0x80, 0x80, 0x80, 0x00}, 5},  // five bytes, not the shortest form
  };
  for (const Case& c : cases) {
    StreamBytes s;
    s.Header(1).U8(6).I32(1);
    // Written byte by byte, because the prefix itself is under test and one case is not the
    // shortest form.
    s.bytes.insert(s.bytes.end(), c.prefix.begin(), c.prefix.end());
    s.bytes.insert(s.bytes.end(), c.length, 'x');
    s.End();
    ReadResult r = Read(s.bytes);
    ASSERT_TRUE(r.graph) << c.length << ": " << r.error;
    EXPECT_EQ(r.graph->FindString(1), std::string(c.length, 'x'));
  }
}

TEST(NrbfReader, StringsAreUtf8AndBrokenSequencesBecomeReplacementMarks) {
  // Every broken sequence here reads as a single U+FFFD (EF BF BD), even one of four bytes, and
  // the text after it is kept, like the "!" in the last case. The split literal keeps the b from
  // being taken as another hex digit of \xFF.
  struct Case {
    std::string stored;
    std::string read;
  } cases[] = {
      {"Zo\xC3\xAB \xE7\x8C\xAB \xF0\x9F\x90\x88", "Zo\xC3\xAB \xE7\x8C\xAB \xF0\x9F\x90\x88"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xC3", "\xEF\xBF\xBD"},                      // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD"},                  // overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD"},              // a UTF-16 surrogate
      {"\xF4\x90\x80\x80!", "\xEF\xBF\xBD!"},        // past U+10FFFF
  };
  for (const Case& c : cases) {
    StreamBytes s;
    s.Header(1).U8(6).I32(1).Str(c.stored).End();
    ASSERT_READS(g, s.bytes);
    EXPECT_EQ(g.FindString(1), c.read);
  }
}

TEST(NrbfReader, DateTimeKindBits) {
  // Less than 2^62, so the ticks leave the top two bits free for the kind.
  constexpr std::uint64_t kTicks = 638'000'000'000'000'000;
  struct Case {
    std::uint64_t topBits;
    DateTimeKind kind;
  } cases[] = {{0, DateTimeKind::Unspecified}, {1, DateTimeKind::Utc}, {2, DateTimeKind::Local},
               {3, DateTimeKind::Local}};  // 3: local, in the hour that repeats when daylight saving ends
  for (const Case& c : cases) {
    StreamBytes s;
    // The shift binds tighter than the or, so the kind lands in bits 62 and 63 with the ticks
    // below it.
    s.Header(1).U8(15).I32(1).I32(1).U8(13).U64(kTicks | c.topBits << 62).End();
    ASSERT_READS(g, s.bytes);
    const DateTime date = *g.FindArray(1)->PrimitiveAt(0).GetDateTime();
    // The kind bits must be masked off, or the ticks would be far too large or negative.
    EXPECT_EQ(date.ticks, static_cast<std::int64_t>(kTicks));
    EXPECT_EQ(date.kind, c.kind) << c.topBits;
  }
}

// ---- primitive arrays and multi-dimensional arrays -------------------------------------------------

TEST(NrbfReader, PrimitiveArraysOfEveryWidth) {
  // Elements are stored low byte first: 00 80 is the Int16 -32768, and 00 00 C0 3F is the Single
  // 1.5. Char has no fixed width, so its second element starts at byte 1 and takes three bytes. A
  // double holds each of these values exactly.
  struct Case {
    PrimitiveType type;
    std::vector<std::uint8_t> elements;  // two elements
    double first, second;                // as numbers
  } cases[] = {
      {PrimitiveType::Boolean, {1, 0}, 1, 0},
      {PrimitiveType::SByte, {0x80, 0x7F}, -128, 127},
      {PrimitiveType::Int16, {0x00, 0x80, 0xFF, 0x7F}, -32768, 32767},
      {PrimitiveType::UInt32, {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, 4294967295.0, 1},
      {PrimitiveType::Int64, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 0, 0, 0, 0}, -2, 5},
      {PrimitiveType::Single, {0, 0, 0xC0, 0x3F, 0, 0, 0x20, 0xC1}, 1.5, -10},
      {PrimitiveType::Double, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0, 0, 0, 0, 0x24, 0xC0}, 1.5, -10},
      {PrimitiveType::Char, {'A', 0xE2, 0x82, 0xAC}, 'A', 0x20AC},  // UTF-8, one and three bytes
  };
  for (const Case& c : cases) {
    StreamBytes s;
    s.Header(1).U8(15).I32(1).I32(2).U8(static_cast<std::uint8_t>(c.type));
    s.bytes.insert(s.bytes.end(), c.elements.begin(), c.elements.end());
    s.End();
    ASSERT_READS(g, s.bytes);
    const ArrayObject* array = g.FindArray(1);
    ASSERT_TRUE(array->HoldsPrimitives(c.type));
    // Tries the floating types first; the integers, Boolean and Char then come through GetInteger.
    auto number = [](const Primitive& p) {
      if (auto f = p.GetFloating()) return *f;
      return static_cast<double>(*p.GetInteger());
    };
    EXPECT_EQ(number(array->PrimitiveAt(0)), c.first) << ToString(c.type);
    EXPECT_EQ(number(array->PrimitiveAt(1)), c.second) << ToString(c.type);
  }
}

TEST(NrbfReader, DecimalArrayKeepsTheText) {
  StreamBytes s;
  // Element type 5 is Decimal, stored as length-prefixed text, so elements differ in size.
  s.Header(1).U8(15).I32(1).I32(2).U8(5).Str("1.25").Str("-79228162514264337593543950335").End();
  ASSERT_READS(g, s.bytes);
  // This is -(2^96 - 1), too large for 64 bits and too long for a double to hold exactly. The text
  // is asked of the graph, not of the primitive alone.
  EXPECT_EQ(g.DecimalText(g.FindArray(1)->PrimitiveAt(1)), "-79228162514264337593543950335");
}

TEST(NrbfReader, BinaryArrays) {
  // int[2,3] rectangular, elements bare.
  StreamBytes rect;
  // Record type 7 spells out its shape: 2 for rectangular, rank 2, lengths 2 and 3, then element
  // type Primitive (0) of Int32 (8).
  rect.Header(1).U8(7).I32(1).U8(2).I32(2).I32(2).I32(3).U8(0).U8(8);
  for (int v = 1; v <= 6; ++v) rect.I32(v);
  rect.End();
  ASSERT_READS(g, rect.bytes);
  const ArrayObject* a = g.FindArray(1);
  EXPECT_EQ(a->lengths, (std::vector<std::int32_t>{2, 3}));
  EXPECT_FALSE(a->IsSingleDimension());
  // Elements are numbered flat with the last dimension running fastest, so index 5 is [1,2], the
  // sixth value written.
  EXPECT_EQ(a->PrimitiveAt(5).GetInt32(), 6);

  // int[][] jagged: elements are records, here an inline array, a null and a reference.
  StreamBytes jag;
  // Shape 1 is jagged, with rank 1 and length 3. Type 7 (PrimitiveArray) with 8 makes each element
  // an int[].
  jag.Header(1).U8(7).I32(1).U8(1).I32(1).I32(3).U8(7).U8(8);
  jag.U8(15).I32(2).I32(1).U8(8).I32(42).U8(10).U8(9).I32(2).End();
  ASSERT_READS(j, jag.bytes);
  const ArrayObject* outer = j.FindArray(1);
  // The null at index 1 is not stored, so the reference back to array 2 comes second in the list
  // but keeps index 2.
  ASSERT_EQ(outer->references.size(), 2u);
  EXPECT_EQ(outer->references[1].index, 2);
  EXPECT_EQ(j.FindArray(outer->references[0].id)->PrimitiveAt(0).GetInt32(), 42);

  // A single-dimension array with a lower bound of 5 is not a zero-based array.
  StreamBytes offset;
  // Shape 3 adds a lower bound after the length, here length 1 and bound 5; the final 9 is the
  // element.
  offset.Header(1).U8(7).I32(1).U8(3).I32(1).I32(1).I32(5).U8(0).U8(8).I32(9).End();
  ASSERT_READS(o, offset.bytes);
  EXPECT_FALSE(o.FindArray(1)->IsSingleDimension());
}

// ---- streams from the platform's object serializer ------------------------------------------------

TEST(NrbfReader, MonoPrimitivesFixture) {
  // object[] of one boxed value of every primitive type, two PlayerData (the second reusing the
  // first one's metadata), one string referenced twice and two nulls. primitives.json holds the
  // values as mono printed them.
  ASSERT_READS(g, ReadFixture("primitives.bin"));
  std::ifstream in(std::string(CATFOSTER_TEST_DATA_DIR) + "/save/primitives.json");
  const nlohmann::json expected = nlohmann::json::parse(in);
  const ArrayObject* root = g.FindArray(g.RootId());
  ASSERT_NE(root, nullptr);
  // The loop below indexes both by the same i, so the sizes must agree first.
  ASSERT_EQ(static_cast<std::size_t>(root->length), expected.size());

  std::vector<Value> elements;
  // Elements are returned by value; keeping them here gives the loop something to point into.
  for (std::int32_t i = 0; i < root->length; ++i) elements.push_back(root->ElementAt(i));
  // Objects and string ids are set aside, so that sharing can be checked once the loop has seen
  // both of each.
  std::vector<const ClassObject*> players;
  std::vector<std::int32_t> strings;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string type = expected[i]["type"];
    const std::string text = expected[i]["value"];
    SCOPED_TRACE(std::to_string(i) + " " + type);
    const Value* element = &elements[i];
    if (type == "null") {
      EXPECT_TRUE(std::holds_alternative<Null>(*element));
      continue;
    }
    if (type == "PlayerData") {
      const ClassObject* player = g.FindClass(std::get<Reference>(*element).id);
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(std::get<Primitive>(*g.Member(*player, "numCats")).GetInt32(), std::stoi(text));
      players.push_back(player);
      continue;
    }
    if (type == "String") {
      EXPECT_EQ(StringAt(g, element), text);
      strings.push_back(IdOf(element));
      continue;
    }
    const Primitive& p = std::get<Primitive>(*element);
    // The type's name must match the one mono printed, which also guards the choice of branch
    // below.
    EXPECT_EQ(ToString(p.type), type);
    if (p.type == PrimitiveType::Decimal) {
      EXPECT_EQ(g.DecimalText(p), text);
    } else if (p.type == PrimitiveType::DateTime) {
      EXPECT_EQ(p.GetDateTime()->ticks, std::stoll(text));
    } else if (auto f = p.GetFloating()) {
      EXPECT_EQ(*f, std::stod(text));
    } else if (p.type == PrimitiveType::UInt64) {
      // Values above the Int64 maximum come back from GetInteger as negative, so the bits are cast
      // to unsigned. They need stoull as well, since stoll throws on them.
      EXPECT_EQ(static_cast<std::uint64_t>(*p.GetInteger()), std::stoull(text));
    } else {
      EXPECT_EQ(*p.GetInteger(), std::stoll(text));
    }
  }
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(&g.MetadataOf(*players[0]), &g.MetadataOf(*players[1]));
  ASSERT_EQ(strings.size(), 2u);
  // Equal ids show that the string is one object referenced twice.
  EXPECT_EQ(strings[0], strings[1]);
}

TEST(NrbfReader, MonoStreamsOfOtherRoots) {
  struct Case {
    const char* file;
    ObjectKind root;
  } cases[] = {{"list.bin", ObjectKind::Class},       {"dictionary.bin", ObjectKind::Class},
               {"matrix.bin", ObjectKind::Array},     {"jagged.bin", ObjectKind::Array},
               {"string.bin", ObjectKind::String}};
  for (const Case& c : cases) {
    ASSERT_READS(g, ReadFixture(c.file));
    EXPECT_EQ(g.KindOf(g.RootId()), c.root) << c.file;
  }
  ASSERT_READS(list, ReadFixture("list.bin"));
  const ClassObject* root = list.FindClass(list.RootId());
  EXPECT_TRUE(list.MetadataOf(*root).isSystemClass);
  // _items is the list's inner array, which may be longer than the list, so the test looks at one
  // element and not at the length.
  const ArrayObject* items = ArrayAt(list, list.Member(*root, "_items"));
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->PrimitiveAt(2).GetInt32(), 3);
  ASSERT_READS(matrix, ReadFixture("matrix.bin"));
  EXPECT_EQ(matrix.FindArray(matrix.RootId())->lengths, (std::vector<std::int32_t>{2, 3}));
}

// ---- refusals ------------------------------------------------------------------------------------

struct BadStream {
  // Also names the test, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<std::uint8_t> bytes;
  // A piece of the expected message, enough to tell that the stream was refused for the intended
  // reason.
  const char* errorFragment;
};

std::vector<BadStream> BadStreams() {
  // Header returns a reference, but the lambda returns by value, so every case gets its own copy
  // and none adds to another's bytes.
  auto header = [] { return StreamBytes().Header(1); };
  std::vector<BadStream> cases;
  cases.push_back({"Empty", {}, "empty"});
  cases.push_back({"NoHeader", StreamBytes().U8(6).I32(1).Str("x").End().bytes, "SerializationHeader"});
  // Written by hand, because the major version has to be 2 where a good header has 1.
  cases.push_back({"Version2", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes, "version"});
  cases.push_back({"SecondHeader", header().Header(1).End().bytes, "second"});
  cases.push_back({"MethodCall", header().U8(21).I32(0).End().bytes, "method"});
  cases.push_back({"MethodReturn", header().U8(22).I32(0).End().bytes, "method"});
  cases.push_back({"UnknownRecord", header().U8(19).End().bytes, "unknown record"});
  cases.push_back({"NoMessageEnd", header().U8(6).I32(1).Str("x").bytes, "ends"});
  // The header promises root 1, but the only object is 2.
  cases.push_back({"RootMissing", header().U8(6).I32(2).Str("x").End().bytes, "root"});
  cases.push_back({"DuplicateId", header().U8(6).I32(1).Str("x").U8(6).I32(1).Str("y").End().bytes, "twice"});
  // References may point ahead, so an id that never turns up is known to be missing only once the
  // other records are read.
  cases.push_back({"DanglingReference",
                   header().U8(17).I32(1).I32(1).U8(9).I32(99).End().bytes, "object 99"});
  cases.push_back({"UnknownLibrary",
                   header().U8(5).I32(1).Str("C").I32(0).I32(7).End().bytes, "library 7"});
  cases.push_back({"DuplicateLibrary", header().Library(2, "a").Library(2, "b").End().bytes, "twice"});
  cases.push_back({"ReferenceAtTopLevel", header().U8(9).I32(1).End().bytes, "outside"});
  // The array still lacks both of its elements when the end record comes.
  cases.push_back({"MessageEndInsideArray", header().U8(17).I32(1).I32(2).End().bytes, "where a value"});
  // A run of 3 nulls in an array with room for 2.
  cases.push_back({"NullRunPastArrayEnd", header().U8(17).I32(1).I32(2).U8(13).U8(3).End().bytes, "does not fit"});
  // The class has one member, and a run of two nulls is refused in its place.
  cases.push_back({"NullRunInClass",
                   header().Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("s").U8(1).I32(2).U8(13).U8(2).End().bytes,
                   "class"});
  cases.push_back({"ClassWithIdUnknown", header().U8(1).I32(1).I32(5).End().bytes, "metadata 5"});
  // This prefix is the largest length allowed: (2^28 - 1) + (7 << 28) = 2^31 - 1. It is well
  // formed, but the data behind it is far shorter.
  cases.push_back({"StringLongerThanData", header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).End().bytes,
                   "longer than"});
  // With 08 as the fifth byte the length passes 2^31 - 1.
  cases.push_back({"LengthPrefixTooBig", header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x08}).End().bytes,
                   "2^31"});
  // The fifth byte still announces another, which no length within the limit needs.
  cases.push_back({"LengthPrefixSixBytes", header().U8(6).I32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).bytes,
                   "2^31"});
  // Claims about 8 GB of elements with a single one behind it, so the length must be held against
  // the bytes left before room is made.
  cases.push_back({"HugePrimitiveArray", header().U8(15).I32(1).I32(INT32_MAX).U8(8).I32(1).End().bytes, "bytes"});
  cases.push_back({"NegativeArrayLength", header().U8(15).I32(1).I32(-1).U8(8).End().bytes, "negative"});
  cases.push_back({"HugeMemberCount", header().U8(5).I32(1).Str("C").I32(INT32_MAX).End().bytes, "members"});
  cases.push_back({"NegativeMemberCount", header().U8(5).I32(1).Str("C").I32(-3).End().bytes, "negative"});
  cases.push_back({"BadPrimitiveType", header().U8(15).I32(1).I32(1).U8(4).I32(0).End().bytes, "primitive type"});
  // 18 is the format's number for String, which is not allowed as the element type of a primitive
  // array.
  cases.push_back({"StringAsPrimitiveType", header().U8(15).I32(1).I32(1).U8(18).End().bytes, "primitive type"});
  // Member types run from 0 to 7.
  cases.push_back({"BadMemberType",
                   header().U8(5).I32(1).Str("C").I32(1).Str("m").U8(8).I32(2).End().bytes, "member type"});
  cases.push_back({"RankZero", header().U8(7).I32(1).U8(0).I32(0).U8(0).U8(8).End().bytes, "rank"});
  // The format allows at most 32 dimensions. The stream ends right after the rank, so it must be
  // refused before any length is read.
  cases.push_back({"RankTooBig", header().U8(7).I32(1).U8(2).I32(33).End().bytes, "rank"});
  // 65536 cubed is 2^48, which would wrap to 0 in 32 bits and pass for an empty array.
  cases.push_back({"ElementCountOverflow",
                   header().U8(7).I32(1).U8(2).I32(3).I32(65536).I32(65536).I32(65536).U8(0).U8(8).End().bytes,
                   "2^31"});
  // Array shapes run from 0 to 5.
  cases.push_back({"BadArrayShape", header().U8(7).I32(1).U8(6).I32(1).I32(1).U8(0).U8(8).End().bytes, "shape"});
  // No UTF-8 sequence starts with FF. Unlike a broken string, a broken char is an error and is not
  // replaced.
  cases.push_back({"BadChar", header().U8(15).I32(1).I32(1).U8(3).Raw({0xFF, 0x80, 0x80, 0x80}).End().bytes, "UTF-8"});
  return cases;
}

class RefusedStreams : public ::testing::TestWithParam<BadStream> {};

// A refusal gives no graph and a message; a stream turned away for another reason fails on the
// fragment.
TEST_P(RefusedStreams, EndInAClearError) {
  ReadResult r = Read(GetParam().bytes);
  EXPECT_FALSE(r.graph);
  EXPECT_NE(r.error.find(GetParam().errorFragment), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Malformed, RefusedStreams, ::testing::ValuesIn(BadStreams()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfReader, EveryTruncationOfAStreamIsRefused) {
  for (const auto& c : BoxCases()) {
    // From no bytes at all up to everything but the last one, the end record. The whole stream is
    // left out, since that one reads.
    for (std::size_t n = 0; n < c.bytes.size(); ++n) {
      std::vector<std::uint8_t> cut(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(n));
      ReadResult r = Read(cut);
      EXPECT_FALSE(r.graph) << c.name << " cut at " << n;
      // Only asks for some message, as the wording depends on where the cut falls.
      EXPECT_FALSE(r.error.empty());
    }
  }
}

// The end record closes the stream, so the two extra bytes must not be taken for another record.
TEST(NrbfReader, BytesAfterMessageEndAreNotRead) {
  std::vector<std::uint8_t> bytes = BoxCases()[0].bytes;
  bytes.insert(bytes.end(), {0xDE, 0xAD});
  EXPECT_TRUE(Read(bytes).graph);
}

}  // namespace
