/*
 * Turns the player's record into the text of the save file and back. Saving runs Writer, the
 * cipher, Base64 and a durable write; loading runs the same steps backwards and ends in Reader.
 * Both sides walk SaveData::Properties, so one list of names decides what is written and what is
 * looked for. The set of absent names travels with the record, so that a null read from a file is
 * written as null again.
 */
#include "game/data/IOHelper.h"

#include <fmt/core.h>

#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Settings.h"
#include "game/core/Numbers.h"

namespace game {
namespace {

using Json = nlohmann::json;
using Names = decltype(SaveData::absent);

/// Far above any real file: a late-game record takes about 14 KB. A larger file is refused unread, so that it
/// cannot hold up every pause and resume.
constexpr size_t kMostFileBytes = size_t{1} << 20;

const std::string& Key() {
  constexpr size_t kKeyBytes = 32;
  const std::string& key = engine::Settings::Get("save_key");
  if (key.size() != kKeyBytes) throw engine::FatalError("the setting save_key must have 32 characters");
  return key;
}

// True for texts, lists and nested records. Numbers, flags and dates are not covered: when missing
// they keep their initial value, and when null they fail to read.
template <class T>
constexpr bool kCanBeAbsent = std::is_class_v<T> && !std::is_same_v<T, DateTime>;

/// Written by hand, since the file has its own form for numbers.
struct Writer {
  static std::string Of(bool value) { return value ? "true" : "false"; }
  static std::string Of(int value) { return std::to_string(value); }
  // Bytes that are not valid UTF-8 become replacement characters; the library's default handler
  // would throw and stop the save.
  static std::string Of(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  static std::string Of(const DateTime& moment) { return Of(moment.ToString()); }

  // JSON has no NaN or infinity, so these become 0 and the largest finite float. The short form is
  // kept only if it parses back to the same float; otherwise nine significant digits are written,
  // which are enough for any float. A whole value gets a fraction, so the text 3 becomes 3.0.
  static std::string Of(float value) {
    value = std::isnan(value) ? 0 : std::clamp(value, -FLT_MAX, FLT_MAX);
    std::string text = ShortDecimal(value);
    if (engine::ParseNumber<float>(text) != value) text = fmt::format("{:.9G}", value);
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
  }

  template <class T>
  static std::string Of(const std::vector<T>& list) {
    std::string items;
    for (const T& item : list) items += (items.empty() ? "" : ",") + Of(item);
    return '[' + items + ']';
  }

  // Takes a copy because Properties is not const and hands out mutable references. Nested records
  // and list items come here with no absent names.
  template <class Record>
  static std::string Of(Record record, const Names& absent = {}) {
    std::string members;
    const auto add = [&](std::string_view name, const auto& value) {
      // An absent name is written as null whatever its value holds now, so code that fills such a
      // property must also take its name out of the set.
      members += fmt::format("{}\"{}\":{}", members.empty() ? "" : ",", name,
                             absent.contains(name) ? "null" : Of(value));
    };
    record.Properties(add);
    return '{' + members + '}';
  }
};

struct Reader {
  static void Read(const Json& json, bool& value) { value = json.get<bool>(); }
  static void Read(const Json& json, std::string& text) { text = json.get<std::string>(); }
  static void Read(const Json& json, float& value) {
    value = static_cast<float>(std::clamp<double>(Number(json), -FLT_MAX, FLT_MAX));
  }

  // Accepts 3.0, since only the value counts, and refuses 3.5.
  static void Read(const Json& json, int& value) {
    if (Number(json) != std::trunc(Number(json))) throw std::runtime_error("a whole number has a fraction");
    value = ToInt(Number(json));
  }

  static void Read(const Json& json, DateTime& moment) {
    const std::optional<DateTime> parsed = DateTime::Parse(json.get<std::string>());
    if (!parsed) throw std::runtime_error("a date is malformed");
    moment = *parsed;
  }

  // Appends to what the list already holds, so the caller must pass an empty one. Anything but an
  // array throws.
  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    for (const Json& item : json.get_ref<const Json::array_t&>()) Read(item, list.emplace_back());
  }

  /// Returns the names of the properties that are absent.
  template <class Record>
  static Names Read(const Json& json, Record& record) {
    if (!json.is_object()) throw std::runtime_error("a record is not an object");
    Names absent;
    const auto take = [&]<class T>(std::string_view name, T& value) {
      const auto found = json.find(name);
      // A missing number, flag or date falls through both branches and keeps its initial value,
      // while a null one goes on to Read and throws there.
      if (kCanBeAbsent<T> && (found == json.end() || found->is_null())) {
        absent.emplace(name);
      } else if (found != json.end()) {
        Read(*found, value);
      }
    };
    // The lookup goes by property, so keys in the file that no property names are ignored and
    // vanish with the next save.
    record.Properties(take);
    return absent;
  }

  static double Number(const Json& json) {
    if (!json.is_number()) throw std::runtime_error("a number is something else");
    return json.get<double>();
  }
};

}  // namespace

void IOHelper::CreateDirectory(const std::filesystem::path& path) {
  std::filesystem::create_directories(path);
}

void IOHelper::CreateFile(const std::filesystem::path& fileName, std::string_view content) {
  engine::WriteFileDurably(fileName, content);
}

void IOHelper::SetData(const std::filesystem::path& fileName, const SaveData& data) {
  CreateFile(fileName, RijndaelEncrypt(SerializeObject(data), Key()));
}

std::optional<SaveData> IOHelper::GetData(const std::filesystem::path& fileName) {
  // Fetched before the file is read, so that a bad setting shows even when the file is empty.
  const std::string& key = Key();
  const std::string text = engine::ReadRegularFile(fileName, kMostFileBytes);
  return text.empty() ? std::nullopt : std::optional(DeserializeObject(RijndaelDecrypt(text, key)));
}

std::string IOHelper::RijndaelEncrypt(std::string_view text, std::string_view key) {
  return engine::EncodeBase64(engine::EncryptAes(text, key));
}

std::string IOHelper::RijndaelDecrypt(std::string_view base64, std::string_view key) {
  return engine::DecryptAes(engine::DecodeBase64(base64), key);
}

std::string IOHelper::SerializeObject(const SaveData& data) { return Writer::Of(data, data.absent); }

SaveData IOHelper::DeserializeObject(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1 and reports the end of input as one past the last, so a text
    // of 6 bytes that stops too early gives byte 7 and is reported as broken off after byte 6.
    throw std::runtime_error(error.byte > text.size()
                                 ? fmt::format("the record's JSON breaks off after byte {}", text.size())
                                 : fmt::format("the record's JSON is malformed at byte {}", error.byte));
  }
  // Another kind of JSON value skips this check, so that Reader can report it as no object instead
  // of as a missing key.
  if (json.is_object()) {
    for (const std::string_view key : SaveData::kKeysOfEveryRecord)
      if (!json.contains(key)) throw std::runtime_error(fmt::format("the record has no {}", key));
  }
  SaveData data;
  data.absent = Reader::Read(json, data);
  return data;
}

}  // namespace game
