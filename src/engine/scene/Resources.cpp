#include "engine/scene/Resources.h"

#include <map>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

/// What a scene used stays through the next scene that does not use it, as far as Resources::kUnusedBytesKept
/// allows: the next battle, by way of the lobby, finds what all battles share still loaded, and the lobby
/// finds its own again after a battle.
constexpr int kScenesKeptUnused = 2;

struct Cache {
  using Key = std::pair<std::type_index, std::string>;
  struct Entry {
    Asset<void> asset;
    int lastUsed;
    /// Orders the entries by when they were last asked for.
    uint64_t lastAsked;
    Resources::Measure measure;

    bool HeldElsewhere() const { return asset.use_count() > 1; }
    size_t Bytes() const { return measure ? measure(asset.get()) : 0; }
  };

  std::filesystem::path root;
  std::map<Key, Entry> entries;
  std::set<Key> beingRead;
  int generation = 0;
  uint64_t asked = 0;
};

}  // namespace

void Resources::Open(const std::filesystem::path& root) {
  if (!std::filesystem::is_directory(root)) {
    throw ContentError("there are no resources at " + root.string() + "; build the target \"resources\"");
  }
  PerRun<Cache>().root = root;
}

const std::filesystem::path& Resources::Root() { return PerRun<Cache>().root; }

std::optional<std::filesystem::path> Resources::Locate(const std::string& path, std::string_view extension) {
  std::filesystem::path file = (Root() / path) += extension;
  std::error_code unreadable;
  return std::filesystem::is_regular_file(file, unreadable) ? std::optional(std::move(file)) : std::nullopt;
}

std::optional<std::string> Resources::ReadText(const std::string& path, std::string_view extension) {
  const auto file = Locate(path, extension);
  return file ? std::optional(ReadFile(*file)) : std::nullopt;
}

Asset<void> Resources::Cached(std::type_index type, const std::string& path,
                              const std::function<Asset<void>()>& read, Measure measure) {
  Cache& cache = PerRun<Cache>();
  const Cache::Key key{type, path};
  if (const auto found = cache.entries.find(key); found != cache.entries.end()) {
    found->second.lastUsed = cache.generation;
    found->second.lastAsked = ++cache.asked;
    return found->second.asset;
  }
  if (!cache.beingRead.insert(key).second) throw ContentError(path + " refers to itself");
  Asset<void> asset;
  try {
    asset = read();
  } catch (...) {
    cache.beingRead.erase(key);
    throw;
  }
  cache.beingRead.erase(key);
  if (!asset) return asset;
  cache.entries[key] = {asset, cache.generation, ++cache.asked, measure};
  // Something new is about to be drawn: make room for it among what is no longer drawn.
  KeepUnusedWithinBudget();
  return asset;
}

void Resources::KeepUnusedWithinBudget() {
  Cache& cache = PerRun<Cache>();
  // Freeing one can leave what it held to the cache alone, so each round counts again.
  for (;;) {
    size_t unusedBytes = 0;
    auto oldest = cache.entries.end();
    for (auto entry = cache.entries.begin(); entry != cache.entries.end(); ++entry) {
      if (entry->second.HeldElsewhere()) continue;
      unusedBytes += entry->second.Bytes();
      if (oldest == cache.entries.end() || entry->second.lastAsked < oldest->second.lastAsked) oldest = entry;
    }
    if (unusedBytes <= kUnusedBytesKept) return;
    cache.entries.erase(oldest);
  }
}

void Resources::UnloadUnused() {
  Cache& cache = PerRun<Cache>();
  ++cache.generation;
  const auto unused = [&](const auto& item) {
    const Cache::Entry& entry = item.second;
    return !entry.HeldElsewhere() && cache.generation - entry.lastUsed > kScenesKeptUnused;
  };
  // Freeing a template lets go of its models, and those of their textures.
  while (std::erase_if(cache.entries, unused) > 0) {
  }
  KeepUnusedWithinBudget();
}

void Resources::UnloadAll() { PerRun<Cache>().entries.clear(); }

void Resources::ThrowMissing(const std::string& path) {
  throw ContentError("there is no resource \"" + path + "\"");
}

}  // namespace engine
