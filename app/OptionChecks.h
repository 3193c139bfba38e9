#pragma once
// Checks for command-line values that the option types alone let through.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

// A length of time: a finite number from 0 up. "nan", "inf" and values too large for a double
// are refused, as a run limit of either would never end, and the refusal names the value in a
// short line (the library's own range check would spell out the largest double).
inline const CLI::Validator FiniteNonNegativeNumber(
    [](std::string& text) -> std::string {
      double value = 0;
      if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value))
        return "needs a finite number, not \"" + text + "\"";
      if (value < 0) return "needs a number from 0 up, not \"" + text + "\"";
      return {};
    },
    "SECONDS");

// Text that is not empty: an empty folder name is refused rather than read as "the default".
inline const CLI::Validator NonEmptyText([](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; },
                                         "TEXT");

// A seed: a whole number from 0 to 2^64 - 1, written in decimal digits. The option's own
// conversion would wrap "-1" or a number past the range round to some other seed.
inline const CLI::Validator SeedNumber(
    [](std::string& text) -> std::string {
      std::uint64_t value = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || end != text.data() + text.size())
        return "needs a whole number from 0 to 18446744073709551615, not \"" + text + "\"";
      return {};
    },
    "SEED");

// A file the run writes when it ends (a recording, a screenshot), in a folder that is there
// when the run begins: a run of any length must not end by finding it has nowhere to go.
inline const CLI::Validator FileInAFolder(
    [](std::string& text) -> std::string {
      if (text.empty()) return "must not be empty";
      const std::filesystem::path folder = std::filesystem::path(text).parent_path();
      std::error_code ec;
      if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "the folder \"" + folder.string() + "\" is not there";
      return {};
    },
    "FILE");
