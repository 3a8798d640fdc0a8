#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "forge/frame/Job.h"

namespace forge {

/// Brings a resource tree up to date with a plan, running only the jobs whose inputs have changed.
class Baker {
 public:
  struct Options {
    /// Results by the digest of their inputs; build trees may share one.
    std::filesystem::path cache;
    /// When set, only the jobs whose names contain it are looked at.
    std::string only;
    int threads = 1;
  };

  Baker(const Plan& plan, Options options);

  /// Returns the number of jobs that failed; each is reported on standard error.
  int Bake();

 private:
  /// What a job last put into the tree.
  struct Stamp {
    std::string digest;
    std::vector<std::string> files;
  };
  struct Task {
    const Job* job;
    std::string digest;
  };

  std::vector<Task> StaleTasks();
  std::string DigestOf(const Job& job);
  const std::string& DigestOf(const std::filesystem::path& input);
  bool IsCurrent(const Task& task) const;

  void RunInParallel(const std::vector<Task>& tasks);
  void Run(const Task& task);
  Outputs Produce(const Task& task) const;

  std::filesystem::path StampFile() const;
  void ReadStamps();
  void WriteStamps() const;
  void RemoveOrphans();
  void TrimCache() const;

  const Plan& plan_;
  Options options_;
  std::map<std::filesystem::path, std::string> inputDigests_;

  std::mutex mutex_;
  std::map<std::string, Stamp> stamps_;
  size_t total_ = 0;
  size_t finished_ = 0;
  int failures_ = 0;
};

}  // namespace forge
