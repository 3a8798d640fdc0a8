#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads that live as long as their owner and take the jobs handed to them in turn. A thread made for
/// each job would, when several run at once, give the memory allocator another pool that it keeps for good.
class Workers {
 public:
  explicit Workers(int threads);
  /// Waits for the jobs that have begun; those that have not are dropped, and their futures say so.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// As many threads as the machine runs at once, but no more than `most` and no fewer than one.
  static int Fitting(int most);

  template <class Job>
  std::future<std::invoke_result_t<Job&>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
    auto future = task->get_future();
    Post([task] { (*task)(); });
    return future;
  }

 private:
  void Post(std::function<void()> job);
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any waiting_;
  std::deque<std::function<void()>> jobs_;
  /// Last, so that the threads end before what they use.
  std::vector<std::jthread> threads_;
};

}  // namespace engine
