#pragma once
// Checks for command-line values that the option types alone let through.
#include <CLI/CLI.hpp>

#include <cmath>
#include <string>

// A number that is finite: "nan", "inf" and values too large for a double are refused, as a
// run limit of either would never end. Put it before range checks, which let nan through.
inline const CLI::Validator FiniteNumber(
    [](std::string& text) -> std::string {
      double value = 0;
      if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value))
        return "needs a finite number, not \"" + text + "\"";
      return {};
    },
    "FINITE");

// Text that is not empty: an empty folder name is refused rather than read as "the default".
inline const CLI::Validator NonEmptyText([](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; },
                                         "TEXT");
