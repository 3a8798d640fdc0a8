#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/FieldList.h"
#include "engine/core/Keyframes.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace engine {

/// What a component declares its fields to: `field("beam", beam)`, or `VISIT_FIELDS(field, beam, lamp)`. The
/// one declaration serves loading, copying and inspection, so state that is not declared starts afresh in a
/// copy.
///
/// A field is one of the Plain types, a NAMED_ENUM, a Ref to an object or component, an Asset, a struct with
/// a `Fields` method of its own, or a vector, array or string-keyed map of any of these.
class FieldVisitor {
 public:
  template <class... Types>
  struct TypeList {
    using Pointer = std::variant<Types*...>;
    using Value = std::variant<Types...>;
  };
  using Plain = TypeList<bool, int, float, std::string, Vec2, Vec3, Vec4, Color, Curve, Gradient, LayerMask>;

  /// A Ref field. The visitor may change `target`, to null or to something of the field's type.
  struct Link {
    Tracked* target;
    /// The target, or the object that carries it.
    Object* object;
    /// What this field would point to on the given object, or null.
    Tracked* (*pick)(Object&);
    const std::type_info& type;
  };

  /// An Asset field. The visitor may change `asset` to one of the field's type.
  struct Resource {
    Asset<void> asset;
    Asset<void> (*load)(const std::string& path);
  };

  virtual ~FieldVisitor() = default;

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (!EnterField(name)) return;
    Visit(value);
    Leave();
  }

 private:
  /// False skips the field.
  virtual bool EnterField(std::string_view /*name*/) { return true; }
  virtual void EnterItem(size_t /*index*/) {}
  virtual void Leave() {}
  /// Called before a struct's fields.
  virtual void BeginStruct() {}
  /// Returns the size that the list is to have; a `fixed` one keeps its own.
  virtual size_t VisitListSize(size_t size, bool /*fixed*/) { return size; }
  /// May add keys; each is then entered as a field.
  virtual void VisitKeys(std::vector<std::string>& /*keys*/) {}
  virtual void VisitPlain(Plain::Pointer /*value*/) {}
  virtual void VisitEnum(int& value, const EnumMembers& /*members*/) { VisitPlain(&value); }
  virtual void VisitLink(Link& /*link*/) {}
  virtual void VisitResource(Resource& /*resource*/) {}

  template <class T>
  void Visit(T& value) {
    if constexpr (NamedEnum<T>) {
      int number = static_cast<int>(value);
      VisitEnum(number, MembersOf(value));
      value = static_cast<T>(number);
    } else if constexpr (requires { value.Fields(*this); }) {
      BeginStruct();
      value.Fields(*this);
    } else {
      VisitPlain(&value);
    }
  }

  template <class T>
  void Visit(Ref<T>& ref) {
    Link link{ref.Get(), nullptr, &Pick<T>, typeid(T)};
    if (ref) link.object = AnyObject(ref).Get();
    VisitLink(link);
    ref = static_cast<T*>(link.target);
  }

  template <class T>
  void Visit(Asset<T>& asset) {
    Resource resource{asset, [](const std::string& path) -> Asset<void> { return Resources::Load<T>(path); }};
    VisitResource(resource);
    asset = std::static_pointer_cast<const T>(resource.asset);
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    list.resize(VisitListSize(list.size(), false));
    VisitItems(list);
  }

  template <class T, size_t N>
  void Visit(std::array<T, N>& list) {
    VisitListSize(N, true);
    VisitItems(list);
  }

  template <class T, class Order>
  void Visit(std::map<std::string, T, Order>& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    VisitKeys(keys);
    for (const std::string& key : keys) (*this)(key, map[key]);
  }

  template <class List>
  void VisitItems(List& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      EnterItem(i);
      Visit(list[i]);
      Leave();
    }
  }

  template <class T>
  static Tracked* Pick(Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
      return &object;
    } else {
      return object.Get<T>().Get();
    }
  }
};

}  // namespace engine
