#pragma once

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Files.h"

/// Makes `tree` look like the shipped resources. The `writable` paths, such as "Datas" or "Audio/Click.wav",
/// are copies; the folders on the way to them are folders of their own, and all else is links.
inline std::filesystem::path MirrorShippedResources(const std::filesystem::path& tree,
                                                    const std::set<std::filesystem::path>& writable,
                                                    const std::filesystem::path& below = {}) {
  namespace fs = std::filesystem;
  fs::create_directory(tree);
  for (const auto& entry : fs::directory_iterator(engine::ShippedResources() / below)) {
    const fs::path path = below / entry.path().filename();
    const fs::path copy = tree / entry.path().filename();
    const bool leadsToWritable = std::ranges::any_of(writable, [&](const fs::path& wanted) {
      return wanted != path &&
             std::mismatch(path.begin(), path.end(), wanted.begin(), wanted.end()).first == path.end();
    });
    if (writable.contains(path)) {
      fs::copy(entry, copy, fs::copy_options::recursive);
    } else if (leadsToWritable) {
      MirrorShippedResources(copy, writable, path);
    } else {
      fs::create_symlink(entry, copy);
    }
  }
  return tree;
}
