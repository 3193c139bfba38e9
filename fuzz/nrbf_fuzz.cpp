// Arbitrary bytes into the MS-NRBF reader. It must end every input in a graph or an error,
// within the sanitizers' limits, and a graph it hands out must be whole: every reference and
// every primitive element it holds can be followed and read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/nrbf/Reader.h"

namespace {

using namespace engine::nrbf;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckValue(const Graph& g, const Value& value) {
  if (const auto* ref = std::get_if<Reference>(&value)) Require(g.KindOf(ref->id).has_value());
  if (const auto* p = std::get_if<Primitive>(&value); p && p->type == PrimitiveType::Decimal) (void)g.DecimalText(*p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A class the reader knows, so that records without member types are read with bare values.
  static const MemberDefinition members[] = {{"count", BinaryType::Primitive, PrimitiveType::Int32},
                                             {"when", BinaryType::Primitive, PrimitiveType::DateTime},
                                             {"letter", BinaryType::Primitive, PrimitiveType::Char}};
  static const KnownClass known[] = {{"PlayerData", members}};

  ReadResult result = Read({data, size}, known);
  if (!result.graph) {
    Require(!result.error.empty());
    return 0;
  }
  const Graph& g = *result.graph;
  Require(g.KindOf(g.RootId()).has_value());
  for (const ClassObject& object : g.Classes()) {
    const ClassMetadata& meta = g.MetadataOf(object);
    Require(object.values.size() == meta.memberNames.size());
    for (const Value& value : object.values) CheckValue(g, value);
  }
  for (const ArrayObject& array : g.Arrays()) {
    if (array.elementType.binaryType == BinaryType::Primitive) {
      Require(array.PrimitiveCount() == static_cast<std::size_t>(array.length));
      for (std::int32_t i = 0; i < array.length; ++i) CheckValue(g, array.PrimitiveAt(i));
    }
    std::int32_t previous = -1;
    for (const ArrayObject::Ref& ref : array.references) {
      Require(ref.index > previous && ref.index < array.length);
      previous = ref.index;
      Require(g.KindOf(ref.id).has_value());
    }
    previous = -1;
    for (const ArrayObject::Boxed& box : array.boxed) {
      Require(box.index > previous && box.index < array.length);
      previous = box.index;
      CheckValue(g, array.ElementAt(box.index));
    }
  }
  return 0;
}
