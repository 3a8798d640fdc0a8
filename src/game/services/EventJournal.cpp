/*
 * Appends each event as one line of JSON to a file of limited size, dropping the oldest lines when
 * it would grow too large.
 */
#include "game/services/EventJournal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/core/DateTime.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Keeps at most the newer half, starting after a line break so that no partial line remains. `Add`
// refuses lines longer than half the limit, so the new one then fits.
void MakeRoom(size_t bytes) {
  const std::filesystem::path file = EventJournal::File();
  // Created first, because asking for the size of a missing file throws.
  if (!std::filesystem::exists(file)) return engine::WriteFile(file, {});
  if (std::filesystem::file_size(file) + bytes <= EventJournal::kMaxBytes) return;
  const std::string lines = engine::ReadFile(file);
  const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), EventJournal::kMaxBytes / 2));
  engine::WriteFile(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

std::filesystem::path EventJournal::File() { return engine::Device::DataDirectory() / "events.jsonl"; }

void EventJournal::Add(const std::string& service, const std::string& event, const EventPairs& parameters) {
  Json entry = {{"time", DateTime::Now().ToString()},
                {"service", service},
                {"event", event},
                {"parameters", Json::object()}};
  for (const auto& [key, value] : parameters) entry["parameters"][key] = value;
  // Invalid UTF-8 is replaced; by default `dump` would throw on it.
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (line.size() > kMaxBytes / 2) return;
  try {
    MakeRoom(line.size());
    std::ofstream(File(), std::ios::app) << line;
  } catch (const std::system_error& error) {
    engine::Log::Error(error.what());
  }
}

}  // namespace game
