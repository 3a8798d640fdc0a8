#include "forge/fields/FieldJobs.h"

#include "forge/fields/baking/Export.h"
#include "forge/fields/places/Places.h"

namespace forge {
namespace {

using namespace fields;

struct Place {
  std::string name;
  Site (*build)();
};
const Place kPlaces[] = {{"Street", Street}};

std::vector<std::filesystem::path> Inputs(const std::string& recipe) {
  return {"tools/forge/kit", "tools/forge/fields/baking", "tools/forge/fields/things",
          "tools/forge/fields/" + recipe + ".cpp"};
}

}  // namespace

void AddFieldJobs(Plan& plan) {
  for (const Place& place : kPlaces) {
    plan.Add({"field/" + place.name, Inputs("places/" + place.name),
              [&place] { return ExportBattlefield(place.name, place.build()); }});
  }
}

}  // namespace forge
