#pragma once
#include <string>

// `pattern` with each "{cat}" replaced by `cat` and each "{owner}" by `owner`: the authored
// question before a rehoming and the goodbye's title, filled in for one cat and one owner.
std::string FillNames(const std::string& pattern, const std::string& cat, const std::string& owner);
