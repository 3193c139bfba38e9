#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few worker threads, at low priority, for pictures made ahead of need: a scene's later
// windows, the next scene's art while the screen fades. Started with as many jobs as pictures
// (one thread each), they left the frame's own thread a third of a core while they ran; a
// couple of them at low priority finish a minigame's art well within the fade and leave the
// frames alone. Jobs run in the order given; the destructor finishes those queued.
class PictureWorkers {
 public:
  explicit PictureWorkers(int threads = 2) : threads_(threads) {}
  ~PictureWorkers();
  PictureWorkers(const PictureWorkers&) = delete;
  PictureWorkers& operator=(const PictureWorkers&) = delete;

  void Run(std::function<void()> job);

 private:
  void Work();

  int threads_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
};

}  // namespace engine
