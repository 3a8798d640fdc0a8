/*
 * Hashes the inputs of the planned jobs, runs those whose stamp no longer matches, and writes
 * their outputs into the resource tree. Bake() reads the stamps first, then runs the compute and
 * copy tasks on worker threads, and lastly the drawn ones on the calling thread. Results come from
 * the job itself or from a cache entry named by the task's digest. The workers share stamps_,
 * finished_ and failures_, which Run() changes only under mutex_; total_ is set before they start.
 */
#include "forge/frame/Baker.h"

#include <fmt/core.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/Files.h"

namespace forge {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kCacheBytes = 2'000'000'000;

std::string Digest(std::string_view bytes) {
  unsigned char hash[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash);
  std::string hex;
  for (const unsigned char byte : hash) hex += fmt::format("{:02x}", byte);
  return hex;
}

// Directory iteration has no fixed order, so the sorted set is what keeps a folder's digest the
// same from run to run.
std::set<fs::path> FilesBelow(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

/// A cache entry is, for each file, a line with its path, a line with its size, and its bytes.
std::string Pack(const Outputs& outputs) {
  // A file "a.txt" holding "xyz" packs to "a.txt\n3\nxyz". The size lets the bytes contain
  // newlines, but a path must not.
  std::string packed;
  for (const auto& [path, bytes] : outputs)
    packed.append(fmt::format("{}\n{}\n", path, bytes.size())).append(bytes);
  return packed;
}

Outputs Unpack(std::string_view packed) {
  const auto takeLine = [&packed] {
    std::string line(packed.substr(0, packed.find('\n')));
    packed = packed.substr(line.size() + 1);
    return line;
  };
  Outputs outputs;
  while (!packed.empty()) {
    const std::string path = takeLine();
    const size_t size = std::stoul(takeLine());
    outputs[path] = packed.substr(0, size);
    packed = packed.substr(size);
  }
  return outputs;
}

}  // namespace

Baker::Baker(const Plan& plan, Options options) : plan_(plan), options_(std::move(options)) {}

int Baker::Bake() {
  fs::create_directories(plan_.resources);
  fs::create_directories(options_.cache);
  ReadStamps();

  std::vector<Task> parallel, drawn;
  for (Task& task : StaleTasks())
    (task.job->kind == Job::Kind::kDraw ? drawn : parallel).push_back(std::move(task));
  total_ = parallel.size() + drawn.size();
  RunInParallel(parallel);
  // Saved before drawing starts, so that the finished tasks stay recorded if a drawn one ends the
  // process.
  WriteStamps();
  for (const Task& task : drawn) Run(task);

  // The stamp file lies in the tree and no stamp lists it, so RemoveOrphans() deletes it too; the
  // WriteStamps() below must come afterwards. A filtered run leaves orphans alone.
  if (options_.only.empty()) RemoveOrphans();
  WriteStamps();
  if (total_ > 0) TrimCache();
  return failures_;
}

std::vector<Baker::Task> Baker::StaleTasks() {
  std::vector<Task> tasks;
  std::set<std::string> names;
  for (const Job& job : plan_.jobs) {
    // Checked ahead of the filter, so a clash is found even among jobs that are not looked at.
    if (!names.insert(job.name).second) throw std::logic_error("two jobs are named " + job.name);
    if (job.name.find(options_.only) == std::string::npos) continue;
    Task task{&job, DigestOf(job)};
    if (!IsCurrent(task)) tasks.push_back(std::move(task));
  }
  return tasks;
}

std::string Baker::DigestOf(const Job& job) {
  // The name is part of the digest, so two jobs with the same inputs still get separate cache
  // entries.
  std::string identity = job.name;
  for (const fs::path& input : job.inputs) identity += DigestOf(input);
  return Digest(identity);
}

const std::string& Baker::DigestOf(const fs::path& input) {
  // Each input is hashed once per Baker. The map is unguarded, so this must stay ahead of the
  // worker threads.
  std::string& digest = inputDigests_[input];
  if (!digest.empty()) return digest;
  // An absolute input replaces the sources root here, which is how fonts outside the repository
  // are found.
  const fs::path path = plan_.sources / input;
  if (!fs::is_directory(path)) return digest = Digest(engine::ReadFile(path));
  std::string listing;
  for (const fs::path& file : FilesBelow(path)) {
    listing += file.lexically_relative(path).string() + Digest(engine::ReadFile(file));
  }
  return digest = Digest(listing);
}

bool Baker::IsCurrent(const Task& task) const {
  const auto stamp = stamps_.find(task.job->name);
  if (stamp == stamps_.end() || stamp->second.digest != task.digest) return false;
  const std::vector<std::string>& files = stamp->second.files;
  // A job that made no files is current as soon as its digest matches.
  return std::all_of(files.begin(), files.end(),
                     [&](const auto& file) { return fs::exists(plan_.resources / file); });
}

void Baker::RunInParallel(const std::vector<Task>& tasks) {
  // Each worker draws the next index until none is left. The threads join when `workers` is
  // destroyed, which happens before `next` goes, as it was declared first.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(options_.threads);
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < tasks.size(); i = next++) Run(tasks[i]);
    });
  }
}

