#pragma once

// Each makes the components of one folder of the game known to templates.
namespace app {

void RegisterFoundation();
void RegisterCombat();
void RegisterEnemies();
void RegisterBattleScreens();
void RegisterLobby();
void RegisterRewards();
void RegisterGifts();

}  // namespace app
