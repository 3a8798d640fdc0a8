#pragma once

#include <yaml-cpp/yaml.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A piece of a YAML file that knows where it stands. Whatever does not have the form asked for is a
/// ContentError with the file and the line.
class Yaml {
 public:
  using Entries = std::vector<std::pair<std::string, Yaml>>;

  static Yaml Parse(const std::string& text, const std::string& file);
  /// Empty when there is no such resource. A file that holds nothing is a ContentError.
  static std::optional<Yaml> FromResource(const std::string& path);

  Yaml(const Yaml&) = default;
  /// A node's own assignment would write into the document.
  Yaml& operator=(const Yaml& other) {
    node_.reset(other.node_);
    file_ = other.file_;
    return *this;
  }

  bool IsNull() const { return node_.IsNull(); }
  bool IsList() const { return node_.IsSequence(); }
  bool IsMap() const { return node_.IsMap(); }

  std::string Text() const;
  bool Flag() const;
  int Integer() const;
  float Number() const;
  std::vector<Yaml> Items() const;
  /// A list's items, or this value alone.
  std::vector<Yaml> OneOrMore() const { return IsList() ? Items() : std::vector{*this}; }
  /// A map's entries in their order; none for an empty value.
  Entries Pairs() const;
  std::optional<Yaml> Find(std::string_view key) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  Yaml(const YAML::Node& node, std::string file) : node_(node), file_(std::move(file)) {}

  YAML::Node node_;
  std::string file_;
};

}  // namespace engine
