#include "engine/EngineComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterEngineComponents() {
  // Drawing

  // Interface
  ComponentTypes::Register<Button, Canvas, CanvasGroup, Image, Layout, Mask, Rectangle, RecyclingList,
                           ScrollView, Slider, Text, Toggle>();

  // Animation, physics, navigation and sound
}

}  // namespace engine
