#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Outcome DataFolderLock::Take(const std::string& folder, std::string* error) {
  Release();
  const std::string path = folder + "/" + kFileName;
  // Close-on-exec: a program the game starts must not keep the folder after the game ends.
  // No O_TRUNC and nothing written: the file is only something to lock.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (error) *error = path + ": " + std::strerror(errno);
    return Outcome::unlockable;
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Outcome::inUse;
    if (error) *error = path + ": " + std::strerror(why);
    return Outcome::unlockable;
  }
  fd_ = fd;
  return Outcome::held;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor lets go of the lock
  fd_ = -1;
}
