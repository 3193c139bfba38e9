#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <atomic>

namespace engine {

// Who ends a job made ahead: the job waits for a worker (queued), is made (making) and is
// handed over (done), unless its asker lets go of it first (unwanted). Whichever comes first
// decides who frees what it makes.
class AheadClaim {
 public:
  // On the worker, before making: false when the asker has let go already (make nothing).
  bool Start() { return Move(kQueued, kMaking); }
  // On the worker, once made: false when the asker let go meanwhile (free what was made).
  bool Finish() { return Move(kMaking, kDone); }
  // The asker takes the job back before a worker starts it (and makes it itself).
  bool TakeBackUnstarted() { return Move(kQueued, kUnwanted); }
  // The asker lets go: true when the worker will skip it or free what it makes; false when it
  // is done, and what it made is the asker's to free.
  bool LetGo() { return Move(kQueued, kUnwanted) || Move(kMaking, kUnwanted); }

 private:
  static constexpr int kQueued = 0, kMaking = 1, kDone = 2, kUnwanted = 3;
  bool Move(int from, int to) { return state_.compare_exchange_strong(from, to); }
  std::atomic<int> state_{kQueued};
};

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
