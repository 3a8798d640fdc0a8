/*
 * Plans one job for each score and each recipe. Nothing is rendered while planning: a job holds
 * its own copy of the score or recipe, since the lists are gone once planning ends.
 */
#include "forge/sound/SoundJobs.h"

#include "forge/sound/Mastering.h"
#include "forge/sound/Score.h"

namespace forge {
namespace {

using namespace sound;

void AddClip(Plan& plan, const std::string& name, std::function<std::vector<Sound>()> render) {
  plan.Add({.name = "sound/" + name, .inputs = {"tools/forge/sound"}, .bake = [name, render] {
              return Outputs{{"Audio/" + name + ".wav", EncodeWav(render())}};
            }});
}

}  // namespace

void AddSoundJobs(Plan& plan) {
  for (const Score& score : Soundtrack()) AddClip(plan, score.name, [score] { return Perform(score); });
  for (const Recipe& recipe : AllRecipes()) {
    AddClip(plan, recipe.name, [recipe] { return std::vector{Master(recipe)}; });
  }
}

}  // namespace forge
