/*
 * Gathers the colours, styles and layers of the theme files into three maps when a Theme is made,
 * and later resolves what templates write against them. Errors are raised on the YAML value at
 * fault, so they carry its place. The free functions at the end take names from code through the
 * same look-ups, wrapped as YAML from a file called "code".
 */
#include "engine/scene/Theme.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Resources.h"
#include "engine/scene/ThemeColor.h"

namespace engine {
namespace {

std::optional<Color> FromHex(std::string_view text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Stops at the first character that is no hex digit, so "#12345g" is refused. Eight digits just
  // fit into 32 bits.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#336699" becomes 0x336699ff, opaque, so that both lengths are taken apart alike.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color::FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

Color FromChannels(const Yaml& list) {
  const std::vector<Yaml> channels = list.Items();
  if (channels.size() != 3 && channels.size() != 4) list.Fail("a colour has three or four channels");
  return {channels[0].Number(), channels[1].Number(), channels[2].Number(),
          channels.size() == 4 ? channels[3].Number() : 1};
}

}  // namespace

Theme::Theme() {
  // Sorted, because a directory is listed in no particular order, and the order decides which of
  // two equal names is reported.
  std::set<std::string> files;
  std::error_code noTheme;
  // With an error code, a missing directory yields no entries instead of throwing, and the theme
  // stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Theme", noTheme)) {
    if (entry.path().extension() == ".yaml") files.insert(entry.path().stem());
  }
  for (const std::string& name : files) {
    const Yaml file = Yaml::FromResource("Theme/" + name).value();
    Collect(file, "colors", colors_);
    Collect(file, "styles", styles_);
    Collect(file, "layers", layers_);
  }
}

void Theme::Collect(const Yaml& file, std::string_view section, Names& names) {
  const std::optional<Yaml> definitions = file.Find(section);
  if (!definitions) return;
  for (const auto& [name, value] : definitions->Pairs()) {
    // The maps are shared by all files, so a name must be unique across the whole theme.
    if (!names.emplace(name, value).second)
      value.Fail(fmt::format("the theme's {} have \"{}\" already", section, name));
  }
}

Color Theme::ColorOf(const Yaml& value) const {
  if (value.IsList()) return FromChannels(value);
  const std::string text = value.Text();
  const std::vector<std::string_view> pieces = Split(text, '/');
  std::optional<Color> color = FromHex(pieces[0]);
  if (const auto named = colors_.find(std::string(pieces[0])); named != colors_.end())
    color = ColorOf(named->second);
  // If `panel` is "#336699/0.5", then "panel" keeps the alpha 0.5 and "panel/0.8" replaces it. A
  // third piece leaves `alpha` empty, which fails below.
  const std::optional<float> alpha = pieces.size() == 2 ? ParseNumber<float>(pieces[1]) : std::nullopt;
  if (!color || (pieces.size() > 1 && !alpha)) value.Fail(fmt::format("\"{}\" is not a colour", text));
  return color->WithAlpha(alpha.value_or(color->a));
}

const Yaml& Theme::StyleOf(const Yaml& name) const {
  const auto found = styles_.find(name.Text());
  // Said so because the fault may as well lie in the theme as in the template that names the style.
  if (found == styles_.end())
    name.Fail(fmt::format("the theme, Theme/*.yaml, has no style \"{}\"", name.Text()));
  return found->second;
}

int Theme::LayerOf(const Yaml& value) const {
  const auto named = layers_.find(value.Text());
  // A text that names no layer is read as the number itself. The look-up goes one step only, so a
  // layer is defined by a number, not by another layer's name.
  const std::optional<int> layer = ParseNumber<int>((named == layers_.end() ? value : named->second).Text());
  if (!layer || *layer < 0 || *layer > 31) value.Fail(fmt::format("\"{}\" is not a layer", value.Text()));
  return *layer;
}

int LayerNamed(std::string_view name) {
  return PerRun<Theme>().LayerOf(Yaml::Parse(std::string(name), "code"));
}

// The name is parsed as YAML, where a leading # starts a comment: a bare hex colour throws here.
Color ThemeColor(std::string_view name) {
  return PerRun<Theme>().ColorOf(Yaml::Parse(std::string(name), "code"));
}

}  // namespace engine
