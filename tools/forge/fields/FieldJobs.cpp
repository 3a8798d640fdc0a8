/*
 * Adds one job to the plan for each battlefield and each machine. A job carries a name, the
 * sources it is made from and a function that does the work when the job is run, so nothing is
 * built while the plan is being filled.
 */
#include "forge/fields/FieldJobs.h"

#include "forge/fields/Machines.h"
#include "forge/fields/baking/Export.h"
#include "forge/fields/places/Places.h"

namespace forge {
namespace {

using namespace fields;

struct Place {
  std::string name;
  Site (*build)();
};
const Place kPlaces[] = {{"Street", Street},
                         {"RailYard", RailYard},
                         {"Harbour", Harbour},
                         {"Camp", Camp},
                         {"Graveyard", Graveyard}};

// For the recipe "places/Street" the last entry is tools/forge/fields/places/Street.cpp, so a
// place must bear the name of its source file.
std::vector<std::filesystem::path> Inputs(const std::string& recipe) {
  return {"tools/forge/kit", "tools/forge/fields/baking", "tools/forge/fields/things",
          "tools/forge/fields/" + recipe + ".cpp"};
}

Outputs BakeMachine(const Machine& machine) {
  // The game supplies the sun, so only the shade in the corners is baked.
  Site site{{.sunLight = Vec3(0), .skyLight = Vec3(1.1f), .groundLight = Vec3(1), .mist = 0}};
  // The builder writes into the site, so this has to come before the export reads it.
  machine.build(Builder(site));
  return {{"Models/Props/" + machine.name + ".glb", ExportProp(site, machine.density)}};
}

}  // namespace

void AddFieldJobs(Plan& plan) {
  // The jobs keep references to these entries. That holds because kPlaces and the list behind
  // Machines() are static and outlive the loop; a copy made in the loop would be gone before the
  // job ran.
  for (const Place& place : kPlaces) {
    plan.Add({"field/" + place.name, Inputs("places/" + place.name),
              [&place] { return ExportBattlefield(place.name, place.build()); }});
  }
  for (const Machine& machine : Machines())
    plan.Add(
        {"field/props/" + machine.name, Inputs("Machines"), [&machine] { return BakeMachine(machine); }});
}

}  // namespace forge
