// Text going into the man page: what troff would read as a request or an escape is escaped.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/ManPage.h"

namespace {

// One row of the suite: `text` goes through TroffText and must come out as `expected`, while
// `name` becomes part of the test's name.
struct TroffCase {
  const char* name;
  std::string text, expected;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// a dump of its bytes.
void PrintTo(const TroffCase& c, std::ostream* os) { *os << c.name; }

class TroffTextTest : public ::testing::TestWithParam<TroffCase> {};

}  // namespace

TEST_P(TroffTextTest, EscapesWhatTroffWouldRead) { EXPECT_EQ(TroffText(GetParam().text), GetParam().expected); }

// In troff `\e` prints a backslash, hence `C:\ecats`; `\&` has no width but keeps a dot or quote
// from standing first on the line.
INSTANTIATE_TEST_SUITE_P(
    Texts, TroffTextTest,
    ::testing::Values(TroffCase{"PlainWordsStay", "Seed the random source", "Seed the random source"},
                      TroffCase{"HyphensAreMinusSigns", "--data-dir", "\\-\\-data\\-dir"},
                      TroffCase{"ABackslashIsPrinted", "C:\\cats", "C:\\ecats"},
                      TroffCase{"ALeadingDotIsNoRequest", ".cats files", "\\&.cats files"},
                      TroffCase{"ALeadingQuoteIsNoRequest", "'quoted'", "\\&'quoted'"},
                      TroffCase{"ADotInsideStays", "a.b", "a.b"}),
    [](const auto& info) { return std::string(info.param.name); });
