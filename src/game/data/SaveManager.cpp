#include "game/data/SaveManager.h"

#include <fmt/core.h>

#include <system_error>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"
#include "game/core/GameDefines.h"
#include "game/data/IOHelper.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// What the player has been told of the saving. A full disk or a read-only folder stays so over many pauses,
/// and a notice at every one would only nag; but once a save has worked, the player rightly believes that
/// progress is kept again, so the next failure is news.
struct Failures {
  bool failing = false;
  std::optional<std::error_code> untold;
};

fs::path BackupFile() { return GameDefines::SAVEDATA_FILENAME() += ".bak"; }

/// Moves a damaged entry to a free name, and says so. It is not read, since it may be a pipe, a device or a
/// huge file. A start that then finds no file goes on from the backup, so a kill at this moment loses
/// nothing.
std::string SetAside(const fs::path& file, const std::string& cause) {
  for (int number = 1;; ++number) {
    const fs::path aside = fs::path(file) += fmt::format(".damaged-{}", number);
    if (fs::exists(fs::symlink_status(aside))) continue;
    fs::rename(file, aside);
    return fmt::format("{} cannot be used ({}); it is kept as {}", file.string(), cause,
                       aside.filename().string());
  }
}

/// The file's record, if it exists and is good. What became of a damaged file is logged, or given to `fault`
/// for a line of the caller's. Throws when the system will not read it or set it aside.
std::optional<SaveData> ReadOrSetAside(const fs::path& file, std::string* fault = nullptr) {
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
  const std::string setAside = SetAside(file, cause);
  if (fault) {
    *fault = setAside;
  } else {
    engine::Log::Notice(setAside);
  }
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
    Failures& failures = engine::PerRun<Failures>();
    if (!std::exchange(failures.failing, true)) failures.untold = error.code();
    return false;
  }
}

}  // namespace

bool SaveManager::Save() {
  if (!Write(SaveData::Instance())) return false;
  engine::PerRun<Failures>() = {};
  return true;
}

std::optional<std::error_code> SaveManager::TakeFailure() {
  return std::exchange(engine::PerRun<Failures>().untold, std::nullopt);
}

SaveData SaveManager::Load() {
  const fs::path file = GameDefines::SAVEDATA_FILENAME();
  try {
    if (!fs::exists(file) && !fs::exists(BackupFile())) return SaveData::GetDefaultSaveData();
    std::string fault = fmt::format("{} is missing", file.string());
    if (std::optional<SaveData> record = ReadOrSetAside(file, &fault)) return *record;
    const std::optional<SaveData> backup = ReadOrSetAside(BackupFile());
    engine::Log::Notice(
        fmt::format("{}; going on {}", fault, backup ? "from the backup of the save" : "with a new save"));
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
