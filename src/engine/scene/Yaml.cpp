/*
 * Pairs yaml-cpp nodes with the name of their file, so that any piece of a document can report its
 * own place. Items, Pairs and Find hand that name down to the pieces they return. Flag, Integer
 * and Number build on Text, which turns away nulls, lists and maps first, and a wrong form ends in
 * Fail.
 */
#include "engine/scene/Yaml.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace engine {

Yaml Yaml::Parse(const std::string& text, const std::string& file) {
  try {
    return {YAML::Load(text), file};
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

std::optional<Yaml> Yaml::FromResource(const std::string& path) {
  const std::optional<std::string> text = Resources::ReadText(path, ".yaml");
  if (!text) return std::nullopt;
  Yaml file = Parse(*text, path + ".yaml");
  // Read as an empty object, a cut-off file would leave whatever needs it without a word.
  if (file.IsNull()) file.Fail("the file is empty");
  return file;
}

std::string Yaml::Text() const {
  // In `color: #336699` the value is a comment, which leaves the key with null.
  if (IsNull()) Fail("expected a value; note that one starting with # needs quotes");
  if (!node_.IsScalar()) Fail("expected a single value");
  return node_.Scalar();
}

bool Yaml::Flag() const {
  const std::string text = Text();
  if (text != "true" && text != "false") Fail("expected true or false");
  return text == "true";
}

int Yaml::Integer() const {
  const std::optional<int> value = ParseNumber<int>(Text());
  if (!value) Fail("expected a whole number");
  return *value;
}

float Yaml::Number() const {
  const std::optional<float> value = ParseNumber<float>(Text());
  if (!value) Fail("expected a number");
  return *value;
}

std::vector<Yaml> Yaml::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Yaml> items;
  for (const YAML::Node& item : node_) items.push_back({item, file_});
  return items;
}

Yaml::Entries Yaml::Pairs() const {
  // A key with nothing after it is null and counts as a map without entries.
  if (!IsMap() && !IsNull()) Fail("expected keys with values");
  Entries entries;
  for (const auto& pair : node_) {
    const Yaml key(pair.first, file_);
    std::string name = key.Text();
    // yaml-cpp lets a repeated key through, so each is compared with those before it.
    for (const auto& earlier : entries) {
      if (earlier.first == name) key.Fail(fmt::format("\"{}\" is given twice", name));
    }
    entries.emplace_back(std::move(name), Yaml(pair.second, file_));
  }
  return entries;
}

std::optional<Yaml> Yaml::Find(std::string_view key) const {
  if (!IsMap() && !IsNull()) Fail("expected keys with values");
  // The first match wins; repeated keys are refused only by Pairs.
  for (const auto& pair : node_) {
    if (pair.first.Scalar() == key) return Yaml(pair.second, file_);
  }
  return std::nullopt;
}

void Yaml::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}:{}: {}", file_, std::max(node_.Mark().line, 0) + 1, problem));
}

}  // namespace engine
