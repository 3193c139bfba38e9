#pragma once
// Running the catfoster executable (or any shell command) from a test and reading what it
// printed, for the tests of the command line.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

struct CommandResult {
  int exitCode = -1;
  std::string out;  // what the command printed on the stream it was given
};

// Runs `command` through the shell and collects its standard output.
inline CommandResult RunCommand(const std::string& command) {
  CommandResult r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
  int status = ::pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The game with `args`, standard output and standard error together; `prefix` goes in front
// of the command (an environment setting, a `timeout`).
inline CommandResult RunCatfoster(const std::string& args, const std::string& prefix = "") {
  return RunCommand(prefix + std::string(CATFOSTER_BINARY) + " " + args + " 2>&1");
}

inline int CountLines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
