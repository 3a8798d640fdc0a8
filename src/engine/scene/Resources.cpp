#include "engine/scene/Resources.h"

#include <map>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

/// What a scene used stays through the next scene that does not use it: the next battle, by way of the
/// lobby, finds what all battles share still loaded, and the lobby finds its own again after a battle.
constexpr int kScenesKeptUnused = 2;

struct Cache {
  using Key = std::pair<std::type_index, std::string>;
  struct Entry {
    Asset<void> asset;
    int lastUsed;
  };

  std::filesystem::path root;
  std::map<Key, Entry> entries;
  std::set<Key> beingRead;
  int generation = 0;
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
                              const std::function<Asset<void>()>& read) {
  Cache& cache = PerRun<Cache>();
  const Cache::Key key{type, path};
  if (const auto found = cache.entries.find(key); found != cache.entries.end()) {
    found->second.lastUsed = cache.generation;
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
  if (asset) cache.entries[key] = {asset, cache.generation};
  return asset;
}

void Resources::UnloadUnused() {
  Cache& cache = PerRun<Cache>();
  ++cache.generation;
  const auto unused = [&](const auto& item) {
    const Cache::Entry& entry = item.second;
    return entry.asset.use_count() == 1 && cache.generation - entry.lastUsed > kScenesKeptUnused;
  };
  // Freeing a template lets go of its models, and those of their textures.
  while (std::erase_if(cache.entries, unused) > 0) {
  }
}

void Resources::UnloadAll() { PerRun<Cache>().entries.clear(); }

void Resources::ThrowMissing(const std::string& path) {
  throw ContentError("there is no resource \"" + path + "\"");
}

}  // namespace engine
