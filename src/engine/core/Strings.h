#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

/// A decimal number with an optional sign and nothing but white space round it, read the same way in every
/// locale. Empty for anything else, also for a number that T cannot hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  const bool signedNumber = text.starts_with('+') || text.starts_with('-');
  // Rules out a second sign, "inf" and "nan".
  if (text.find_first_of("0123456789.") != (signedNumber ? 1u : 0u)) return std::nullopt;
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace engine
