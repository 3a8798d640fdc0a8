/*
 * Fills declared fields from YAML by acting as the visitor that they are shown to. A stack of
 * levels follows the nesting: entering a field or list item pushes its value, the visit reads the
 * top one, and leaving pops it. A struct lays out its entries as untaken, each field takes its
 * own, and what is left on leaving is reported as unknown. Links become objects by path, by unique
 * name or through a template.
 */
#include "engine/scene/FieldReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/ReadFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/Theme.h"

namespace engine {
namespace {

/// Templates that fields point into. The handles are weak, so these stay loaded.
struct LinkedTemplates {
  std::set<Asset<Template>> held;
};

void Parse(const Yaml& from, bool& to) { to = from.Flag(); }
void Parse(const Yaml& from, int& to) { to = from.Integer(); }
void Parse(const Yaml& from, float& to) { to = from.Number(); }
void Parse(const Yaml& from, std::string& to) { to = from.Text(); }
void Parse(const Yaml& from, Color& to) { to = PerRun<Theme>().ColorOf(from); }

template <int N>
void Parse(const Yaml& from, glm::vec<N, float>& to) {
  const std::vector<Yaml> items = from.OneOrMore();
  // A single number fills each axis, so 2 gives (2, 2, 2), but a list needs exactly N entries: [2]
  // is refused for three axes.
  if (from.IsList() && items.size() != N) from.Fail(fmt::format("expected {} numbers, or one for all", N));
  for (int axis = 0; axis < N; ++axis) to[axis] = items[from.IsList() ? axis : 0].Number();
}

template <class T>
void Parse(const Yaml& from, Keyframes<T>& to) {
  const std::vector<Yaml> items = from.OneOrMore();
  to = T{};
  // Only a list that begins with a list holds keys: [[0, 1], [2, 5]] gives 1 at time 0 and 5 at
  // time 2, while a plain 5 becomes the first key's value.
  if (items.empty() || !items[0].IsList()) return Parse(from, to.keys[0].value);
  to.keys.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const std::vector<Yaml> key = items[i].Items();
    if (key.size() != 2) items[i].Fail("expected [time, value]");
    Parse(key[0], to.keys[i].time);
    Parse(key[1], to.keys[i].value);
    if (i > 0 && to.keys[i].time < to.keys[i - 1].time) items[i].Fail("the times must rise");
  }
}

void Parse(const Yaml& from, LayerMask& to) {
  if (from.IsMap()) {
    const std::optional<Yaml> excepted = from.Find("except");
    if (!excepted) from.Fail("expected {except: [...]}");
    Parse(*excepted, to);
    // The inner value is read as a mask and inverted: excepting layer 3 turns 0x8 into 0xFFFFFFF7.
    to.bits = ~to.bits;
  } else if (!from.IsList() && from.Text() == "all") {
    to = LayerMask::All();
  } else {
    to.bits = 0;
    for (const Yaml& layer : from.OneOrMore())
      to.bits |= LayerMask::Only(PerRun<Theme>().LayerOf(layer)).bits;
  }
}

}  // namespace

Asset<void> LoadNamedResource(const Yaml& name, Asset<void> (*load)(const std::string& path)) {
  const std::string path = name.Text();
  Asset<void> asset;
  try {
    asset = load(path);
  } catch (const ContentError& error) {
    name.Fail(error.what());
  }
  if (!asset) name.Fail(fmt::format("there is no resource \"{}\"", path));
  return asset;
}

Vec3 ReadVector(const Yaml& value) {
  Vec3 vector;
  Parse(value, vector);
  return vector;
}

bool ReadFields(const std::string& path, const std::function<void(FieldVisitor&)>& fields) {
  const std::optional<Yaml> file = Yaml::FromResource(path);
  if (file) FieldReader(nullptr, nullptr).Read(*file, fields);
  return file.has_value();
}

void FieldReader::Read(const Yaml& map, const std::function<void(FieldVisitor&)>& fields) {
  levels_ = {{map}};
  BeginStruct();
  fields(*this);
  Leave();
}

