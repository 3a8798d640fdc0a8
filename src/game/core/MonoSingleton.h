#pragma once

#include <mutex>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace game {

/// The base of a component that exists once and outlasts scene changes. T is the deriving class.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  /// The one in the scene, or else a new one on an object named after the class.
  static T& Instance() {
    if (!instance) [[unlikely]] {
      const std::lock_guard hold(lockItem);
      if (!instance) FindOrCreate();
    }
    return *instance;
  }

 protected:
  /// A class that overrides this decides for itself whether it is kept.
  void Created() override { Owner().KeepAcrossScenes(); }

 private:
  static void FindOrCreate() {
    const std::string name = engine::TypeName(typeid(T));
    const std::vector<engine::Ref<T>> found = engine::Scenes::FindAll<T>();
    if (found.size() > 1) engine::Log::Error(name + "的实例在当前场景不唯一");
    instance = found.empty() ? engine::Object::Create(name)->Add<T>() : found.front();
  }

  /// Held while the instance is looked up or made. T's own creation may ask for it again, and then finds the
  /// one that is being made.
  static inline std::recursive_mutex lockItem;
  static inline engine::Ref<T> instance;
};

}  // namespace game
