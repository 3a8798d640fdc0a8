/*
 * Joins the recipes of the five families into one list, family after family.
 */
#include "forge/sound/Recipe.h"

namespace forge::sound {

Recipes AllRecipes() {
  Recipes all;
  for (const auto family : {BattleRecipes, CreatureRecipes, GunRecipes, MenuRecipes, WorldRecipes}) {
    for (Recipe& recipe : family()) all.push_back(std::move(recipe));
  }
  return all;
}

}  // namespace forge::sound
