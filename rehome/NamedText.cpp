#include "rehome/NamedText.h"

std::string FillNames(const std::string& pattern, const std::string& cat, const std::string& owner) {
  // One scan from the left: a name that itself reads "{owner}" is kept as written.
  std::string out;
  out.reserve(pattern.size() + cat.size() + owner.size());
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern.compare(i, 5, "{cat}") == 0) {
      out += cat;
      i += 5;
    } else if (pattern.compare(i, 7, "{owner}") == 0) {
      out += owner;
      i += 7;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}
