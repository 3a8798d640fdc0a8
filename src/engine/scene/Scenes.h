#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A scene that is loading while the current one runs.
class SceneLoad {
 public:
  static constexpr float kReady = 0.9f;

  /// Rises to kReady, where it rests until activation is allowed; 1 when done.
  float Progress() const { return progress_; }
  void AllowActivation() { allowed_ = true; }
  bool IsDone() const { return progress_ == 1; }

 private:
  friend class Scenes;

  float progress_ = 0;
  bool allowed_ = false;
};

/// The current scene, and the objects that are kept across scenes.
class Scenes {
 public:
  /// Replaces the scene with the resource "Scenes/" + name at the end of this frame. A scene that is missing
  /// or malformed is reported, and the current one stays.
  static void Load(const std::string& name);
  /// The same, once the scene is ready and its activation has been allowed.
  static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
  /// For a program's first scene, outside any frame. Throws when it is missing or malformed.
  static void LoadNow(const std::string& name);
  static const std::string& CurrentName();

  /// Those of the current scene, then the kept ones.
  static std::vector<Ref<Object>> Roots();
  /// The first live object of this name or tag, at any depth.
  static Ref<Object> FindNamed(std::string_view name);
  static Ref<Object> FindTagged(std::string_view tag);

  /// The components of this type on live objects.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots()) {
      for (const Ref<T>& component : root->GetAllBelow<T>()) {
        if (component->Owner().IsLive()) found.push_back(component);
      }
    }
    return found;
  }
  template <class T>
  static Ref<T> FindFirst() {
    const std::vector<Ref<T>> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

 private:
  friend class Application;
  friend class Object;
  struct State;

  static Object& CurrentHolder();
  static Object& KeptHolder();
  static void DestroyLater(Object& object);
  /// Carries out the destructions and the scene change that the frame asked for.
  static void FinishFrame();
  static void DestroyDoomed();
  static void AdvanceLoad();
  /// Also tells whether changing to the scene frees the resources that the last ones left unused. A scene
  /// that only leads on to the next, such as a loading screen, frees nothing, and does not count as a
  /// scene that went without them.
  static std::unique_ptr<Object> Read(const std::string& name, bool& freesResources);
  static void Clear(Object& holder);
  static void DestroyAll();
};

}  // namespace engine
