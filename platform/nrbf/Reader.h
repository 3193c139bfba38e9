#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/nrbf/Graph.h"

namespace engine::nrbf {

// A class whose member types the reader knows beforehand. Class records without member
// types write primitive members bare, as the receiving side knows their types from the class
// itself; the reader can only read such a record when it is told those types. Members of a
// known class that are not listed, and all members of other untyped classes, are read as
// records.
struct KnownClass {
  std::string_view name;
  std::span<const MemberDefinition> members;
};

struct ReadResult {
  std::optional<Graph> graph;
  std::string error;  // why the data was refused, when `graph` is none
};

// Reads one complete object graph: the header, every record up to the message end, and
// every reference checked against the objects the data defines, in whatever order they came.
// Bytes after the message end are not read. Never throws: malformed input of any kind, however
// long or deeply nested, ends in an error.
ReadResult Read(std::span<const std::uint8_t> bytes, std::span<const KnownClass> knownClasses = {});

}  // namespace engine::nrbf
