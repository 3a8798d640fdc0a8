/*
 * Plans one job for each SVG under the content directory. The document is read and its includes
 * are pasted in while planning, which also yields the list of files it depends on; drawing and
 * encoding wait until the job's bake function runs. An error while reading is stored in the job
 * and thrown from there.
 */
#include "forge/sprites/Sprites.h"

#include <fmt/core.h>

#include <optional>
#include <sstream>

#include "engine/core/Files.h"
#include "forge/sprites/Svg.h"

namespace forge {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIncludeStart = "<!-- include ";
constexpr std::string_view kIncludeEnd = " -->";
constexpr std::string_view kBorderStart = "data-border=\"";

/// A document with its includes pasted in, each of them once.
struct Source {
  Source(const fs::path& content, const fs::path& file) : text(engine::ReadFile(file)), files{file} {
    // The search starts over after each replacement, so includes inside pasted text are expanded
    // too. A file met before is replaced by nothing, which ends the loop even when two files
    // include each other. Files count as the same when their paths are spelled alike.
    for (size_t start; (start = text.find(kIncludeStart)) != std::string::npos;) {
      const size_t name = start + kIncludeStart.size(), end = text.find(kIncludeEnd, name);
      if (end == std::string::npos) throw std::runtime_error("an include is not closed");
      const fs::path included = content / text.substr(name, end - name);
      const bool isNew = std::find(files.begin(), files.end(), included) == files.end();
      text.replace(start, end + kIncludeEnd.size() - start, isNew ? engine::ReadFile(included) : "");
      if (isNew) files.push_back(included);
    }
  }

  std::string text;
  std::vector<fs::path> files;
};

std::optional<std::string> BorderJson(const std::string& document) {
  const size_t start = document.find(kBorderStart);
  if (start == std::string::npos) return std::nullopt;
  // Reading a number stops at the first character that cannot belong to it, so the closing quote
  // needs no handling. The numbers are parted by spaces, as in "4 4 8 8"; a comma makes the read
  // fail.
  std::istringstream numbers(document.substr(start + kBorderStart.size()));
  float left, top, right, bottom;
  if (!(numbers >> left >> top >> right >> bottom)) {
    throw std::runtime_error("data-border needs four numbers: left, top, right, bottom");
  }
  return fmt::format("{{\"border\": [{}, {}, {}, {}]}}\n", left, top, right, bottom);
}

Outputs Bake(const std::string& document, const std::string& path) {
  engine::Picture picture = DrawSvg(document);
  // This has to come before encoding, since it changes the colours that the PNG stores under clear
  // pixels.
  BleedColor(picture);
  Outputs outputs{{path + ".png", picture.EncodePng()}};
  if (const auto border = BorderJson(document)) outputs[path + ".json"] = *border;
  return outputs;
}

Job SpriteJob(const fs::path& content, const fs::path& file) {
  // For content/ui/star.svg this is "ui/star", which names the job as well as its outputs.
  const std::string path = file.lexically_relative(content).replace_extension();
  Job job{.name = "sprite/" + path};
  try {
    Source source(content, file);
    job.inputs = std::move(source.files);
    job.inputs.push_back("tools/forge/sprites");
    // The job owns the expanded text, so baking does not read the files again and outlives
    // `source`.
    job.bake = [document = std::move(source.text), path] { return Bake(document, path); };
  } catch (const std::runtime_error& error) {
    // It fails in its turn, so that the other jobs still run.
    job.bake = [error]() -> Outputs { throw error; };
  }
  return job;
}

}  // namespace

void AddSpriteJobs(Plan& plan) {
  const fs::path content = plan.sources / "content";
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() == ".svg") plan.Add(SpriteJob(content, entry.path()));
  }
}

}  // namespace forge
