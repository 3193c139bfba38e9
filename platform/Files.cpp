#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Clock.h"

namespace engine {

namespace {
std::string& DataPath() {
  static std::string p = ".";
  return p;
}
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
}  // namespace

const std::string& Files::PersistentDataPath() { return DataPath(); }

void Files::SetPersistentDataPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  DataPath() = std::move(path);
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

bool Files::WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  auto fail = [&](const std::string& why, const std::string& tmp) {
    if (error) *error = why;
    if (!tmp.empty()) ::unlink(tmp.c_str());
    return false;
  };
  // One fixed name beside the file: a write cut short by a crash leaves at most this one
  // temporary, which the next save truncates and reuses.
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(Errno("cannot create temporary file"), "");
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = Errno("cannot write");
      ::close(fd);
      return fail(why, tmp);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    std::string why = Errno("cannot flush");
    ::close(fd);
    return fail(why, tmp);
  }
  if (::close(fd) != 0) return fail(Errno("cannot close"), tmp);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(Errno("cannot replace"), tmp);
  // Make the rename itself durable.
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::optional<std::string> Files::KeepAside(const std::string& path) {
  auto c = Clock::Now().ToCivil();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  std::string base = path + ".unreadable-" + stamp;
  // link() refuses a name that is taken, so a kept file is never replaced by another.
  for (int i = 0; i < 100000; ++i) {
    std::string target = i == 0 ? base : base + "-" + std::to_string(i);
    if (::link(path.c_str(), target.c_str()) == 0) {
      ::unlink(path.c_str());
      return target;
    }
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

bool Files::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

}  // namespace engine
