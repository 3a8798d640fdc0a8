#include "game/data/SaveManager.h"

#include <fmt/core.h>

#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/core/GameDefines.h"
#include "game/data/IOHelper.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path BackupFile() { return GameDefines::SAVEDATA_FILENAME() += ".bak"; }

/// Moves the damaged entry to a new name without reading it, since it may be a pipe, a device or a huge file.
/// A start that then finds no file goes on from the backup, so a kill at this moment loses nothing.
void SetAside(const fs::path& file, const std::string& cause) {
  for (int number = 1;; ++number) {
    const fs::path aside = fs::path(file) += fmt::format(".damaged-{}", number);
    if (fs::exists(fs::symlink_status(aside))) continue;
    fs::rename(file, aside);
    return engine::Log::Notice(fmt::format("{} cannot be used ({}); it is kept as {}", file.string(), cause,
                                           aside.filename().string()));
  }
}

/// The file's record, if it exists and is good. Throws when the system will not read it or set it aside.
std::optional<SaveData> ReadOrSetAside(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::string cause = "it is empty";
  try {
    if (std::optional<SaveData> record = IOHelper::GetData(file)) return record;
  } catch (const engine::FatalError&) {
    throw;
  } catch (const std::system_error&) {
    throw;
  } catch (const std::exception& error) {
    cause = error.what();
  }
  SetAside(file, cause);
  return std::nullopt;
}

bool Write(const SaveData& record) {
  const fs::path file = GameDefines::SAVEDATA_FILENAME();
  try {
    IOHelper::CreateDirectory(GameDefines::SAVEDATA_DIRECTORY());
    if (ReadOrSetAside(file)) {
      ReadOrSetAside(BackupFile());
      IOHelper::CreateFile(BackupFile(), engine::ReadFile(file));
    }
    IOHelper::SetData(file, record);
    return true;
  } catch (const std::system_error& error) {
    engine::Log::Notice(fmt::format("the game could not be saved: {}", error.what()));
    return false;
  }
}

}  // namespace

bool SaveManager::Save() { return Write(SaveData::Instance()); }

SaveData SaveManager::Load() {
  const fs::path file = GameDefines::SAVEDATA_FILENAME();
  try {
    const bool missing = !fs::exists(file);
    if (missing && !fs::exists(BackupFile())) return SaveData::GetDefaultSaveData();
    if (std::optional<SaveData> record = ReadOrSetAside(file)) return *record;
    const std::optional<SaveData> backup = ReadOrSetAside(BackupFile());
    const std::string next = backup ? "going on from the backup of the save" : "going on with a new save";
    engine::Log::Notice(missing ? fmt::format("{} is missing; {}", file.string(), next) : next);
    return backup.value_or(SaveData::GetDefaultSaveData());
  } catch (const std::system_error& error) {
    // Playing on would end in saving over progress that may be perfectly good.
    throw engine::FatalError(error.what());
  }
}

void SaveManager::Created() {
  Owner().KeepAcrossScenes();
  // Only a first launch has neither file; a missing file beside a backup is recovered by the first read.
  std::error_code unknown;
  if (!fs::exists(GameDefines::SAVEDATA_FILENAME(), unknown) && !fs::exists(BackupFile(), unknown))
    Write(SaveData::GetDefaultSaveData());
}

}  // namespace game