void Baker::Run(const Task& task) {
  const Job& job = *task.job;
  const auto start = std::chrono::steady_clock::now();
  try {
    Stamp stamp{task.digest};
    for (const auto& [path, bytes] : Produce(task)) {
      engine::WriteFile(plan_.resources / path, bytes);
      stamp.files.push_back(path);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const std::scoped_lock lock(mutex_);
    stamps_[job.name] = std::move(stamp);
    ++finished_;
    constexpr double kWorthALine = 0.25;
    // Quick jobs print nothing, except one that brings finished_ up to total_.
    if (took.count() < kWorthALine && finished_ < total_) return;
    fmt::print("[{}/{}] baked {} in {:.1f} s\n", finished_, total_, job.name, took.count());
    std::fflush(stdout);
  } catch (const std::exception& error) {
    const std::scoped_lock lock(mutex_);
    fmt::print(stderr, "forge: {}: {}\n", job.name, error.what());
    // Without a stamp the job counts as stale on the next run.
    stamps_.erase(job.name);
    ++failures_;
  }
}

Outputs Baker::Produce(const Task& task) const {
  if (task.job->kind == Job::Kind::kCopy) return task.job->bake();
  const fs::path entry = options_.cache / task.digest;
  if (fs::exists(entry)) {
    // A hit renews the entry's time, so TrimCache() drops the least recently used entries first.
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    return Unpack(engine::ReadFile(entry));
  }
  Outputs outputs = task.job->bake();
  // Another forge may be reading the same cache, so the entry appears whole or not at all.
  const fs::path draft = fs::path(entry) += fmt::format(".{}", getpid());
  // The process id keeps two processes from writing the same draft. The draft sits in the cache
  // folder because a rename is atomic only within one file system.
  engine::WriteFile(draft, Pack(outputs));
  fs::rename(draft, entry);
  return outputs;
}

fs::path Baker::StampFile() const { return plan_.resources / ".stamps.json"; }

void Baker::ReadStamps() {
  if (!fs::exists(StampFile())) return;
  // With exceptions turned off, malformed JSON gives a discarded value, which is no object;
  // stamps_ then stays empty and the jobs are baked anew.
  const auto stamps = nlohmann::json::parse(engine::ReadFile(StampFile()), nullptr, false);
  if (!stamps.is_object()) return;
  for (const auto& [name, stamp] : stamps.items()) stamps_[name] = {stamp.at("digest"), stamp.at("files")};
}

void Baker::WriteStamps() const {
  auto stamps = nlohmann::json::object();
  for (const auto& [name, stamp] : stamps_) stamps[name] = {{"digest", stamp.digest}, {"files", stamp.files}};
  engine::WriteFile(StampFile(), stamps.dump());
}

void Baker::RemoveOrphans() {
  std::map<std::string, Stamp> planned;
  std::set<fs::path> orphans = FilesBelow(plan_.resources);
  for (const Job& job : plan_.jobs) {
    const auto stamp = stamps_.find(job.name);
    if (stamp == stamps_.end()) continue;
    for (const std::string& file : stamp->second.files) orphans.erase(plan_.resources / file);
    planned.insert(*stamp);
  }
  // Stamps of jobs that have left the plan are dropped here, and their files go below unless a
  // planned job lists them too.
  stamps_ = std::move(planned);
  for (const fs::path& orphan : orphans) fs::remove(orphan);
}

void Baker::TrimCache() const {
  std::error_code goneMeanwhile;
  std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
  for (const auto& entry : fs::directory_iterator(options_.cache)) {
    newestFirst.emplace(entry.last_write_time(goneMeanwhile), entry.path());
  }
  uintmax_t kept = 0;
  // `kept` also counts removed entries, so once the limit is passed all older ones go, however
  // small. With 1.5, 0.4 and 0.3 GB from newest to oldest, the sums are 1.5, 1.9 and 2.2, and only
  // the third is removed.
  for (const auto& [time, entry] : newestFirst) {
    const uintmax_t size = fs::file_size(entry, goneMeanwhile);
    if (goneMeanwhile) continue;
    kept += size;
    if (kept > kCacheBytes) fs::remove(entry, goneMeanwhile);
  }
}

}  // namespace forge
