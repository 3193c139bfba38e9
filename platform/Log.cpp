/*
 * Sends log lines to stderr, or to the live captures instead, which form a stack linked through
 * previous_ with g_capture on top.
 */
#include "platform/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
bool g_quiet = false;
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  // Nested captures each receive the line, the innermost first.
  for (LogCapture* c = g_capture; c; c = c->previous_) c->lines_.push_back({level, line});
  if (!g_quiet && !g_capture) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
// Puts the capture beneath back on top, so captures have to end in the reverse order of their
// creation.
LogCapture::~LogCapture() { g_capture = previous_; }

int LogCapture::Count(const std::string& text) const {
  int n = 0;
  // Counts whole-line matches only: "saved" does not count "game saved", which Contains would
  // find.
  for (auto& l : lines_) n += l.text == text;
  return n;
}
bool LogCapture::Contains(const std::string& fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
