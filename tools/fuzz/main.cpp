// Feeds libFuzzer's inputs to the readers of outside data; see scripts/fuzz. An input's first letter picks
// the reader. A reader may refuse its input, but what it accepts must survive being written and read again.

#include <cstdlib>

#include "game/data/IOHelper.h"
#include "game/data/LayoutBuilder.h"
#include "game/data/Table.h"
#include "game/services/Network.h"

namespace {

using namespace game;

template <class Read, class Write>
void RoundTrip(std::string_view text, Read read, Write write) {
  std::string written;
  try {
    written = write(read(text));
  } catch (const std::exception&) {
    return;
  }
  if (write(read(written)) != written) std::abort();
}

void ReadSaveFile(std::string_view text) try {
  IOHelper::DeserializeObject(IOHelper::RijndaelDecrypt(text, std::string(32, 'k')));
} catch (const std::exception&) {
}

/// As both the enemies and a stage, so that the layout builder meets odd rows too.
void ReadTable(std::string_view text) try {
  constexpr int kFewWaves = 3;
  const Table table("fuzz", std::string(text));
  const std::vector<ZombiesData> enemies = table.Records<ZombiesData>();
  WaveDataStage stage = table.Records<WaveDataStage>().at(0);
  stage.WaveCount = std::min(stage.WaveCount, kFewWaves);
  engine::RandomStream random;
  LayoutBuilder(enemies, random).LoadData({stage});
} catch (const std::exception&) {
}

void ReadTime(std::string_view text) {
  const std::optional<DateTime> time = Network::ParseTime(text);
  if (time && DateTime::Parse(time->ToString()) != time) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(bytes + 1, size - 1);
  switch (bytes[0]) {
    case 'F': ReadSaveFile(text); break;
    case 'S': RoundTrip(text, IOHelper::DeserializeObject, IOHelper::SerializeObject); break;
    case 'L': RoundTrip(text, Class::LevelData::FromJson, std::mem_fn(&Class::LevelData::ToJson)); break;
    case 'T': ReadTable(text); break;
    default: ReadTime(text);
  }
  return 0;
}
