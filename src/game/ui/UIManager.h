#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/MonoSingleton.h"
#include "game/core/UIPanelType.h"
#include "game/ui/UIBase.h"

namespace game {

/// The stack of open panels, and the scene change that goes with it. Each panel is made once in a scene,
/// below its "UICanvas".
class UIManager final : public MonoSingleton<UIManager> {
 public:
  // The stack

  /// A panel that is on the stack already is entered again, and is then there twice.
  void PushPanel(UIPanelType panelType);
  void PushPanel(UIPanelType panelType, float time);
  /// Does nothing unless the top panel's object has this name.
  void PopPanel(const std::string& name);
  /// Takes a panel off the stack wherever it lies, and however often.
  void Dismiss(UIBase& panel);
  /// Puts a panel of the scene on the stack, without notifications.
  void SetDefaultPopPanel(UIPanelType panelType, UIBase& basePanel);
  /// Without notifications.
  void ClearStack() { panelStack.clear(); }

  /// Throws for an empty stack.
  UIBase& GetPeek();
  engine::Ref<UIBase> GetTopObj();
  /// The top panel's object name.
  std::optional<std::string> GetTopPanel();
  /// From the bottom up.
  std::vector<UIPanelType> StackedTypes();

  // Panels

  void SetDic(UIPanelType type);
  /// Creates it when the scene has none yet.
  UIBase& GetPanel(UIPanelType panelType);
  engine::Ref<UIBase> GetUI(UIPanelType panelType) { return panelDict[panelType]; }

  // Beside the stack

  engine::Ref<engine::Object> CanvasTransform();
  /// Shows an object in the middle of the canvas, over everything. It hides itself.
  void ShowTimesTip(const engine::Ref<engine::Object>& go);
  /// Plays a pooled copy of an effect, which goes back after `time` seconds.
  void LoadObjToShow(const std::string& key, const engine::AnyObject& gameObject, float time,
                     const engine::Ref<engine::Object>& parent, engine::Vec3 pos, engine::Vec3 scale);
  /// The pointer's position within the parent of `thisTrans`.
  engine::Vec2 CurrMousePosition(const engine::Object& thisTrans) const;

  // Scenes

  /// Drops the panels without notifications, and changes the scene at the end of this frame.
  void LoadScene(const std::string& name);
  void LoadScene(const std::string& name, float time);

 private:
  struct Entry {
    UIPanelType type;
    engine::Ref<UIBase> panel;
  };

  engine::Routine waitToPush(UIPanelType panelType, float time);
  /// Without the panels that went with a scene.
  std::vector<Entry>& Stack();

  std::map<UIPanelType, engine::Asset<engine::Template>> panelObjDict;
  std::map<UIPanelType, engine::Ref<UIBase>> panelDict;
  std::vector<Entry> panelStack;
  engine::Ref<engine::Object> canvasTransform;
};

}  // namespace game
