/*
 * Runs queued jobs on threads started on demand, with the queue and the stop flag guarded by one
 * mutex.
 */
#include "platform/backend/sdl/PictureWorkers.h"

namespace engine {

PictureWorkers::~PictureWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void PictureWorkers::Run(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    // Each call adds a thread until the limit, even when another is idle.
    if (static_cast<int>(workers_.size()) < threads_) workers_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
}

void PictureWorkers::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, with every job done
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Run with the lock released, so a long job holds up neither Run nor other workers.
    job();
  }
}

}  // namespace engine
