#pragma once
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Plain log lines with a level, written to standard error and capturable by tests.
class Log {
 public:
  static void Info(const std::string& line) { Write(LogLevel::Info, line); }
  static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
  static void Error(const std::string& line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, const std::string& line);
  // Silences standard error output (tests that expect noisy paths).
  static void SetQuiet(bool quiet);
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every line logged while it lives (nestable).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& Lines() const { return lines_; }
  int Count(const std::string& text) const;
  bool Contains(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
  LogCapture* previous_;
};

}  // namespace engine
