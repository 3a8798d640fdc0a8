/*
 * Runs posted jobs on a fixed set of threads that share one queue, oldest job first.
 */
#include "engine/core/Workers.h"

#include <algorithm>

namespace engine {

Workers::Workers(int threads) {
  for (int i = 0; i < std::max(threads, 1); ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

Workers::~Workers() {
  // All are asked to stop before clear joins the first, so they wind down together.
  for (std::jthread& thread : threads_) thread.request_stop();
  threads_.clear();
}

int Workers::Fitting(int most) {
  // The machine's count may be 0 when unknown, which becomes 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(most, 1));
}

void Workers::Post(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  waiting_.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!waiting_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Outside the lock, so a long job holds up neither Post nor the other threads.
    job();
  }
}

}  // namespace engine
