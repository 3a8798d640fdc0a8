#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace engine {

/// A loaded resource, shared and unchanging.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The resource tree. A resource is named by its path without the extension, such as "Audio/Click".
class Resources {
 public:
  /// The memory that a loaded resource holds.
  using Measure = size_t (*)(const void*);

  /// Empty when there is no such resource; throws a ContentError when it is malformed. T provides
  /// `static Asset<T> Read(const std::string& path)`, with the same contract.
  /// Where T gives `size_t Bytes() const`, what it holds counts towards what is kept of resources that
  /// nothing holds any more.
  template <class T>
  static Asset<T> Load(const std::string& path) {
    Measure measure = nullptr;
    if constexpr (requires(const T& asset) { asset.Bytes(); }) {
      measure = [](const void* asset) -> size_t { return static_cast<const T*>(asset)->Bytes(); };
    }
    return std::static_pointer_cast<const T>(Cached(
        typeid(T), path, [&] { return T::Read(path); }, measure));
  }

  /// Like Load, but a missing resource is a ContentError too. It names the file where T gives its usual
  /// `kExtension`.
  template <class T>
  static Asset<T> Require(const std::string& path) {
    Asset<T> asset = Load<T>(path);
    if constexpr (requires { T::kExtension; }) {
      if (!asset) ThrowMissing(path + T::kExtension);
    }
    if (!asset) ThrowMissing(path);
    return asset;
  }

  /// The resource's file, if it exists; `extension` includes the dot.
  static std::optional<std::filesystem::path> Locate(const std::string& path, std::string_view extension);
  static std::optional<std::string> ReadText(const std::string& path, std::string_view extension);
  static const std::filesystem::path& Root();

  /// Frees what nothing holds and nothing has asked for lately. Every change to a scene that frees resources
  /// does it.
  static void UnloadUnused();

  /// What is kept of resources that nothing but the cache holds, counted by their Bytes(): beyond it, the
  /// least recently asked for go first.
  static constexpr size_t kUnusedBytesKept = size_t{48} << 20;

 private:
  friend class Application;

  static void Open(const std::filesystem::path& root);
  static void UnloadAll();
  static Asset<void> Cached(std::type_index type, const std::string& path,
                            const std::function<Asset<void>()>& read, Measure measure);
  static void KeepUnusedWithinBudget();
  [[noreturn]] static void ThrowMissing(const std::string& path);
};

}  // namespace engine
