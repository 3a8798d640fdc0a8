#pragma once

#include <string>
#include <string_view>

namespace game {

/// The text at this position, counted from 0, within a group of the language table. Throws when there is
/// none.
const std::string& TextOf(std::string_view group, int row);

/// Positions within the group "Tips", which holds the toasts.
enum class Tip {
  NotEnoughMoney,
  NotEnoughCards,
  NotEnoughGold,
  AtMaximum,
  NoNetwork,
  NoTime,
  ClaimEarlierFirst = 8,
  NotReached = 10,
  AlreadyClaimed,
  CannotSave,
  ReadOnlyFolder,
  FullDisk,
  NoFolder,
  SavedLater
};

const std::string& TextOf(Tip tip);

}  // namespace game
