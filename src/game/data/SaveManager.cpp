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

/// Gives the damaged file a second name. It keeps the first until a good file replaces it, so that a kill at
/// this moment is not taken for a first launch.
void SetAside(const fs::path& file, const std::string& cause) {
  const std::string bytes = engine::ReadFile(file);
  for (int number = 1;; ++number) {
    const fs::path aside = fs::path(file) += fmt::format(".damaged-{}", number);
    if (fs::exists(aside)) {
      if (engine::ReadFile(aside) == bytes) return;
      continue;
    }
    std::error_code cannotLink;
    fs::create_hard_link(file, aside, cannotLink);
    if (cannotLink) engine::WriteFileDurably(aside, bytes);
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
    if (!fs::exists(file)) return SaveData::GetDefaultSaveData();
    if (std::optional<SaveData> record = ReadOrSetAside(file)) return *record;
    const std::optional<SaveData> backup = ReadOrSetAside(BackupFile());
    engine::Log::Notice(backup ? "going on from the backup of the save" : "going on with a new save");
    return backup.value_or(SaveData::GetDefaultSaveData());
  } catch (const std::system_error& error) {
    // Playing on would end in saving over progress that may be perfectly good.
    throw engine::FatalError(error.what());
  }
}

void SaveManager::Created() {
  Owner().KeepAcrossScenes();
  std::error_code unknown;
  if (!fs::exists(GameDefines::SAVEDATA_FILENAME(), unknown)) Write(SaveData::GetDefaultSaveData());
}

}  // namespace game
