/*
 * Describes the creature jobs to the plan: models with their templates, clip libraries, weapons,
 * the crow, effect textures, enemy templates and portraits. Adding a job bakes nothing; the work
 * sits in the function that the job carries. Paths tie the jobs together, since a template names
 * the files of other jobs by text alone.
 */
#include "forge/creatures/CreatureJobs.h"

#include "engine/core/Files.h"
#include "forge/creatures/Armoury.h"
#include "forge/creatures/BodyTemplate.h"
#include "forge/creatures/EffectTextures.h"
#include "forge/creatures/EnemyTemplates.h"
#include "forge/creatures/Portraits.h"
#include "forge/creatures/humanoid/Repertoire.h"
#include "forge/creatures/kinds/Kinds.h"
#include "forge/kit/Glb.h"

namespace forge {
namespace {

using namespace creatures;

/// `recipes` are the job's own files and folders in this one.
void AddJob(Plan& plan, const std::string& name, std::vector<std::string> recipes,
            std::function<Outputs()> bake) {
  // The shared kit and the sources appended below are inputs of every job made here. "weapons"
  // thus becomes "creature/weapons", with `Armoury.cpp` as its own recipe. A recipe that starts to
  // use another source needs it in its list.
  Job job{"creature/" + name, {"tools/forge/kit"}, std::move(bake)};
  recipes.insert(recipes.end(),
                 {"Creature.h", "CreatureJobs.cpp", "Flesh.cpp", "Stride.h", "BodyTemplate.cpp"});
  for (const std::string& recipe : recipes) job.inputs.push_back("tools/forge/creatures/" + recipe);
  plan.Add(std::move(job));
}

void AddKinds(Plan& plan, const std::vector<Kind>& kinds, const std::vector<std::string>& recipes) {
  for (const Kind& kind : kinds) {
    // `kind` is captured by copy because the bake can run after the list it came from is gone. Its
    // name must match the table's `DBEnemy`, by which the enemy template includes the file in
    // `Targets`.
    AddJob(plan, kind.name, recipes, [kind] {
      const Creature creature = kind.make();
      const std::string name = kind.name, model = "Models/Enemy/" + name,
                        body = "Prefabs/Enemy/Bodies/" + name;
      return Outputs{{model + ".glb", EncodeGlb(creature.model)},
                     {body + ".yaml", BodyTemplate(creature, model)},
                     {"Prefabs/Enemy/Targets/" + name + ".yaml", TargetTemplate(creature, body)}};
    });
  }
}

// Model and template share a path apart from root and ending: 500001 gives
// `Models/Enemy/Weapons/500001.glb` and `Prefabs/Enemy/Weapons/500001.yaml`. The enemy templates
// include the latter by its id.
Outputs BakeArmoury() {
  Outputs files{{"Models/Enemy/Rock.glb", EncodeGlb(ThrownRock())}};
  for (const CarriedWeapon& weapon : CarriedWeapons()) {
    const Model model = weapon.make();
    const std::string path = "Enemy/Weapons/" + std::to_string(weapon.id);
    files["Models/" + path + ".glb"] = EncodeGlb(model);
    files["Prefabs/" + path + ".yaml"] = WeaponTemplate(model, weapon.isShield, "Models/" + path);
  }
  return files;
}

}  // namespace

void AddCreatureJobs(Plan& plan) {
  AddJob(plan, "weapons", {"Armoury.cpp"}, BakeArmoury);
  AddKinds(plan, Quadrupeds(), {"animals", "kinds/Quadrupeds.cpp"});
  AddKinds(plan, Crawlers(), {"animals", "kinds/Crawlers.cpp"});
  AddKinds(plan, Flyers(), {"kinds/Flyers.cpp"});
  AddKinds(plan, Bosses(), {"humanoid", "kinds/Bosses.cpp"});
  AddKinds(plan, Heavies(), {"humanoid", "kinds/Heavies.cpp"});
  AddKinds(plan, Walkers(), {"humanoid", "kinds/Walkers.cpp"});
  AddKinds(plan, Wretches(), {"humanoid", "kinds/Wretches.cpp"});
  for (const Build* build : kBuilds) {
    AddJob(plan, std::string("clips/") + build->name, {"humanoid"}, [build] {
      return Outputs{{build->Library() + ".glb", EncodeGlb(MakeRepertoire(*build))}};
    });
  }
  // The crow is no enemy of the table, so it gets a model but neither body nor target template.
  AddJob(plan, "crow", {"kinds/Flyers.cpp"}, [] {
    return Outputs{{"Models/Crow.glb", EncodeGlb(Crow().model)}};
  });
  AddJob(plan, "effects", {"EffectTextures.cpp"}, EffectTextures);

  const std::filesystem::path table = plan.sources / "content/Datas/ZombiesData.csv";
  // The table is read when the job bakes, not while the plan is built. `Armoury.cpp` is an input
  // because the templates look up weapon ids and hands there.
  plan.Add(
      {.name = "creature/templates",
       .inputs = {table, "tools/forge/creatures/EnemyTemplates.cpp", "tools/forge/creatures/Armoury.cpp"},
       .bake = [table] { return EnemyTemplates(engine::ReadFile(table)); }});
  // Portraits show finished looks, so the whole creatures folder counts as input, along with the
  // studio and shaders. `resources` is copied, which frees the bake from the plan's lifetime.
  plan.Add({.name = "creature/portraits",
            .inputs = {"tools/forge/kit", "tools/forge/creatures", "tools/forge/studio", "content/Shaders"},
            .bake = [resources = plan.resources] { return Portraits(resources); },
            .kind = Job::Kind::kDraw});
}

}  // namespace forge
