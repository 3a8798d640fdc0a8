#pragma once

#include <filesystem>
#include <set>

#include "engine/core/Files.h"

/// Makes `tree` look like the shipped resources. The `writable` folders are copies; the others are links.
inline std::filesystem::path MirrorShippedResources(const std::filesystem::path& tree,
                                                    const std::set<std::filesystem::path>& writable) {
  namespace fs = std::filesystem;
  fs::create_directory(tree);
  for (const auto& entry : fs::directory_iterator(engine::ShippedResources())) {
    const fs::path name = entry.path().filename();
    writable.contains(name) ? fs::copy(entry, tree / name, fs::copy_options::recursive)
                            : fs::create_symlink(entry, tree / name);
  }
  return tree;
}
