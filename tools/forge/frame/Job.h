#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace forge {

/// The files that a job makes: their bytes by their path in the resource tree, extension included.
using Outputs = std::map<std::string, std::string>;

/// One unit of baking. It must be a pure function of its inputs: it runs again only when they change.
struct Job {
  enum class Kind {
    /// Runs on any thread, beside other jobs.
    kCompute,
    /// Too quick to be worth a place in the cache.
    kCopy,
    /// Draws with the engine: runs on the main thread, once the other kinds are in the resource tree.
    kDraw,
  };

  /// Unique, such as "sound/Click".
  std::string name;
  /// The files and folders that decide the result, relative to the sources; this includes the C++ recipes.
  std::vector<std::filesystem::path> inputs;
  std::function<Outputs()> bake;
  Kind kind = Kind::kCompute;
};

/// Everything there is to bake.
struct Plan {
  /// The root of the repository.
  std::filesystem::path sources;
  /// The tree that is being baked.
  std::filesystem::path resources;
  std::vector<Job> jobs;

  void Add(Job job) { jobs.push_back(std::move(job)); }
};

}  // namespace forge
