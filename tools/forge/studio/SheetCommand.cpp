/*
 * Declares a `sheet` subcommand with a further subcommand for each kind of sheet, taken from one
 * table. Parsing fills a single shared set of arguments, and the chosen kind's callback then draws
 * its sheet and writes it as a PNG. The clips kind takes one model and clip names, while the
 * others take a list of subjects.
 */
#include "forge/studio/SheetCommand.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "forge/studio/Sheets.h"

namespace forge {
namespace {

// One row of the table below. `draw` is a plain function pointer, so it can also be compared to
// tell the kinds apart.
struct Kind {
  const char* name;
  const char* help;
  engine::Picture (*draw)(const SheetRequest&);
};

constexpr Kind kKinds[] = {
    {"models", "Models from several sides", ModelSheet},
    {"clips", "A model's clips, frame by frame", ClipSheet},
    {"sprites", "Pictures side by side", SpriteSheet},
    {"effects", "Templates with particles, moment by moment", EffectSheet},
    {"template", "Templates, one view of each", TemplateSheet},
    {"scene", "Scenes, one view of each", SceneSheet},
};
constexpr int kLargestCell = 4096;

struct Arguments {
  SheetRequest request{.resources = engine::ShippedResources()};
  std::filesystem::path output = "sheet.png";
};

// A template because the target may be a Vec3 or an optional one; both can be assigned a Vec3. An
// optional target stays empty when the option is not given, which is how the sheets know that no
// camera was placed.
template <class Vector>
void AddPointOption(CLI::App& command, const std::string& name, Vector& point, const std::string& help) {
  // Keeps a reference that is used while parsing, after this function has returned, so the point
  // must live until then.
  const auto set = [&point](const std::array<float, 3>& xyz) {
    point = engine::Vec3(xyz[0], xyz[1], xyz[2]);
  };
  command.add_option_function<std::array<float, 3>>(name, set, help)->delimiter(',');
}

void AddOptions(CLI::App& command, Arguments& arguments) {
  SheetRequest& request = arguments.request;
  command.add_option("-o,--output", arguments.output, "The PNG to write")->capture_default_str();
  // "320x200" is split at the x into {320, 200}, and the range applies to each number. Without the
  // option the cell stays empty and the sheet picks its own size.
  const auto setCell = [&request](const std::array<int, 2>& size) { request.cell = {size[0], size[1]}; };
  command.add_option_function<std::array<int, 2>>("--cell", setCell, "The size of one picture, as WxH")
      ->delimiter('x')
      ->check(CLI::Range(1, kLargestCell));
  command.add_option("--columns", request.columns, "Pictures to a row")->check(CLI::PositiveNumber);
  command.add_option("--bearings", request.bearings, "Degrees round the subject; 0 faces it")->delimiter(',');
  command.add_option("--elevation", request.elevation, "Degrees above the subject");
  AddPointOption(command, "--from", request.from, "Where the camera stands, as X,Y,Z");
  AddPointOption(command, "--at", request.at, "What it looks at from there");
  command.add_option("--fov", request.fieldOfView, "Its vertical field of view");
  command.add_option("--seconds", request.seconds, "How long effects, templates and scenes run");
}

}  // namespace

void AddSheetCommand(CLI::App& app) {
  // Parsing happens after this function returns. The options refer into this object by reference,
  // and the callbacks' copies of the pointer keep it alive for them.
  const auto arguments = std::make_shared<Arguments>();
  SheetRequest& request = arguments->request;
  CLI::App* sheet = app.add_subcommand("sheet", "Draw baked content onto one picture, for review");
  // Exactly one kind must be named, so the kinds can share one set of arguments without mixing
  // their values.
  sheet->require_subcommand(1);
  for (const Kind& kind : kKinds) {
    CLI::App* command = sheet->add_subcommand(kind.name, kind.help);
    if (kind.draw == ClipSheet) {
      // The sheets expect a list of subjects, so the single model becomes a list of one.
      const auto setModel = [&request](const std::string& model) { request.subjects = {model}; };
      command->add_option_function<std::string>("model", setModel, "Its resource path")->required();
      command->add_option("clips", request.clips, "All by default");
      command->add_option("--library", request.library, "The model that has the clips");
    } else {
      command->add_option("subjects", request.subjects, "Resource paths, or their beginnings")->required();
    }
    AddOptions(*command, *arguments);
    // Runs once parsing is done. The picture is drawn and encoded before WriteFile is entered, so
    // a sheet that fails to draw leaves an existing file as it was.
    command->callback([arguments, kind] {
      engine::WriteFile(arguments->output, kind.draw(arguments->request).EncodePng());
      fmt::print("wrote {}\n", arguments->output.string());
    });
  }
}

}  // namespace forge
