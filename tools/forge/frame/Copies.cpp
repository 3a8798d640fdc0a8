/*
 * Adds a copy job for each file below "content" with a listed extension, and one for each font.
 * Nothing is read until a job is baked.
 */
#include "forge/frame/Copies.h"

#include <set>

#include "engine/core/Files.h"

namespace forge {
namespace {

namespace fs = std::filesystem;

// The match is exact, so a file ending in ".PNG" is passed over.
const std::set<fs::path> kShippedAsWritten = {".csv", ".frag", ".glb", ".glsl", ".json",
                                              ".png", ".vert", ".wav", ".yaml"};

const std::map<std::string, fs::path> kFonts = {
    {"Fonts/Body.otf", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Medium.otf"},
    {"Fonts/Bold.otf", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"},
    {"Fonts/Display.otf", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"},
    {"Fonts/Fallback.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

void AddCopy(Plan& plan, const fs::path& source, const std::string& target) {
  // The lambda holds its own copies of both paths, since it runs long after this call has
  // returned.
  plan.Add({.name = "copy/" + target,
            .inputs = {source},
            .bake =
                [source, target] {
                  return Outputs{{target, engine::ReadFile(source)}};
                },
            .kind = Job::Kind::kCopy});
}

}  // namespace

// Throws std::out_of_range for a target that is not in the table.
fs::path FontSource(const std::string& target) { return kFonts.at(target); }

void AddCopyJobs(Plan& plan) {
  const fs::path content = plan.sources / "content";
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (!kShippedAsWritten.contains(entry.path().extension())) continue;
    // The target drops the content folder: "content/a/b.csv" ships as "a/b.csv".
    AddCopy(plan, entry.path(), entry.path().lexically_relative(content));
  }
  for (const auto& [target, source] : kFonts) AddCopy(plan, source, target);
}

}  // namespace forge
