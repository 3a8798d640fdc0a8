/*
 * Keeps the open panels as a stack and tells them when they are entered, covered, uncovered or
 * left. A push takes the scene's one copy of a panel from `panelDict`, or clones it from its
 * template below the canvas. References turn null when a scene takes its objects along, so the
 * stack is read through Stack(), which drops dead entries first. A scene change empties the stack
 * and both dictionaries before it loads.
 */
#include "game/ui/UIManager.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameDefines.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceMananger.h"
#include "game/enemies/ZombiesResourcesPool.h"
#include "game/hub/MediumManager.h"
#include "game/hub/ResolutionMananger.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

constexpr char kDelayedPush[] = "waitToPush";

}  // namespace

void UIManager::PushPanel(UIPanelType panelType) {
  // Comes first because it throws for a template without a panel; the old top has not been paused
  // yet and the stack is unchanged.
  SetDic(panelType);
  if (const Ref<UIBase> covered = GetTopObj()) covered->OnPause();
  UIBase& panel = GetPanel(panelType);
  panel.Owner().SetActive(true);
  panel.Owner().MoveToLast();
  // On the stack before it is entered, so that a panel which it pushes on entry lies above it.
  panelStack.push_back({panelType, panel});
  panel.OnEnter();
}

void UIManager::PushPanel(UIPanelType panelType, float time) {
  Run(kDelayedPush, waitToPush(panelType, time));
}

engine::Routine UIManager::waitToPush(UIPanelType panelType, float time) {
  co_await engine::Seconds(time);
  PushPanel(panelType);
}

void UIManager::PopPanel(const std::string& name) {
  // An empty stack gives no name, which differs from every string, so this returns then too.
  if (GetTopPanel() != name) return;
  UIBase& popped = GetPeek();
  // Off the stack before OnExit, so that the panel already sees the new top there. The reference
  // is to the panel and not to the entry, so it outlives the removal.
  panelStack.pop_back();
  popped.OnExit();
  if (const Ref<UIBase> uncovered = GetTopObj()) uncovered->OnResume();
}

void UIManager::Dismiss(UIBase& panel) {
  const bool wasOnTop = GetTopObj() == panel;
  // Removes all entries of the panel but sends a single OnExit. With A, B, B on the stack,
  // dismissing B leaves A, which is resumed because B was on top; with B, A it leaves A without a
  // notification, as A was never covered.
  if (std::erase_if(panelStack, [&panel](const Entry& entry) { return entry.panel == panel; }) == 0) return;
  panel.OnExit();
  if (wasOnTop && GetTopObj()) GetPeek().OnResume();
}

void UIManager::SetDefaultPopPanel(UIPanelType panelType, UIBase& basePanel) {
  if (GetUI(panelType)) throw std::logic_error("this scene has a " + engine::NameOf(panelType) + " already");
  panelDict[panelType] = basePanel;
  panelStack.push_back({panelType, basePanel});
}

UIBase& UIManager::GetPeek() {
  if (Stack().empty()) throw std::out_of_range("the panel stack is empty");
  return *panelStack.back().panel;
}

Ref<UIBase> UIManager::GetTopObj() { return Stack().empty() ? nullptr : panelStack.back().panel; }

std::optional<std::string> UIManager::GetTopPanel() {
  return Stack().empty() ? std::nullopt : std::optional(GetPeek().Owner().Name());
}

std::vector<UIPanelType> UIManager::StackedTypes() {
  std::vector<UIPanelType> types;
  for (const Entry& entry : Stack()) types.push_back(entry.type);
  return types;
}

std::vector<UIManager::Entry>& UIManager::Stack() {
  // A panel destroyed with its scene leaves a null reference behind. Without this step such an
  // entry could count as the top and be dereferenced.
  std::erase_if(panelStack, [](const Entry& entry) { return !entry.panel; });
  return panelStack;
}

void UIManager::SetDic(UIPanelType type) {
  engine::Asset<engine::Template>& stored = panelObjDict[type];
  if (!stored) stored = ResourceMananger::GetUIGameObject(type);
  if (!stored->Root()->Get<UIBase>()) {
    throw engine::ContentError(ResourceMananger::UIPanelPath(type) + ".yaml has no panel on its root");
  }
}

UIBase& UIManager::GetPanel(UIPanelType panelType) {
  // Null also when the panel was destroyed with an earlier scene, in which case a new copy is
  // made.
  if (!GetUI(panelType)) {
    SetDic(panelType);
    const Ref<UIBase> panel = panelObjDict[panelType]->Root()->Clone(CanvasTransform())->Get<UIBase>();
    panelDict[panelType] = panel;
  }
  return *panelDict[panelType];
}

Ref<Object> UIManager::CanvasTransform() {
  if (!canvasTransform) canvasTransform = engine::Scenes::FindNamed("UICanvas");
  return canvasTransform;
}

void UIManager::ShowTimesTip(const Ref<Object>& go) {
  go->SetParent(CanvasTransform(), engine::Keep::LocalPose);
  go->SetLocalPosition({});
  go->MoveToLast();
  go->SetActive(true);
}

void UIManager::LoadObjToShow(const std::string& key, const engine::AnyObject& gameObject, float time,
                              const Ref<Object>& parent, engine::Vec3 pos, engine::Vec3 scale) {
  const Ref<Object> effect = ObjectPool::Instance().CreateObject(key, gameObject, time, true);
  effect->SetParent(parent, engine::Keep::LocalPose);
  effect->MoveToLast();
  effect->SetLocalPosition(pos);
  effect->SetLocalScale(scale);
  effect->SetActive(true);
  const Ref<engine::ParticleSystem> particles = effect->Get<engine::ParticleSystem>();
  // A pooled copy may still hold particles from its last use, so they are removed before it plays
  // again.
  particles->Clear();
  particles->Play();
}

engine::Vec2 UIManager::CurrMousePosition(const Object& thisTrans) const {
  return thisTrans.Parent()->ToLocal({engine::Input::PointerPosition(), 0});
}

void UIManager::LoadScene(const std::string& name) {
  ZombiesResourcesPool::Get().ObjClear();
  // A panel that is still to come was meant for the scene that is ending.
  StopRoutine(kDelayedPush);
  ClearStack();
  panelDict.clear();
  // The resources keep a template through the next scene; held here, every panel ever opened would keep its
  // pictures for the rest of the game.
  panelObjDict.clear();
  Hub().SkillDic.clear();
  if (name == kMainScene) ResolutionMananger::_instance->ResetWH();
  engine::Scenes::Load(name);
}

void UIManager::LoadScene(const std::string& name, float time) {
  tween::After(this, time, [this, name] { LoadScene(name); });
}

}  // namespace game
