#pragma once
// The manual page (section 6, games) in troff's man macros, written from the command line's
// own table so that it lists exactly the options --help lists.
#include <CLI/CLI.hpp>

#include <string>

// The whole page for `app`, its header naming `version` and `date` ("YYYY-MM-DD").
std::string ManPage(const CLI::App& app, const std::string& version, const std::string& date);

// `text` made safe as troff text: backslashes and hyphens escaped, and a leading '.' or '\''
// kept from reading as a request.
std::string TroffText(const std::string& text);
