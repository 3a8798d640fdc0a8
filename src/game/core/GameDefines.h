#pragma once

#include <filesystem>

#include "engine/platform/Device.h"

namespace game {

struct GameDefines {
  static std::filesystem::path SAVEDATA_DIRECTORY() { return engine::Device::DataDirectory() / "Data"; }
  static std::filesystem::path SAVEDATA_FILENAME() { return SAVEDATA_DIRECTORY() / "Save"; }
};

inline constexpr char kGameName[] = "Varnok";
inline constexpr char kVersion[] = "1.0.0";

inline constexpr char kFirstScene[] = "LoginScene";
inline constexpr char kMainScene[] = "MainScene";
inline constexpr char kLoadingScene[] = "LoadingScene";
inline constexpr char kBalanceScene[] = "Balance";
/// A battle scene's name is this, followed by its stage's scene type.
inline constexpr char kBattleScene[] = "快速出图僵尸场景";

}  // namespace game
