#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/nrbf/Graph.h"

namespace engine::nrbf {

struct ReadResult {
  std::optional<Graph> graph;
  std::string error;  // why the data was refused, when `graph` is none
};

// Reads one complete object graph: the header, every record up to the message end, and
// every reference checked against the objects the data defines, in whatever order they came.
// Bytes after the message end are not read. Never throws: malformed input of any kind, however
// long or deeply nested, ends in an error.
ReadResult Read(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
