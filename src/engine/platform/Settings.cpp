/*
 * Keeps the settings as text by key. The defaults from the resource come first and define which
 * keys exist; Override and Set then replace their values, and Get reads the result.
 */
#include "engine/platform/Settings.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Yaml.h"

namespace engine {
namespace {

// A key without a value and one with an empty text therefore read the same.
std::string TextOf(const Yaml& value) { return value.IsNull() ? "" : value.Text(); }

struct Values {
  Values() {
    const std::optional<Yaml> defaults = Yaml::FromResource("settings");
    if (!defaults) throw ContentError("the resource settings.yaml is missing");
    for (const auto& [key, value] : defaults->Pairs()) byKey[key] = TextOf(value);
  }

  std::map<std::string, std::string> byKey;
};

}  // namespace

const std::string& Settings::Get(const std::string& key) {
  const auto& values = PerRun<Values>().byKey;
  const auto found = values.find(key);
  // The code asks only for the keys that the resource defines, so a missing one was cut from it.
  if (found == values.end()) throw ContentError("settings.yaml has no setting \"" + key + "\"");
  // The reference stays valid when other keys are set, as a map does not move its entries, but
  // setting this key changes the text behind it.
  return found->second;
}

void Settings::Set(const std::string& key, std::string value) {
  PerRun<Values>().byKey[key] = std::move(value);
}

void Settings::Override(const std::filesystem::path& file) {
  for (const auto& [key, value] : Yaml::Parse(ReadFile(file), file).Pairs()) {
    // Set would add an unknown key without complaint, so a misspelt one in the file has to be
    // caught here.
    if (!PerRun<Values>().byKey.contains(key)) value.Fail("there is no setting \"" + key + "\"");
    Set(key, TextOf(value));
  }
}

}  // namespace engine
