#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const std::string& path, std::size_t maxBytes,
                                                        std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Not blocking: a FIFO in the file's place must not hang the read until someone writes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(Errno("cannot be opened"));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  auto readSome = [&](std::uint8_t* into, std::size_t room) {
    ssize_t n;
    do n = ::read(fd, into, room);
    while (n < 0 && errno == EINTR);
    return n;
  };
  const std::string tooLarge = "is larger than the " + std::to_string(maxBytes) + " bytes such a file can be";

  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(Errno("cannot be read"));
  if (S_ISDIR(st.st_mode)) return fail("is a folder, not a regular file");
  if (S_ISFIFO(st.st_mode)) return fail("is a pipe, not a regular file");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return fail("is a device, not a regular file");
  if (!S_ISREG(st.st_mode)) return fail("is not a regular file");
  // The size is checked before anything is allocated (a sparse file may claim terabytes);
  // the read stops at the bound anyway, in case the file grows meanwhile.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return fail(tooLarge);
  // One byte of room past the stated size, so the read that finds the end needs no growth.
  std::vector<std::uint8_t> bytes(std::min(maxBytes, static_cast<std::size_t>(st.st_size) + 1));
  std::size_t done = 0;
  while (true) {
    if (done == bytes.size()) {
      if (done == maxBytes) {
        std::uint8_t extra;
        const ssize_t more = readSome(&extra, 1);
        if (more < 0) return fail(Errno("cannot be read"));
        if (more > 0) return fail(tooLarge);
        break;
      }
      bytes.resize(std::min(maxBytes, bytes.size() * 2));
    }
    const ssize_t n = readSome(bytes.data() + done, bytes.size() - done);
    if (n < 0) return fail(Errno("cannot be read"));
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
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

namespace {

// "<path>.<label>-<YYYYMMDD-HHMMSS>", then with "-1", "-2", ... for the n-th try.
std::string StampedName(const std::string& path, const std::string& label, int attempt) {
  auto c = Clock::Now().ToCivil();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  std::string name = path + "." + label + "-" + stamp;
  return attempt == 0 ? name : name + "-" + std::to_string(attempt);
}

constexpr int kNameAttempts = 100000;

// Writes `bytes` to a new file `target`, failing if the name is taken.
bool WriteNewFile(const std::string& target, const std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok) {
    ::unlink(target.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Files::KeepAside(const std::string& path) {
  // link() refuses a name that is taken, so a kept file is never replaced by another. Where
  // the file system has no hard links, a rename that refuses to replace does the same.
  for (int i = 0; i < kNameAttempts; ++i) {
    const std::string target = StampedName(path, "unreadable", i);
    if (::link(path.c_str(), target.c_str()) == 0) {
      ::unlink(path.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

std::optional<std::string> Files::KeepCopy(const std::string& path, const std::string& label) {
  std::optional<std::vector<std::uint8_t>> bytes;  // read only if a second name cannot be made
  for (int i = 0; i < kNameAttempts; ++i) {
    const std::string target = StampedName(path, label, i);
    // WriteAtomically replaces a file by rename, so a second name keeps the old bytes.
    if (::link(path.c_str(), target.c_str()) == 0) return target;
    if (errno == EEXIST) continue;
    if (errno == ENAMETOOLONG || errno == ENOENT) break;
    if (!bytes) bytes = ReadAll(path);
    if (!bytes) break;
    if (WriteNewFile(target, *bytes)) return target;
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

int Files::CreateNew(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && error) *error = errno == EEXIST ? "exists already (a file or a link), and is not overwritten"
                                                 : Errno("cannot be created");
  return fd;
}

bool Files::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

}  // namespace engine
