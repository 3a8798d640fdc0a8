#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::Class {

struct waveData {
  int wave = 0;
  /// Enemy ids in the order of their birth.
  std::vector<int> zombiesIdList;
};

/// The waves of one stage.
struct ListLevelData {
  int Level = 0;
  std::vector<waveData> waveDatas;
};

/// The wave layout: which enemies every wave of every stage holds.
struct LevelData {
  std::vector<ListLevelData> listLevelDatas;

  /// Throws for a text that is not a layout.
  static LevelData FromJson(std::string_view text);
  /// On one line, with a line break after it.
  std::string ToJson() const;

  /// Null for a stage that it lacks.
  const ListLevelData* Find(int level) const;
};

}  // namespace game::Class
