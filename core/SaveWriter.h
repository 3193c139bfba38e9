#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Writes files on a thread of its own, so that the frame that asks for a write only hands
// over what to write. One write runs at a time, in the order they were handed over; a write
// handed over while an earlier one still waits replaces it (it would be written over at once),
// so the file always ends as the latest write made it and never goes back to an older one.
// Failures are kept, with the text each write gave, until the owning thread takes them.
class SaveWriter {
 public:
  // Makes the bytes and writes them; answers the failure, or none on success.
  using Job = std::function<std::optional<std::string>()>;

  SaveWriter();
  // Runs whatever is still waiting before the thread ends: a save handed over is a save made.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void Hand(Job job);
  // Returns once every write handed over so far has finished.
  void Wait();
  // The failures of the writes finished since the last call, oldest first. Asked every
  // frame, so with none to take it reads one flag and takes no lock.
  std::vector<std::string> TakeFailures();
  // Writes handed over that have not finished yet.
  bool Busy() const;

 private:
  void Run(std::stop_token stop);

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;  // a job waits, or the thread is to stop
  std::condition_variable done_;      // the worker went idle
  std::optional<Job> waiting_;
  bool running_ = false;  // the worker is inside a job
  std::vector<std::string> failures_;
  std::atomic<bool> hasFailures_ = false;  // failures_ is not empty; written under mutex_
  std::jthread thread_;  // last: it starts once the members it reads exist
};
