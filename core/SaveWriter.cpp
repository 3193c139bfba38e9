/*
 * A single worker thread runs jobs from a one-place slot guarded by the mutex. Handing over fills
 * the slot and wakes the worker, which empties it and runs the job unlocked. Failure text gathers
 * under the same mutex until the owner takes it.
 */
#include "core/SaveWriter.h"

#include <exception>
#include <utility>

SaveWriter::SaveWriter() : thread_([this](std::stop_token stop) { Run(stop); }) {}

SaveWriter::~SaveWriter() {
  Wait();
  thread_.request_stop();
  // The jthread joins here, before the members it reads go.
  thread_.join();
}

void SaveWriter::Hand(Job job) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(job);
  }
  wake_.notify_one();
}

void SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !waiting_ && !running_; });
}

std::vector<std::string> SaveWriter::TakeFailures() {
  // A failure stored just after this read keeps the flag set for the next call.
  if (!hasFailures_.load(std::memory_order_acquire)) return {};
  std::lock_guard lock(mutex_);
  hasFailures_.store(false, std::memory_order_relaxed);
  return std::exchange(failures_, {});
}

bool SaveWriter::Busy() const {
  std::lock_guard lock(mutex_);
  return waiting_ || running_;
}

void SaveWriter::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    // Stopping waits for the queue to drain: the destructor waits before it asks.
    if (!wake_.wait(lock, stop, [this] { return waiting_.has_value(); })) return;
    Job job = std::move(*waiting_);
    waiting_.reset();
    // Set under the lock that emptied the slot, so Wait and Busy can't mistake a job just taken
    // for idleness.
    running_ = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
      failure = job();
    } catch (const std::exception& e) {
      failure = e.what();
    }
    lock.lock();
    running_ = false;
    if (failure) {
      failures_.push_back(std::move(*failure));
      hasFailures_.store(true, std::memory_order_release);
    }
    // If B then C arrive while A runs, C replaces B; waiters wake after C, not A.
    if (!waiting_) done_.notify_all();
  }
}
