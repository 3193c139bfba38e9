#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A couple of worker threads for pictures made ahead of need: a scene's later windows, the
// next scene's art while the screen fades. Started with a thread per picture, forty of them
// left the frame's own thread a third of a core while they ran; two finish a minigame's art
// within the fade and leave the frames alone. (At low priority, on a busy machine, they
// starved and the art was not ready when the minigame began.) Jobs run in the order given;
// the destructor finishes those queued.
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
