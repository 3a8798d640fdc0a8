/*
 * Keeps, per run, a holder for the current scene, another for what outlives it, a queue of objects
 * to destroy, and at most one scene on its way in. Requests only fill the queue and that slot. At
 * the end of a frame the queue is emptied first, then the load goes on: the scene is read into a
 * holder that is not live, which takes the current one's place once activation is allowed.
 */
#include "engine/scene/Scenes.h"

#include <malloc.h>

#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateReader.h"

namespace engine {

struct Scenes::State {
  struct Incoming {
    std::string name;
    std::shared_ptr<SceneLoad> load;
    std::unique_ptr<Object> holder;
    bool freesResources = true;
  };

  std::string name;
  std::unique_ptr<Object> current = Object::MakeHolder(true);
  std::unique_ptr<Object> kept = Object::MakeHolder(true);
  std::vector<Ref<Object>> doomed;
  std::optional<Incoming> incoming;
};

namespace {

template <class Test>
Ref<Object> FirstLive(Test test) {
  Ref<Object> first;
  for (const Ref<Object>& root : Scenes::Roots()) {
    root->Walk([&](Object& object) {
      if (!first && object.IsLive() && test(object)) first = object;
    });
    if (first) break;
  }
  return first;
}

}  // namespace

void Scenes::Load(const std::string& name) { LoadInBackground(name)->AllowActivation(); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  // A request still waiting here is dropped, and its SceneLoad never reports that it is done.
  PerRun<State>().incoming = State::Incoming{name, load};
  return load;
}

void Scenes::LoadNow(const std::string& name) {
  Load(name);
  AdvanceLoad();
}

const std::string& Scenes::CurrentName() { return PerRun<State>().name; }

std::vector<Ref<Object>> Scenes::Roots() {
  std::vector<Ref<Object>> roots = CurrentHolder().Children();
  for (const Ref<Object>& kept : KeptHolder().Children()) roots.push_back(kept);
  return roots;
}

Ref<Object> Scenes::FindNamed(std::string_view name) {
  return FirstLive([name](const Object& object) { return object.Name() == name; });
}

Ref<Object> Scenes::FindTagged(std::string_view tag) {
  return FirstLive([tag](const Object& object) { return object.Tag() == tag; });
}

Object& Scenes::CurrentHolder() { return *PerRun<State>().current; }

Object& Scenes::KeptHolder() { return *PerRun<State>().kept; }

void Scenes::DestroyLater(Object& object) { PerRun<State>().doomed.push_back(object); }

void Scenes::FinishFrame() {
  DestroyDoomed();
  Guarded(AdvanceLoad);
}

void Scenes::DestroyDoomed() {
  // Should a hook doom further objects while a batch goes, the exchange has left it an empty list
  // to add to, and the loop takes those up next.
  std::vector<Ref<Object>>& doomed = PerRun<State>().doomed;
  while (!doomed.empty()) Object::DestroyNow(std::exchange(doomed, {}));
}

void Scenes::AdvanceLoad() {
  State& state = PerRun<State>();
  if (!state.incoming) return;
  // Emptied before reading, so a scene that fails to read is not tried again each frame, and a
  // load that a hook asks for during the change stays for the next call.
  State::Incoming incoming = *std::exchange(state.incoming, std::nullopt);
  if (!incoming.holder) incoming.holder = Read(incoming.name, incoming.freesResources);
  incoming.load->progress_ = SceneLoad::kReady;
  if (!incoming.load->allowed_) {
    state.incoming = std::move(incoming);
    return;
  }

  Clear(*state.current);
  state.name = incoming.name;
  state.current = std::move(incoming.holder);
  state.current->Assemble();
  state.current->SetActive(true);
  incoming.load->progress_ = 1;
  if (!incoming.freesResources) return;
  // A resource last asked for at generation 5 outlasts the changes to 6 and 7 by age and can go at
  // 8, as 8 - 5 exceeds 2. A scene that returned above did not raise that count.
  Resources::UnloadUnused();
  Texture::NewScene();
  // What the last scene freed lies scattered through the heaps, which keep it; the next scene's pictures
  // would be decoded on top of it.
  malloc_trim(0);
}

std::unique_ptr<Object> Scenes::Read(const std::string& name, bool& freesResources) {
  const std::optional<Yaml> file = Yaml::FromResource("Scenes/" + name);
  if (!file) throw ContentError("there is no scene \"" + name + "\"");
  const std::optional<Yaml> objects = file->Find("objects");
  const std::optional<Yaml> frees = file->Find("freesResources");
  // One stray key is enough to fail: `objects` beside a misspelt `freeResources` makes 2 pairs
  // where 1 is expected.
  if (!objects || file->Pairs().size() != (frees ? 2 : 1)) {
    file->Fail("a scene has the key \"objects\", and may have \"freesResources\"");
  }
  freesResources = !frees || frees->Flag();

  std::unique_ptr<Object> holder = Object::MakeHolder(false);
  TemplateReader reader(*holder);
  for (const Yaml& root : objects->Items()) reader.AddRoot(root, {});
  reader.Finish();
  return holder;
}

void Scenes::Clear(Object& holder) {
  // A last hook may create further objects.
  while (holder.ChildCount() > 0) Object::DestroyNow(holder.Children());
  DestroyDoomed();
}

// Last hooks in one holder may add objects to the other, so both are cleared again until neither
// has any.
void Scenes::DestroyAll() {
  while (!Roots().empty()) {
    Clear(CurrentHolder());
    Clear(KeptHolder());
  }
  PerRun<State>().incoming.reset();
}

}  // namespace engine