bool FieldReader::EnterField(std::string_view name) {
  Yaml::Entries& untaken = levels_.back().untaken;
  const auto entry =
      std::find_if(untaken.begin(), untaken.end(), [name](const auto& pair) { return pair.first == name; });
  if (entry == untaken.end()) return false;
  // Copied out first, since the erase ends the entry and the push may move the level that
  // `untaken` refers to.
  const Yaml value = entry->second;
  untaken.erase(entry);
  levels_.push_back({value});
  return true;
}

void FieldReader::EnterItem(size_t index) { levels_.push_back({levels_.back().items[index]}); }

void FieldReader::Leave() {
  for (const auto& [name, value] : levels_.back().untaken)
    value.Fail(fmt::format("there is no field \"{}\"", name));
  levels_.pop_back();
}

void FieldReader::BeginStruct() { levels_.back().untaken = Value().Pairs(); }

// Keeps the entries for EnterItem. A vector's existing elements are read over, so a struct among
// them keeps the fields that its entry leaves out.
size_t FieldReader::VisitListSize(size_t size, bool fixed) {
  const size_t given = (levels_.back().items = Value().OneOrMore()).size();
  if (fixed && given != size) Value().Fail(fmt::format("expected {} entries", size));
  return given;
}

// Adds the YAML keys to those the map already holds. A key in both comes up twice, but its entry
// is taken the first time, so EnterField skips the second.
void FieldReader::VisitKeys(std::vector<std::string>& keys) {
  BeginStruct();
  for (const auto& entry : levels_.back().untaken) keys.push_back(entry.first);
}

void FieldReader::VisitPlain(Plain::Pointer value) {
  std::visit([this](auto* target) { Parse(Value(), *target); }, value);
}

void FieldReader::VisitEnum(int& value, const EnumMembers& members) {
  if (const std::optional<int> member = members.ValueOf(Value().Text())) {
    value = *member;
    return;
  }
  std::string names;
  for (const auto& member : members.All()) names += ' ' + member.name;
  Value().Fail(fmt::format("\"{}\" is none of:{}", Value().Text(), names));
}

void FieldReader::VisitLink(Link& link) {
  link.target = nullptr;
  if (Value().IsNull()) return;
  if (Value().IsMap()) {
    const std::optional<Yaml> path = Value().Find("template");
    if (!path) Value().Fail("expected a path, or {template: ...}");
    const Asset<Template> stored = LoadNamedResource<Template>(*path);
    PerRun<LinkedTemplates>().held.insert(stored);
    link.object = stored->Root().Get();
  } else {
    link.object = &Resolve(Value().Text(), Value());
  }
  link.target = link.pick(*link.object);
  if (!link.target) Value().Fail(fmt::format("{} has no {}", link.object->Path(), TypeName(link.type)));
}

void FieldReader::VisitResource(Resource& resource) {
  resource.asset = Value().IsNull() ? nullptr : LoadNamedResource(Value(), resource.load);
}

// From Room/Door, "../Lamp" goes up to Room and down to its child Lamp. A step such as "$Hero"
// drops the place reached so far and goes to the one object of that name.
Object& FieldReader::Resolve(const std::string& path, const Yaml& place) const {
  Object* object = self_;
  for (const std::string_view step : Split(path, '/')) {
    // After a step that finds nothing, the rest are skipped. A null `self_` skips even `$` steps,
    // so `scope_` is not used then.
    if (!object || step == ".") continue;
    if (step.starts_with('$')) {
      object = &OnlyObjectNamed(step.substr(1), place);
    } else {
      object = (step == ".." ? object->Parent() : object->Find(step)).Get();
    }
  }
  if (!object) place.Fail(fmt::format("there is no object \"{}\"", path));
  return *object;
}

Object& FieldReader::OnlyObjectNamed(std::string_view name, const Yaml& place) const {
  std::vector<Object*> named;
  // Walks the whole scope, itself included, instead of stopping at the first match, so that
  // duplicates are noticed.
  scope_->Walk([&](Object& object) {
    if (object.Name() == name) named.push_back(&object);
  });
  if (named.size() != 1)
    place.Fail(fmt::format("{} objects are named \"{}\"; there must be one", named.size(), name));
  return *named[0];
}

}  // namespace engine
