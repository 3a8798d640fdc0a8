/*
 * Registers the component types that the rest of the game builds on, drawn from the core, data,
 * hub, services and ui folders. RegisterGameComponents calls it first, ahead of the registrations
 * for combat, enemies, screens and rewards.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/core/AudioEvent.h"
#include "game/core/AudioMananger.h"
#include "game/core/GameObjectPool.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceMananger.h"
#include "game/core/TiLiManager.h"
#include "game/data/MyGame.h"
#include "game/data/SaveManager.h"
#include "game/hub/LoadLevel.h"
#include "game/hub/MediumManager.h"
#include "game/hub/ResolutionMananger.h"
#include "game/services/AdManager.h"
#include "game/services/AttributionEventManager.h"
#include "game/services/DeepLink.h"
#include "game/services/HouseAdScreen.h"
#include "game/services/HouseAds.h"
#include "game/services/LogServerManager.h"
#include "game/ui/ClickMove.h"
#include "game/ui/ImageSlider.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/TextMove.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIJuHuaPanel.h"
#include "game/ui/UILoadingPanel.h"
#include "game/ui/UILoginPanel.h"
#include "game/ui/UIMainToShow.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITipsPanel.h"

void app::RegisterFoundation() {
  using namespace game;
  // Unlike the combat list, this one spans several folders, so a component's folder alone does not
  // tell where it is registered: Spinner also lies in game/ui, but RegisterGifts registers it.
  engine::ComponentTypes::Register<
      AudioEvent, AudioMananger, ObjectPool, GameObjectPool, ResourceMananger, TiLiManager, MyGame,
      SaveManager, LoadLevel, MediumManager, ResolutionMananger, AdManager, AttributionEventManager, DeepLink,
      HouseAdScreen, HouseAds, LogServerManager, ClickMove, ImageSlider, SaveNotice, TextMove,
      UIEventListener, UIJuHuaPanel, UILoadingPanel, UILoginPanel, UIMainToShow, UIManager, UITipsPanel>();
}
